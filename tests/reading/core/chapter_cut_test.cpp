// The chapter cut without a window: the text it cuts and what it reports.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "reading/ChapterCut.h"
#include "tests/support/CoreDevice.h"

namespace {

// The case names below are files in this folder. SetUp writes the same place as Texts/Bible, with
// forward slashes and no leading one.
constexpr const char16_t* kModule = u"\\Texts\\Bible";

class RecordingProgress final : public lct::ProgressReport {
 public:
  // Texts and steps go into one list, so a case also checks the order in which they come, not just
  // how many there are.
  void ShowText(const char16_t* text) override { calls.push_back(plat::Utf16ToUtf8Lossy(text)); }
  void Step() override { calls.push_back("step"); }

  std::vector<std::string> calls;
};

// The line before the first marker belongs to no chapter, and the expected cuts show line ends and
// the blank line dropped: "<p>1 alpha\n\n" gives "<p>1 alpha".
constexpr const char* kBook =
    "intro\n"
    "<h4>1</h4>\n"
    "<p>1 alpha\n"
    "\n"
    "<h4>2</h4>\n"
    "<p>1 beta\n";

struct CutCase {
  const char* name;
  const char16_t* fileName;
  int chapter;
  bool chapterZero;
  // "(none)" stands for a buffer that tests false, "" for one that is there but holds no text.
  // MissingFile and NoSuchChapter differ in just this.
  std::string text;
  // One "step" for each marker met. Chapter 1 has its second step after "Reading the chapter",
  // because the marker of chapter 2 ends the cut; chapter 2 runs to the end of the file and has
  // none there.
  std::vector<std::string> calls;
};

void PrintTo(const CutCase& c, std::ostream* out) {
  *out << c.name;
}

class ChapterCutTest : public ::testing::TestWithParam<CutCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-reading-core"));
    device_.WriteFile("Texts/Bible/01.htm", kBook);
  }

  lct::test::CoreDevice device_;
};

TEST_P(ChapterCutTest, CutsTheChapterAndReportsEachMarker) {
  const CutCase& c = GetParam();
  RecordingProgress progress;
  const plat::HeapBuffer text =
      lct::CutChapter(kModule, c.fileName, c.chapter, "<h4>", c.chapterZero, progress);
  EXPECT_EQ(text ? std::string(reinterpret_cast<const char*>(text.data())) : std::string("(none)"),
            c.text);
  EXPECT_EQ(progress.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterCutTest,
    ::testing::Values(
        CutCase{"FirstChapter",
                u"01.htm",
                1,
                false,
                "<h4>1</h4><p>1 alpha",
                {"Searching for chapter", "step", "Reading the chapter", "step"}},
        CutCase{"LastChapter",
                u"01.htm",
                2,
                false,
                "<h4>2</h4><p>1 beta",
                {"Searching for chapter", "step", "step", "Reading the chapter"}},
        // With ChapterZero the first marker starts chapter 0.
        CutCase{"ChapterZero",
                u"01.htm",
                0,
                true,
                "<h4>1</h4><p>1 alpha",
                {"Searching for chapter", "step", "Reading the chapter", "step"}},
        CutCase{
            "NoSuchChapter", u"01.htm", 7, false, "", {"Searching for chapter", "step", "step"}},
        CutCase{"MissingFile", u"02.htm", 1, false, "(none)", {}}),
    [](const ::testing::TestParamInfo<CutCase>& test) { return std::string(test.param.name); });

}  // namespace
