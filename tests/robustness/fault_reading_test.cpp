// Picking a module and a chapter while the nth file open, read, size query,
// heap allocation or heap creation fails: every n gives the quiet failure
// (fewer books, nothing shown), the progress window closes, and the next
// pick without a fault shows everything again with nothing left behind.
#include <string>
#include <vector>

#include "RobustnessFixture.h"
#include "shell/Progress.h"

namespace robustness_test {
namespace {

// What the user sees after a pick, and what it holds.
struct Seen {
  std::vector<std::u16string> books;
  std::vector<std::u16string> chapters;
  std::u16string view;
  ResourceCounts counts;
};

class ReadingFaults : public RobustnessTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    RobustnessTest::SetUp();
    WriteThreeModules();
    Start();
    ASSERT_EQ(SelectedText(App().SourceList), u"-------ПЕРЕВОДЫ БИБЛИИ-------");
    ASSERT_TRUE(Pick(App().SourceList, 1));
    clean_ = Look();
    ASSERT_EQ(clean_.books, (std::vector<std::u16string>{u"Genesis", u"Exodus"}));
    ASSERT_EQ(clean_.view, Shown(1, {u"In the start.", u"Then light."}));
  }

  static Seen Look() { return {Items(App().BookList), Items(App().ChapterList), ViewText(), CountResources()}; }

  Seen clean_;
};

TEST_P(ReadingFaults, PickingAModuleGivesFewerBooksOrNothingShown) {
  const int runs = RunFaultLoop(
      GetParam(), [] { Pick(App().SourceList, 1); },
      [&](int, bool triggered) {
        const Seen seen = Look();
        EXPECT_EQ(lct::ProgressWindow(), nullptr);
        EXPECT_TRUE(IsPrefix(seen.books, clean_.books)) << seen.books.size() << " books";
        EXPECT_TRUE(seen.view.empty() || seen.view == clean_.view);
        if (!triggered) {
          EXPECT_EQ(seen.books, clean_.books);
          EXPECT_EQ(seen.view, clean_.view);
        }
        // Nothing stays broken and nothing leaks.
        ASSERT_TRUE(Pick(App().SourceList, 1));
        const Seen again = Look();
        EXPECT_EQ(again.books, clean_.books);
        EXPECT_EQ(again.chapters, clean_.chapters);
        EXPECT_EQ(again.view, clean_.view);
        EXPECT_EQ(again.counts, clean_.counts);
      });
  RecordProperty("runs", runs);
}

TEST_P(ReadingFaults, PickingAChapterShowsItOrNothing) {
  ASSERT_TRUE(Pick(App().BookList, 1));
  ASSERT_TRUE(Pick(App().ChapterList, 1));
  const Seen chapter = Look();
  ASSERT_EQ(chapter.view, Shown(2, {u"A child.", u"A basket."}));
  RunFaultLoop(
      GetParam(), [] { Pick(App().ChapterList, 1); },
      [&](int, bool triggered) {
        const Seen seen = Look();
        EXPECT_EQ(lct::ProgressWindow(), nullptr);
        EXPECT_EQ(seen.books, chapter.books);
        EXPECT_EQ(seen.chapters, chapter.chapters);
        EXPECT_TRUE(seen.view.empty() || seen.view == chapter.view);
        if (!triggered) {
          EXPECT_EQ(seen.view, chapter.view);
        }
        ASSERT_TRUE(Pick(App().ChapterList, 1));
        EXPECT_EQ(ViewText(), chapter.view);
        EXPECT_EQ(CountResources(), chapter.counts);
      });
}

INSTANTIATE_TEST_SUITE_P(EveryService, ReadingFaults, ::testing::ValuesIn(AllFaultCases()), CaseName);

}  // namespace
}  // namespace robustness_test
