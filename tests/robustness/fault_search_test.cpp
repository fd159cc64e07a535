// A search while the nth file open, read, size query, heap allocation or
// heap creation fails: every n lists some of the lines a clean search
// finds, in their order, ends with its controls enabled and the progress
// window closed, and leaves nothing behind.
#include <string>
#include <vector>

#include "RobustnessFixture.h"
#include "shell/Progress.h"

namespace robustness_test {
namespace {

class SearchFaults : public RobustnessTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    RobustnessTest::SetUp();
    WriteThreeModules();
    Start();
    ASSERT_TRUE(Pick(App().SourceList, 1));
    Search(u"the");
    clean_ = Results();
    counts_ = CountResources();
    ASSERT_EQ(clean_, (std::vector<std::u16string>{u"Genesis 1:1", u"Genesis 1:2", u"Genesis 2:1", u"Exodus 1:1"}));
  }

  std::vector<std::u16string> clean_;
  ResourceCounts counts_;
};

TEST_P(SearchFaults, ASearchListsSomeOfItsLinesAndEndsCleanly) {
  RunFaultLoop(
      GetParam(), [] { Search(u"the"); },
      [&](int, bool triggered) {
        const std::vector<std::u16string> found = Results();
        EXPECT_TRUE(IsSubsequence(found, clean_)) << found.size() << " lines";
        if (!triggered) {
          EXPECT_EQ(found, clean_);
        }
        EXPECT_EQ(lct::ProgressWindow(), nullptr);
        EXPECT_TRUE(Enabled(App().SearchButton));
        EXPECT_TRUE(Enabled(App().SearchEntry));
        Search(u"the");
        EXPECT_EQ(Results(), clean_);
        EXPECT_EQ(CountResources(), counts_);
      });
}

// The jump after a search under faults: the chapter of the line, or nothing.
TEST_P(SearchFaults, AJumpShowsItsChapterOrNothing) {
  plat::TapTab(App().Tabs, lct::kSearchPage);
  ASSERT_TRUE(plat::TapListItem(App().SearchList, 3));
  lct::RunQueueEmpty();
  const std::u16string chapter = ViewText();
  ASSERT_EQ(chapter, Shown(1, {u"The names."}));
  const ResourceCounts counts = CountResources();
  RunFaultLoop(
      GetParam(),
      [] {
        plat::TapTab(App().Tabs, lct::kSearchPage);
        plat::TapListItem(App().SearchList, 3);
        lct::RunQueueEmpty();
      },
      [&](int, bool) {
        EXPECT_TRUE(ViewText().empty() || ViewText() == chapter);
        EXPECT_EQ(lct::ProgressWindow(), nullptr);
        plat::TapTab(App().Tabs, lct::kSearchPage);
        ASSERT_TRUE(plat::TapListItem(App().SearchList, 3));
        lct::RunQueueEmpty();
        EXPECT_EQ(ViewText(), chapter);
        EXPECT_EQ(CountResources(), counts);
      });
}

INSTANTIATE_TEST_SUITE_P(EveryService, SearchFaults, ::testing::ValuesIn(AllFaultCases()), CaseName);

}  // namespace
}  // namespace robustness_test
