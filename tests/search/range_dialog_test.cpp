// The range dialog as GO runs it with the range option checked, answered by
// scripted actions.
#include <string>
#include <vector>

#include "tests/search/SearchFixture.h"

namespace search_test {
namespace {

class RangeTest : public SearchTest {
 protected:
  // Four books, each with one hit named after it.
  void SetUp() override {
    SearchTest::SetUp();
    std::string catalogue = "ChapterSign=<h4>\nVerseSign=<p>\n";
    const char* names[] = {"Первая", "Вторая", "Третья", "Четвёртая"};
    for (int i = 0; i < 4; ++i) {
      const std::string file = "0" + std::to_string(i + 1) + ".htm";
      catalogue += "PathName=" + file + "\nFullName=" + names[i] + "\nShortName=К\nChapterQty=1\n";
      // All four books have the same text, so a result differs only by its book name and tells
      // which books were searched.
      WriteBook(file, "<h4>1</h4>\n<p>1 слово\n");
    }
    WriteCatalogue(catalogue);
    OpenModule();
    // From here on a search opens the range dialog, so each test queues its answer before it calls
    // Search.
    TapOption(lct::App().OptionSearchBooks);
  }

  // Looks the dialog up anew at each call, so it works only while the dialog is open, that is,
  // inside a scripted action.
  static plat::HWND Item(int id) { return plat::GetDlgItem(plat::ModalDialog(), id); }
  static int ItemSelection(int id) {
    return static_cast<int>(plat::SendMessageW(Item(id), plat::CB_GETCURSEL, 0, 0));
  }

  // When the dialog is open: picks the two books (-1 leaves the defaults)
  // and taps the button.
  static void Answer(int first, int last, int button) {
    // The action runs later, from within Search, when Answer has already returned; the parameters
    // are therefore captured by value. The tests' own actions may capture by reference, since
    // their locals outlive the call to Search.
    plat::QueueScriptedAction(plat::WhenModalDialog(lct::IDD_RANGE), [=] {
      if (first >= 0) plat::TapComboItem(Item(lct::IDC_RANGEFIRST), first);
      if (last >= 0) plat::TapComboItem(Item(lct::IDC_RANGELAST), last);
      plat::TapButton(Item(button));
    });
  }

  // The count of actions left proves that the dialog really opened for each queued answer; without
  // it, a search that never asked could pass unnoticed.
  static void ExpectNoScriptFailure() {
    EXPECT_EQ(plat::ScriptFailure(), "");
    EXPECT_EQ(plat::ScriptedActionsLeft(), 0u);
  }
};

TEST_F(RangeTest, ListsHoldTheBooksAndDefaultToFirstAndLast) {
  std::vector<std::u16string> first;
  std::vector<std::u16string> last;
  // -2 differs from any index and from the -1 that CB_GETCURSEL gives for no selection, so a value
  // that was never read can't be mistaken for an answer.
  int firstSelected = -2;
  int lastSelected = -2;
  std::u16string caption;
  plat::QueueScriptedAction(plat::WhenModalDialog(lct::IDD_RANGE), [&] {
    first = Items(Item(lct::IDC_RANGEFIRST));
    last = Items(Item(lct::IDC_RANGELAST));
    firstSelected = ItemSelection(lct::IDC_RANGEFIRST);
    lastSelected = ItemSelection(lct::IDC_RANGELAST);
    char16_t text[64] = {};
    plat::GetWindowTextW(plat::ModalDialog(), text, 64);
    caption = text;
    plat::TapButton(Item(plat::IDOK));
  });
  Search("слово");
  ExpectNoScriptFailure();
  EXPECT_EQ(caption, u"Find at...");
  EXPECT_EQ(first, Items(lct::App().BookList));
  EXPECT_EQ(last, first);
  EXPECT_EQ(firstSelected, 0);
  EXPECT_EQ(lastSelected, 3);
  EXPECT_EQ(Results(), Lines({"Первая 1:1", "Вторая 1:1", "Третья 1:1", "Четвёртая 1:1"}));
}

TEST_F(RangeTest, APickedRangeSearchesOnlyItsBooks) {
  int barHigh = -1;
  // The bar is read while lines are being inserted, as the progress window exists only during the
  // search. Books 1 to 2 are two of the four, and the bar's upper end is 2.
  AfterInsert() = [&](int) {
    plat::PBRANGE range;
    plat::SendMessageW(plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSBAR),
                       plat::PBM_GETRANGE, 0, reinterpret_cast<plat::LPARAM>(&range));
    barHigh = range.iHigh;
  };
  Answer(1, 2, plat::IDOK);
  Search("слово");
  ExpectNoScriptFailure();
  EXPECT_EQ(Results(), Lines({"Вторая 1:1", "Третья 1:1"}));
  EXPECT_EQ(barHigh, 2);
}

TEST_F(RangeTest, AnInvertedRangeSearchesNothingAndEmptiesTheList) {
  // The full search first puts four lines into the list, so its being empty at the end is the work
  // of the inverted range 2 to 0.
  Answer(-1, -1, plat::IDOK);
  Search("слово");
  ASSERT_EQ(Results().size(), 4u);
  Answer(2, 0, plat::IDOK);
  Search("слово");
  ExpectNoScriptFailure();
  EXPECT_TRUE(Results().empty());
}

TEST_F(RangeTest, CancelAndAClosedDialogStartNoSearch) {
  Answer(-1, -1, plat::IDOK);
  Search("слово");
  const std::vector<std::u16string> earlier = Results();
  ASSERT_EQ(earlier.size(), 4u);

  Answer(1, 1, plat::IDCANCEL);
  // No book contains this word, so a search that did start would empty the list; the unchanged
  // four lines show that none ran.
  Search("другое");
  EXPECT_EQ(Results(), earlier);

  // No close box, but a window closed another way counts as Cancel too.
  plat::QueueScriptedAction(plat::WhenModalDialog(lct::IDD_RANGE),
                            [] { plat::SendMessageW(plat::ModalDialog(), plat::WM_CLOSE, 0, 0); });
  Search("другое");
  ExpectNoScriptFailure();
  EXPECT_EQ(Results(), earlier);
  // A cancelled dialog must also leave the search controls and the main window usable.
  EXPECT_TRUE(Enabled(lct::App().SearchButton));
  EXPECT_TRUE(Enabled(lct::App().SearchEntry));
  EXPECT_TRUE(Enabled(main_));
}

TEST_F(RangeTest, AnEmptyBookListGivesNoRange) {
  Answer(-1, -1, plat::IDOK);
  Search("слово");
  const std::vector<std::u16string> earlier = Results();
  lct::ResetBookList();
  // Starts with a filler entry, so an empty vector afterwards proves that the action ran and found
  // no books in the dialog's list.
  std::vector<std::u16string> first{u"not read"};
  plat::QueueScriptedAction(plat::WhenModalDialog(lct::IDD_RANGE), [&] {
    first = Items(Item(lct::IDC_RANGEFIRST));
    plat::TapButton(Item(plat::IDOK));
  });
  Search("слово");
  ExpectNoScriptFailure();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(Results(), earlier);
}

TEST_F(RangeTest, ALongBookNameIsCutToTheDialogsBuffer) {
  const std::string longName(300, 'N');
  WriteCatalogue("ChapterSign=<h4>\nVerseSign=<p>\nPathName=01.htm\nFullName=" + longName +
                 "\nShortName=N\nChapterQty=1\n");
  plat::TapTab(lct::App().Tabs, lct::kReadingPage);
  // The module was opened with the four-book catalogue in SetUp; picking the source again brings
  // in the new one, which still uses 01.htm and its one hit.
  ASSERT_TRUE(plat::TapComboItem(lct::App().SourceList, 1));
  RunQueue();
  std::vector<std::u16string> first;
  plat::QueueScriptedAction(plat::WhenModalDialog(lct::IDD_RANGE), [&] {
    first = Items(Item(lct::IDC_RANGEFIRST));
    plat::TapButton(Item(plat::IDOK));
  });
  Search("слово");
  ExpectNoScriptFailure();
  ASSERT_EQ(first.size(), 1u);
  // Of the 300 letters the dialog's list shows 255, while the result line below keeps the full
  // name: the cut affects only what the dialog displays.
  EXPECT_EQ(first[0], std::u16string(255, u'N'));
  EXPECT_EQ(Results(), std::vector<std::u16string>{U16(longName + " 1:1")});
}

}  // namespace
}  // namespace search_test
