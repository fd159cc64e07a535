// The restore never opens another module than the one saved: after a module
// folder was deleted, after the list changed order, after a folder change;
// and the working folder kept from run to run while it exists.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/FolderChooser.h"
#include "platform/ui/Messages.h"
#include "shell/state/SavedState.h"

namespace app_test {
namespace {

using plat::HTREEITEM;
using plat::HWND;

class RestorePlaceTest : public RunsTest {
 protected:
  // File > Change working folder, \Card\Texts picked, OK.
  static void ChooseCardTexts() {
    ASSERT_TRUE(plat::ChooseMenuCommand(lct::App().CommandBar, lct::IDM_CHANGE_FOLDER));
    HWND dialog = lct::FolderChooserWindow();
    ASSERT_NE(dialog, nullptr);
    HWND tree = plat::GetDlgItem(dialog, lct::IDC_FOLDERTREE);
    auto card = reinterpret_cast<HTREEITEM>(
        plat::SendMessageW(tree, plat::TVM_GETNEXTITEM, plat::TVGN_ROOT, 0));
    ASSERT_TRUE(plat::ExpandTreeItem(tree, card));
    auto texts = reinterpret_cast<HTREEITEM>(plat::SendMessageW(
        tree, plat::TVM_GETNEXTITEM, plat::TVGN_CHILD, reinterpret_cast<plat::LPARAM>(card)));
    ASSERT_TRUE(plat::TapTreeItem(tree, texts));
    ASSERT_TRUE(plat::TapCaptionOk(dialog));
    lct::RunQueueEmpty();
  }

  void WriteCardModule() const {
    WriteFile("Card/Texts/Alpha/lectcat.ini",
              "BibleName = Alpha\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\nPathName "
              "= a.htm\r\n"
              "FullName = Psalms\r\nShortName = Ps\r\nChapterQty = 2\r\n");
    WriteFile("Card/Texts/Alpha/a.htm",
              "<h4>Chapter 1</h4>\r\n<p>1 Blessed.\r\n<h4>Chapter 2</h4>\r\n<p>1 Why.\r\n");
  }

  static std::optional<std::u16string> StoredText(const char16_t* name) {
    return lct::test::StoredText(name);
  }
};

TEST_F(RestorePlaceTest, AfterAModuleFolderWasDeleted) {
  WriteThreeModules();
  Run([] {
    Pick(lct::App().SourceList, 5);  // Notes
    EXPECT_EQ(SelectedText(lct::App().SourceList), u"Notes");
  });
  EXPECT_EQ(StoredText(u"sourcepath"), u"\\Start\\Commentaries\\Notes");
  fs::remove_all(root_ / "Start" / "Book");
  Run([] {
    // Index 5 names nothing now; Notes is item 4.
    EXPECT_EQ(SelectedText(lct::App().SourceList), u"Notes");
    EXPECT_EQ(SelectedText(lct::App().BookList), u"On Genesis");
    EXPECT_EQ(ViewText(), Shown(1, {u"A note."}));
  });
  EXPECT_EQ(Stored(u"source"), 4u);
}

TEST_F(RestorePlaceTest, AfterTheListChangedOrder) {
  WriteThreeModules();
  Run([] {
    Pick(lct::App().SourceList, 1);  // Test Bible
    Pick(lct::App().BookList, 1);
    Pick(lct::App().ChapterList, 2);
  });
  // Another Bible comes in before it.
  WriteModule("Zion", "BibleName = Another Bible\r\nBible = Y\r\n",
              {{"01.htm", "Ruth", {{"Ruth's words."}}}});
  Run([] {
    EXPECT_EQ(Items(lct::App().SourceList)[1], u"Another Bible");
    EXPECT_EQ(Selection(lct::App().SourceList), 2);
    EXPECT_EQ(SelectedText(lct::App().SourceList), u"Test Bible");
    EXPECT_EQ(SelectedText(lct::App().BookList), u"Exodus");
    EXPECT_EQ(SelectedText(lct::App().ChapterList), u"3");
    EXPECT_EQ(ViewText(), Shown(3, {u"A bush."}));
  });
}

// The module saved is nowhere in the list: nothing is selected, so no other
// module's book and chapter are opened in its place.
TEST_F(RestorePlaceTest, AModuleThatIsGoneOpensNothing) {
  WriteThreeModules();
  Run([] { Pick(lct::App().SourceList, 3); });  // Other Book
  fs::remove_all(root_ / "Start" / "Book");
  WriteModule("Book2", "BibleName = Second Book\r\nBible = N\r\n",
              {{"01.htm", "Part Two", {{"Other words."}}}});
  Run([] {
    EXPECT_EQ(Items(lct::App().SourceList)[3], u"Second Book");
    EXPECT_EQ(Selection(lct::App().SourceList), -1);
    EXPECT_TRUE(Items(lct::App().BookList).empty());
    EXPECT_EQ(ViewText(), u"");
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
  });
}

// A store of a run that kept only the four values selects by index, as it
// always did, and reads both search options as off.
TEST_F(RestorePlaceTest, AStoreWithoutTheNewValues) {
  WriteThreeModules();
  ASSERT_EQ(lct::SaveState(3, 0, 0, 0), plat::ERROR_SUCCESS);
  plat::ResetRegistryForTesting();
  const lct::SavedAdditions none = lct::LoadAdditions();
  EXPECT_FALSE(none.sourcePath.has_value());
  EXPECT_EQ(none.folder, u"");
  EXPECT_EQ(none.wholeWords, 0u);
  EXPECT_EQ(none.yoAsYe, 0u);
  plat::ResetRegistryForTesting();
  Run([] {
    EXPECT_EQ(SelectedText(lct::App().SourceList), u"Other Book");
    EXPECT_EQ(Check(lct::App().OptionWholeWords), 0);
    EXPECT_EQ(Check(lct::App().OptionYoAsYe), 0);
    Tap(lct::App().OptionWholeWords);
    Tap(lct::App().OptionYoAsYe);
  });
  EXPECT_EQ(Stored(u"source"), 3u);
  EXPECT_EQ(Stored(u"searchmode"), 0u);
  EXPECT_EQ(Stored(u"wholewords"), 1u);
  EXPECT_EQ(Stored(u"yoasye"), 1u);
  Run([] {
    EXPECT_EQ(Check(lct::App().OptionWholeWords), 1);
    EXPECT_EQ(Check(lct::App().OptionYoAsYe), 1);
    EXPECT_EQ(Check(lct::App().OptionSearchAll), 1);
  });
}

TEST_F(RestorePlaceTest, TheWorkingFolderIsKeptAcrossRunsAndForgottenWhenRemoved) {
  WriteThreeModules();
  WriteCardModule();
  Run([] {
    ChooseCardTexts();
    Pick(lct::App().SourceList, 1);
    Pick(lct::App().ChapterList, 1);
  });
  EXPECT_EQ(StoredText(u"folder"), u"\\Card\\Texts");
  EXPECT_EQ(StoredText(u"sourcepath"), u"\\Card\\Texts\\Alpha");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Run([] {
      EXPECT_EQ(Items(lct::App().SourceList),
                (std::vector<std::u16string>{lct::kHeaderBible, u"Alpha", lct::kHeaderOtherBooks,
                                             lct::kHeaderCommentaries}));
      EXPECT_EQ(SelectedText(lct::App().SourceList), u"Alpha");
      EXPECT_EQ(SelectedText(lct::App().ChapterList), u"2");
    });
    EXPECT_EQ(StoredText(u"folder"), u"\\Card\\Texts");
  }

  fs::remove_all(root_ / "Card" / "Texts");
  Run([] {
    // The program's folder again, and Alpha is not in it: nothing opened.
    EXPECT_EQ(Items(lct::App().SourceList)[1], u"Test Bible");
    EXPECT_EQ(Selection(lct::App().SourceList), -1);
    EXPECT_EQ(ViewText(), u"");
  });
  EXPECT_EQ(StoredText(u"folder"), u"");
  WriteCardModule();  // back again, but forgotten
  Run([] { EXPECT_EQ(Items(lct::App().SourceList)[1], u"Test Bible"); });
}

}  // namespace
}  // namespace app_test
