// Files that change while a search runs: the search pumps the queue after
// every line, so the user's other actions, and anything else, can run in
// the middle of it. When the first result line shows, the next book is
// removed, the one after it cut short, or the catalogue itself cut; the
// search lists what it can still read and ends cleanly.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RobustnessFixture.h"
#include "shell/Progress.h"
#include "platform/core/Utf8.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;

// Runs once, right after SearchList takes its first line.
std::function<void()>& AfterFirstLine() {
  static std::function<void()> action;
  return action;
}
plat::WNDPROC gListProc = nullptr;

plat::LRESULT WatchedList(plat::HWND list, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  const plat::LRESULT result = plat::CallWindowProcW(gListProc, list, message, wParam, lParam);
  if (message == plat::LB_INSERTSTRING && result >= 0 && AfterFirstLine()) {
    const std::function<void()> action = std::move(AfterFirstLine());
    AfterFirstLine() = nullptr;
    action();
  }
  return result;
}

class SearchFilesTest : public RobustnessTest {
 protected:
  // Books 01 to `count`, each with `lines` lines that hold the word.
  void WriteBooks(int count, int lines) const {
    std::string catalogue = "BibleName=Many\r\nBible=Y\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n";
    for (int b = 1; b <= count; ++b) {
      const std::string name = "b" + std::to_string(b);
      catalogue += "PathName=" + name + ".htm\r\nFullName=" + name + "\r\nShortName=" + name + "\r\nChapterQty=1\r\n";
      std::string text = "<h4>1</h4>\r\n";
      for (int v = 1; v <= lines; ++v) text += "<p>" + std::to_string(v) + " word\r\n";
      WriteFile("Start/Many/" + name + ".htm", text);
    }
    WriteFile("Start/Many/lectcat.ini", catalogue);
  }

  fs::path Book(int b) const { return root_ / "Start/Many" / ("b" + std::to_string(b) + ".htm"); }

  void StartWatched() {
    Start();
    ASSERT_TRUE(Pick(App().SourceList, 1));
    gListProc = reinterpret_cast<plat::WNDPROC>(plat::GetWindowLongPtrW(App().SearchList, plat::GWLP_WNDPROC));
    plat::SetWindowLongPtrW(App().SearchList, plat::GWLP_WNDPROC, reinterpret_cast<plat::LONG_PTR>(&WatchedList));
  }

  void TearDown() override {
    AfterFirstLine() = nullptr;
    RobustnessTest::TearDown();
  }

  static std::vector<std::u16string> Hits(int book, int lines) {
    std::vector<std::u16string> hits;
    for (int v = 1; v <= lines; ++v) {
      hits.push_back(u"b" + std::u16string(1, static_cast<char16_t>(u'0' + book)) + u" 1:" +
                     plat::Utf8ToUtf16Lossy(std::to_string(v)));
    }
    return hits;
  }

  static void ExpectEndedCleanly() {
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
    EXPECT_TRUE(Enabled(App().SearchButton));
    EXPECT_TRUE(Enabled(App().SearchEntry));
  }
};

TEST_F(SearchFilesTest, ABookRemovedAndOneCutShortWhileTheSearchRuns) {
  WriteBooks(3, 4);
  StartWatched();
  AfterFirstLine() = [this] {
    fs::remove(Book(2));
    // Book 3 keeps its heading and its first verse line.
    fs::resize_file(Book(3), std::string("<h4>1</h4>\r\n<p>1 word\r\n").size());
  };
  Search(u"word");
  std::vector<std::u16string> expected = Hits(1, 4);
  expected.push_back(u"b3 1:1");
  EXPECT_EQ(Results(), expected);
  ExpectEndedCleanly();
  EXPECT_EQ(CountResources().files, 0u);
}

// The catalogue stays open while its books are searched; cut short, it
// ends the walk at the cut as a read error would.
TEST_F(SearchFilesTest, TheCatalogueCutShortWhileTheSearchRuns) {
  constexpr int kBooks = 400;
  WriteBooks(kBooks, 1);
  StartWatched();
  const fs::path catalogue = root_ / "Start/Many/lectcat.ini";
  AfterFirstLine() = [&] { fs::resize_file(catalogue, fs::file_size(catalogue) / 4); };
  Search(u"word");
  const std::vector<std::u16string> found = Results();
  EXPECT_GE(found.size(), 1u);
  EXPECT_LT(found.size(), static_cast<std::size_t>(kBooks));
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i], plat::Utf8ToUtf16Lossy("b" + std::to_string(i + 1) + " 1:1"));
  }
  ExpectEndedCleanly();
}

}  // namespace
}  // namespace robustness_test
