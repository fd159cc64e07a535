// A user picks a module, a book and a chapter and reads it: the whole chain
// of posted messages, headless.
#include <algorithm>

#include "platform/ui/Clipboard.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

using namespace plat;

// Taps the lists of modules, books and chapters and checks what the posted messages make of it. A
// module's message fills the book list and selects the first book, whose notification leads to the
// book's message; that fills the chapter list, and the first chapter's message at last fills the
// view. Tests either run the queue until it is empty and look at the result, or dispatch one
// message at a time to see the states between. The modules are written before Start, since the
// program lists what it finds then.
class ReaderChainTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WriteThreeModules();
    Start();
  }

  // Returns once the queue is empty, so the lists and the view can be checked at once. Tests that
  // look at queued messages call TapComboItem themselves.
  static void Tap(HWND list, int index) {
    ASSERT_TRUE(TapComboItem(list, index));
    lct::RunQueueEmpty();
  }
  // Picks an item by its text, for lists where the text says more than the index: chapter "2"
  // stands at index 1.
  static void TapText(HWND list, std::u16string_view text) {
    const std::vector<std::u16string> items = Items(list);
    const auto found = std::find(items.begin(), items.end(), text);
    ASSERT_NE(found, items.end());
    Tap(list, static_cast<int>(found - items.begin()));
  }
};

// Indexes in the source list, where the group headers count as items: 0 is the Bible header, 1
// Test Bible, 2 the next header, 3 Other Book.
constexpr int kTestBible = 1;
constexpr int kOtherBook = 3;

TEST_F(ReaderChainTest, TheSourceListHoldsTheModulesUnderTheirHeaders) {
  EXPECT_EQ(Items(App().SourceList), (std::vector<std::u16string>{lct::kHeaderBible, u"Test Bible",
                                                                 lct::kHeaderOtherBooks, u"Other Book",
                                                                 lct::kHeaderCommentaries, u"Notes"}));
}

// Within a group the module found last stands first.
TEST_F(ReaderChainTest, ModulesOfOneGroupStandInReverseOrderOfDiscovery) {
  WriteModule("Bible2", "BibleName = Second Bible\r\nBible = yes\r\n", {{"01.htm", "Ruth", {{"A field."}}}});
  // The running program has already listed its modules, so it must start again to find the new
  // one.
  Reset();
  Start();
  EXPECT_EQ(Items(App().SourceList),
            (std::vector<std::u16string>{lct::kHeaderBible, u"Second Bible", u"Test Bible", lct::kHeaderOtherBooks,
                                         u"Other Book", lct::kHeaderCommentaries, u"Notes"}));
}

// One tap runs, one posted message at a time, through the first book to the
// first chapter, all under one progress window.
TEST_F(ReaderChainTest, ATapOnAModuleRunsTheChainThroughPostedMessages) {
  // The queue is not run here, so the tap's own message can be seen waiting.
  ASSERT_TRUE(TapComboItem(App().SourceList, kTestBible));
  std::vector<MSG> queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].message, lct::UM_SOURCE_SELECTED);

  EXPECT_EQ(DispatchNext().message, lct::UM_SOURCE_SELECTED);
  ASSERT_NE(lct::ProgressWindow(), nullptr);
  EXPECT_EQ(ProgressRange(), 4);
  EXPECT_EQ(Items(App().BookList), (std::vector<std::u16string>{u"Genesis", u"Exodus"}));
  EXPECT_EQ(Selection(App().BookList), 0);
  // The chapters wait for the book's own message, which has not been posted yet.
  EXPECT_TRUE(Items(App().ChapterList).empty());
  queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].message, WM_COMMAND);
  // 65647 is 65536 + 111: the high word 1 is CBN_SELCHANGE and the low word 111 the book list's
  // control ID. So the program's own selection arrives just as a user's would.
  EXPECT_EQ(queued[0].wParam, 65647u);
  EXPECT_EQ(queued[0].lParam, reinterpret_cast<LPARAM>(App().BookList));

  EXPECT_EQ(DispatchNext().message, WM_COMMAND);
  EXPECT_EQ(DispatchNext().message, lct::UM_BOOK_SELECTED);
  EXPECT_EQ(Items(App().ChapterList), (std::vector<std::u16string>{u"1", u"2"}));
  EXPECT_EQ(Selection(App().ChapterList), 0);
  // The chapter is selected but its text is not loaded until UM_CHAPTER_SELECTED.
  EXPECT_EQ(ViewText(), u"");
  queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  // 65536 + 112: the same notification from the chapter list.
  EXPECT_EQ(queued[0].wParam, 65648u);
  EXPECT_EQ(queued[0].lParam, reinterpret_cast<LPARAM>(App().ChapterList));

  EXPECT_EQ(DispatchNext().message, WM_COMMAND);
  EXPECT_NE(lct::ProgressWindow(), nullptr);
  EXPECT_EQ(DispatchNext().message, lct::UM_CHAPTER_SELECTED);
  EXPECT_EQ(ViewText(), Shown(1, {u"In the start.", u"Then light."}));
  // The last step of the chain closes the window that the first one opened.
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(ReaderChainTest, AGroupHeaderGivesEmptyListsAndClosesTheProgressWindow) {
  // Fills the lists first, so that finding them empty later shows they were cleared.
  Tap(App().SourceList, kTestBible);
  ASSERT_FALSE(Items(App().BookList).empty());

  // Index 2 is the header of the other books. The messages are dispatched singly at first, because
  // the progress window is gone once the queue has run.
  ASSERT_TRUE(TapComboItem(App().SourceList, 2));
  EXPECT_EQ(DispatchNext().message, lct::UM_SOURCE_SELECTED);
  ASSERT_NE(lct::ProgressWindow(), nullptr);
  EXPECT_EQ(ProgressRange(), 4);
  lct::RunQueueEmpty();
  EXPECT_TRUE(Items(App().BookList).empty());
  EXPECT_TRUE(Items(App().ChapterList).empty());
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

TEST_F(ReaderChainTest, AModuleShowsItsFirstBookAndChapterAndAnyOtherOnATap) {
  Tap(App().SourceList, kTestBible);
  EXPECT_EQ(SelectedText(App().BookList), u"Genesis");
  EXPECT_EQ(SelectedText(App().ChapterList), u"1");
  EXPECT_EQ(ViewText(), Shown(1, {u"In the start.", u"Then light."}));

  Tap(App().BookList, 1);
  EXPECT_EQ(Items(App().ChapterList), (std::vector<std::u16string>{u"1", u"2", u"3"}));
  EXPECT_EQ(ViewText(), Shown(1, {u"The names."}));

  TapText(App().ChapterList, u"2");
  EXPECT_EQ(ViewText(), Shown(2, {u"A child.", u"A basket."}));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);

  Tap(App().SourceList, kOtherBook);
  EXPECT_EQ(Items(App().BookList), (std::vector<std::u16string>{u"Part One"}));
  EXPECT_EQ(ViewText(), Shown(1, {u"Plain words."}));
}

TEST_F(ReaderChainTest, OpeningOrClosingAListPostsNothing) {
  Tap(App().SourceList, kTestBible);
  // Opening and closing without a pick must not start the chain, which would load the module or
  // the book again.
  for (HWND list : {App().SourceList, App().BookList, App().ChapterList}) {
    ASSERT_TRUE(DropDownCombo(list, true));
    EXPECT_TRUE(Queued().empty());
    ASSERT_TRUE(DropDownCombo(list, false));
    EXPECT_TRUE(Queued().empty());
  }
  EXPECT_EQ(SelectedText(App().BookList), u"Genesis");
}

// Each queued message loads the module selected when it is handled.
TEST_F(ReaderChainTest, TwoQuickPicksAreHandledOneAfterTheOther) {
  ASSERT_TRUE(TapComboItem(App().SourceList, kTestBible));
  ASSERT_TRUE(TapComboItem(App().SourceList, kOtherBook));
  const std::vector<MSG> queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].message, lct::UM_SOURCE_SELECTED);
  EXPECT_EQ(queued[1].message, lct::UM_SOURCE_SELECTED);

  EXPECT_EQ(DispatchNext().message, lct::UM_SOURCE_SELECTED);
  // The first message was posted for Test Bible, but the list already stands on Other Book when it
  // is handled, so both messages load Other Book.
  EXPECT_EQ(Items(App().BookList), (std::vector<std::u16string>{u"Part One"}));
  EXPECT_EQ(DispatchNext().message, lct::UM_SOURCE_SELECTED);
  EXPECT_EQ(Items(App().BookList), (std::vector<std::u16string>{u"Part One"}));
  lct::RunQueueEmpty();
  EXPECT_EQ(ViewText(), Shown(1, {u"Plain words."}));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

TEST_F(ReaderChainTest, CopyPutsTheViewsSelectionOnTheClipboard) {
  Tap(App().SourceList, kTestBible);
  // The view's text begins with an empty line, whose line break takes positions 0 and 1. "Chapter
  // 1" has nine characters, so it runs from 2 up to, but not including, 11.
  ASSERT_TRUE(SelectText(App().View, 2, 11));
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_COPY));
  EXPECT_EQ(GetClipboardText(), u"Chapter 1");
}

}  // namespace
}  // namespace app_test
