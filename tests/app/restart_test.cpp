// Two runs of the whole program: what the first leaves in the store, the
// second starts from.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/FolderChooser.h"
#include "shell/Pages.h"
#include "platform/core/Registry.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "tests/support/StoredValues.h"

namespace app_test {
namespace {

using namespace plat;

class RestartTest : public AppTest {
 protected:
  // One run of WinMain: `taps` while the loop waits, then Exit.
  static void Run(const std::function<void()>& taps) {
    QueueScriptedAction([taps] {
      taps();
      EXPECT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT));
    });
    EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
    EXPECT_EQ(ScriptedActionsLeft(), 0u);
    Reset();
  }

  static void Tap(HWND control) {
    const int page = control == App().OptionSearchExact || control == App().OptionSearchAny ||
                             control == App().OptionSearchAll || control == App().OptionSearchBooks
                         ? lct::kOptionsPage
                         : lct::kReadingPage;
    TapTab(App().Tabs, page);
    EXPECT_TRUE(TapButton(control));
    lct::RunQueueEmpty();
  }
  static void Pick(HWND list, int index) {
    TapTab(App().Tabs, lct::kReadingPage);
    EXPECT_TRUE(TapComboItem(list, index));
    lct::RunQueueEmpty();
  }

  static std::optional<DWORD> Stored(const char16_t* name) { return lct::test::StoredDword(name); }
};

TEST_F(RestartTest, ExactPhraseAndTheRangeComeBackWithTheChapter) {
  WriteThreeModules();
  Run([] {
    Pick(App().SourceList, 1);
    Pick(App().BookList, 1);
    Pick(App().ChapterList, 2);
    Tap(App().OptionSearchExact);
    Tap(App().OptionSearchBooks);
  });
  EXPECT_EQ(Stored(u"source"), 1u);
  EXPECT_EQ(Stored(u"book"), 1u);
  EXPECT_EQ(Stored(u"chapter"), 2u);
  EXPECT_EQ(Stored(u"searchmode"), 16777218u);

  Run([] {
    EXPECT_EQ(SelectedText(App().SourceList), u"Test Bible");
    EXPECT_EQ(SelectedText(App().BookList), u"Exodus");
    EXPECT_EQ(SelectedText(App().ChapterList), u"3");
    EXPECT_EQ(ViewText(), Shown(3, {u"A bush."}));
    EXPECT_EQ(Check(App().OptionSearchAll), 0);
    EXPECT_EQ(Check(App().OptionSearchAny), 0);
    EXPECT_EQ(Check(App().OptionSearchExact), 1);
    EXPECT_EQ(Check(App().OptionSearchBooks), 1);
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
  });
  EXPECT_EQ(Stored(u"searchmode"), 16777218u);
}

TEST_F(RestartTest, AnyWordWithoutTheRangeIsSavedAsOne) {
  WriteThreeModules();
  Run([] { Tap(App().OptionSearchAny); });
  EXPECT_EQ(Stored(u"source"), 0u);
  EXPECT_EQ(Stored(u"book"), 0xFFFFFFFFu);
  EXPECT_EQ(Stored(u"chapter"), 0xFFFFFFFFu);
  EXPECT_EQ(Stored(u"searchmode"), 1u);
  Run([] {
    EXPECT_EQ(Check(App().OptionSearchAny), 1);
    EXPECT_EQ(Check(App().OptionSearchAll), 0);
    EXPECT_EQ(Check(App().OptionSearchBooks), 0);
    EXPECT_EQ(Selection(App().SourceList), 0);
    EXPECT_TRUE(Items(App().BookList).empty());
  });
}

// The folder chosen in one run is not kept: the next start looks below
// the program's folder again, and the saved index names what is there now.
TEST_F(RestartTest, TheChosenFolderIsNotKept) {
  WriteThreeModules();
  WriteFile("Card/Texts/Alpha/lectcat.ini", "BibleName = Alpha\r\nBible = Y\r\n");
  Run([] {
    ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_CHANGE_FOLDER));
    HWND dialog = lct::FolderChooserWindow();
    ASSERT_NE(dialog, nullptr);
    // The items of a dialog's tree are reached through the tree's messages.
    HWND tree = GetDlgItem(dialog, lct::IDC_FOLDERTREE);
    HTREEITEM card = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_TRUE(ExpandTreeItem(tree, card));
    HTREEITEM texts = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(card)));
    ASSERT_TRUE(TapTreeItem(tree, texts));
    ASSERT_TRUE(TapCaptionOk(dialog));
    lct::RunQueueEmpty();
    Pick(App().SourceList, 1);
    EXPECT_EQ(SelectedText(App().SourceList), u"Alpha");
  });
  EXPECT_EQ(Stored(u"source"), 1u);
  Run([] {
    EXPECT_EQ(Items(App().SourceList),
              (std::vector<std::u16string>{lct::kHeaderBible, u"Test Bible", lct::kHeaderOtherBooks,
                                           u"Other Book", lct::kHeaderCommentaries, u"Notes"}));
    EXPECT_EQ(SelectedText(App().SourceList), u"Test Bible");
    // Alpha has no books, so no book was selected when the first run ended.
    EXPECT_EQ(Items(App().BookList), (std::vector<std::u16string>{u"Genesis", u"Exodus"}));
    EXPECT_EQ(Selection(App().BookList), -1);
    EXPECT_EQ(ViewText(), u"");
  });
}

}  // namespace
}  // namespace app_test
