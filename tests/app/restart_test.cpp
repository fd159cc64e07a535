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

using RestartTest = RunsTest;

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

// The folder chosen in one run is kept: the next start looks below it
// again (it was the program's folder before the working folder was saved),
// and the saved index names the module it named.
TEST_F(RestartTest, TheChosenFolderIsKept) {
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
    EXPECT_EQ(Items(App().SourceList), (std::vector<std::u16string>{lct::kHeaderBible, u"Alpha",
                                                                    lct::kHeaderOtherBooks, lct::kHeaderCommentaries}));
    EXPECT_EQ(SelectedText(App().SourceList), u"Alpha");
    // Alpha has no books, so no book was selected when the first run ended.
    EXPECT_TRUE(Items(App().BookList).empty());
    EXPECT_EQ(ViewText(), u"");
  });
}

}  // namespace
}  // namespace app_test
