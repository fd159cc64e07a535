// The search of a module without a window: what it reports to its sink,
// call for call, in the order the shell shows it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "search/FoldCase.h"
#include "search/SearchMode.h"
#include "search/SearchModule.h"
#include "tests/support/CoreDevice.h"
#include "tests/support/Cp1251.h"

namespace {

constexpr const char16_t* kModule = u"\\Texts\\Bible";

// Every call as one line: "book Name", "place 1:2", "hit Name 1:2",
// "searched", "cancelled?".
class RecordingSink final : public lct::SearchSink {
 public:
  explicit RecordingSink(int cancelAtPoll = -1) : cancelAtPoll_(cancelAtPoll) {}

  void BeginBook(const char16_t* bookName) override { calls.push_back("book " + Utf8(bookName)); }
  void Place(int chapter, int verse) override {
    calls.push_back("place " + std::to_string(chapter) + ":" + std::to_string(verse));
  }
  void Hit(const char16_t* bookName, int chapter, int verse) override {
    calls.push_back("hit " + Utf8(bookName) + " " + std::to_string(chapter) + ":" +
                    std::to_string(verse));
  }
  void BookSearched() override { calls.push_back("searched"); }
  // Once asked for, a cancel stays, as the progress window's disabled
  // Cancel does.
  bool Cancelled() override {
    calls.push_back("cancelled?");
    if (polls_++ == cancelAtPoll_) cancelled_ = true;
    return cancelled_;
  }

  std::vector<std::string> calls;

 private:
  static std::string Utf8(const char16_t* text) { return plat::Utf16ToUtf8Lossy(text); }
  int cancelAtPoll_;
  int polls_ = 0;
  bool cancelled_ = false;
};

struct SinkCase {
  const char* name;
  std::string catalogue;
  const char* text;
  lct::BookRange range;
  int cancelAtPoll;
  std::vector<std::string> calls;
};

void PrintTo(const SinkCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr const char* kHeader = "ChapterSign=<h4>\nVerseSign=<p>\n";
constexpr const char* kBook =
    "<h4>1</h4>\n"
    "<p>1 alpha\n"
    "<p>2 beta\n";

std::string Entry(const char* file, const char* name) {
  return std::string("PathName=") + file + "\nFullName=" + name + "\n";
}

class SearchSinkTest : public ::testing::TestWithParam<SinkCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-search-core"));
  }

  lct::test::CoreDevice device_;
};

TEST_P(SearchSinkTest, ReportsEveryStepInOrder) {
  const SinkCase& c = GetParam();
  device_.WriteFile("Texts/Bible/lectcat.ini", c.catalogue);
  device_.WriteFile("Texts/Bible/a.htm", kBook);
  device_.WriteFile("Texts/Bible/b.htm", kBook);
  std::string text = c.text;
  lct::FoldCase(text.data());
  RecordingSink sink(c.cancelAtPoll);
  lct::SearchModule(kModule, text.c_str(), lct::SearchAllWords, c.range, sink);
  EXPECT_EQ(sink.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchSinkTest,
    ::testing::Values(
        SinkCase{"OneBook",
                 std::string(kHeader) + Entry("a.htm", "A"),
                 "BETA",
                 lct::kAllBooks,
                 -1,
                 {"book A", "place 0:0", "place 1:0", "cancelled?", "place 1:1", "cancelled?",
                  "place 1:2", "hit A 1:2", "cancelled?", "searched", "cancelled?"}},
        // The second book is out of the range: it is counted, not searched.
        SinkCase{"RangeSkipsABook",
                 std::string(kHeader) + Entry("a.htm", "A") + Entry("b.htm", "B"),
                 "alpha",
                 lct::MakeBookRange(1, 1),
                 -1,
                 {"cancelled?", "book B", "place 0:0", "place 1:0", "cancelled?", "place 1:1",
                  "hit B 1:1", "cancelled?", "place 1:2", "cancelled?", "searched", "cancelled?"}},
        // A cancel after the first line ends the book and the walk.
        SinkCase{"CancelStopsTheWalk",
                 std::string(kHeader) + Entry("a.htm", "A") + Entry("b.htm", "B"),
                 "alpha",
                 lct::kAllBooks,
                 0,
                 {"book A", "place 0:0", "place 1:0", "cancelled?", "searched", "cancelled?"}},
        // A missing book still shows its place once, and is stepped.
        SinkCase{"MissingBook",
                 std::string(kHeader) + Entry("none.htm", "N"),
                 "alpha",
                 lct::kAllBooks,
                 -1,
                 {"book N", "place 0:0", "searched", "cancelled?"}}),
    [](const ::testing::TestParamInfo<SinkCase>& test) { return std::string(test.param.name); });

}  // namespace
