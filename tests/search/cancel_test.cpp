// A search ended in its middle: by the progress window's Cancel, and by a
// result line picked while it runs.
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "shell/search/SearchResult.h"
#include "tests/search/SearchFixture.h"

namespace search_test {
namespace {

class CancelTest : public SearchTest {
 protected:
  // Two books of five chapters, a hit in every verse.
  void SetUp() override {
    SearchTest::SetUp();
    std::string book;
    for (int chapter = 1; chapter <= 5; ++chapter) {
      book += "<h4>Глава " + std::to_string(chapter) + "</h4>\n";
      for (int verse = 1; verse <= 3; ++verse) {
        book += "<p>" + std::to_string(verse) + " слово главы " + std::to_string(chapter) + "\n";
      }
    }
    WriteCatalogue(
        "ChapterSign=<h4>\nVerseSign=<p>\n"
        "PathName=01.htm\nFullName=Первая\nShortName=П\nChapterQty=5\n"
        "PathName=02.htm\nFullName=Вторая\nShortName=В\nChapterQty=5\n");
    WriteBook("01.htm", book);
    WriteBook("02.htm", book);
    OpenModule();
  }
};

TEST_F(CancelTest, CancelKeepsTheLinesFoundAndEnablesTheControls) {
  Search("слово");
  ASSERT_EQ(Results().size(), 30u);
  bool tapped = false;
  AfterInsert() = [&](int count) {
    if (count == 4)
      tapped = plat::TapButton(plat::GetDlgItem(lct::ProgressWindow(), plat::IDCANCEL));
  };
  Search("слово");
  EXPECT_TRUE(tapped);
  // The book stops after the line it was testing and no later book starts.
  EXPECT_EQ(Results(), Lines({"Первая 1:1", "Первая 1:2", "Первая 1:3", "Первая 2:1"}));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Enabled(lct::App().SearchButton));
  EXPECT_TRUE(Enabled(lct::App().SearchEntry));
}

TEST_F(CancelTest, APostedCancelIsSeenAtTheFirstPoll) {
  constexpr plat::UINT kTapCancel = plat::WM_USER + 100;
  Hook() = [](plat::HWND, plat::UINT message, plat::WPARAM, plat::LPARAM) {
    if (message == kTapCancel)
      plat::TapButton(plat::GetDlgItem(lct::ProgressWindow(), plat::IDCANCEL));
  };
  ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kSearchPage));
  ASSERT_TRUE(plat::SetEditTextByUser(lct::App().SearchEntry, u"глава"));
  plat::PostMessageW(main_, kTapCancel, 0, 0);
  ASSERT_TRUE(plat::TapButton(lct::App().SearchButton));
  // Only the first line was tested: the heading of chapter 1.
  EXPECT_EQ(Results(), Lines({"Первая 1:0"}));
  EXPECT_TRUE(Enabled(lct::App().SearchButton));
  EXPECT_TRUE(Enabled(lct::App().SearchEntry));
}

// A message posted while the search runs waits for no block of lines: it
// is handled at the poll right after the line that posted it.
TEST_F(CancelTest, AMessagePostedDuringTheSearchIsSeenAtTheNextPoll) {
  constexpr plat::UINT kTapCancel = plat::WM_USER + 101;
  Hook() = [](plat::HWND, plat::UINT message, plat::WPARAM, plat::LPARAM) {
    if (message == kTapCancel)
      plat::TapButton(plat::GetDlgItem(lct::ProgressWindow(), plat::IDCANCEL));
  };
  AfterInsert() = [&](int count) {
    if (count == 6) plat::PostMessageW(main_, kTapCancel, 0, 0);
  };
  Search("слово");
  EXPECT_EQ(Results(), Lines({"Первая 1:1", "Первая 1:2", "Первая 1:3", "Первая 2:1", "Первая 2:2",
                              "Первая 2:3"}));
}

// A back end with input of its own that counts how often the pump reads its
// clock: once in so many empty peeks of the queue.
struct ClockCountingBackend : plat::Backend {
  bool PollsInput() const override { return true; }
  std::chrono::steady_clock::time_point Now() const override {
    ++reads;
    return std::chrono::steady_clock::now();
  }
  int ShowMessageBox(plat::HWND, std::u16string_view, std::u16string_view, plat::UINT) override {
    return plat::IDOK;
  }
  bool ShellExecute(const plat::ShellRequest&) override { return false; }
  mutable int reads = 0;
};

// On an empty queue the lines of a book are polled one by one but pumped a
// block at a time, and the poll after a book pumps at once.
TEST_F(CancelTest, AnEmptyQueueIsPumpedOnceABlockOfLines) {
  constexpr int kPeeksPerClockRead = 32;  // the queue's pacing
  constexpr int kBlocks = 8;
  lct::OpenProgress(1);
  ClockCountingBackend backend;
  plat::SetBackend(&backend);
  lct::SearchWindowSink sink;
  for (int poll = 0; poll < kBlocks * kPeeksPerClockRead * lct::SearchWindowSink::kPollsPerPump; ++poll)
    EXPECT_FALSE(sink.Cancelled());
  EXPECT_EQ(backend.reads, kBlocks);
  // A stop asked for during a hit (a hook on SearchList may) is seen at the
  // next poll.
  lct::SearchWindowSink stopped;
  EXPECT_FALSE(stopped.Cancelled());
  stopped.Hit(u"Первая", 1, 1);
  plat::TapButton(plat::GetDlgItem(lct::ProgressWindow(), plat::IDCANCEL));
  EXPECT_TRUE(stopped.Cancelled());
  EXPECT_TRUE(stopped.Cancelled());  // and at every poll after it
  plat::SetBackend(nullptr);
  lct::CloseProgress();
}

TEST_F(CancelTest, AResultPickedDuringTheSearchShowsItsChapterAndStopsTheSearch) {
  AfterInsert() = [&](int count) {
    if (count == 5) plat::TapListItem(lct::App().SearchList, 3);
  };
  Search("слово");
  // The jump runs at the poll after the fifth line and closes the progress
  // window; the next poll ends the search.
  EXPECT_EQ(Results(),
            Lines({"Первая 1:1", "Первая 1:2", "Первая 1:3", "Первая 2:1", "Первая 2:2"}));
  EXPECT_EQ(CurrentTab(), lct::kReadingPage);
  EXPECT_EQ(SelectedText(lct::App().BookList), U16("Первая"));
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"2");
  EXPECT_NE(ViewText().find(U16("слово главы 2")), std::u16string::npos);
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Enabled(lct::App().SearchButton));
  EXPECT_TRUE(Enabled(lct::App().SearchEntry));
}

TEST_F(CancelTest, TheMainWindowClosedDuringTheSearchEndsIt) {
  AfterInsert() = [&](int count) {
    if (count == 2) plat::DestroyWindow(main_);
  };
  Search("слово");
  // The progress window went with its owner, so the next poll ended the
  // search; nothing of it touched a window afterwards.
  EXPECT_FALSE(plat::IsWindow(main_));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

}  // namespace
}  // namespace search_test
