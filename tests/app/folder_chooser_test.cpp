// The working folder chooser: the tree, OK, and the rebuilt module lists.
#include <algorithm>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/FolderChooser.h"
#include "platform/core/Files.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/headless/Headless.h"
#include "shell/library/ListOperations.h"
#include "tests/support/GroupHeaders.h"

namespace app_test {
namespace {

using namespace plat;
using Names = std::vector<std::u16string>;

using lct::test::kBibleHeader;
using lct::test::kCommentaryHeader;
using lct::test::kOtherHeader;

// Works the folder chooser against real folders below the fixture's root. A test makes folders,
// opens the dialog from the menu, reads the tree with tree view messages and, through Choose, taps
// an item and OK. The dialog is modeless, so OpenChooser returns while it stands open, and Choose
// has to run the queue until it is empty before the outcome can be read. The tree is filled only
// one level ahead of what shows, so deep items are reached with Reveal, which opens their
// ancestors one by one. The scan then replaces the module lists of the main window.
class FolderChooserTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WriteThreeModules();
  }

  // The file lectcat.ini is what makes a folder a module. The flag decides the group it is listed
  // in: below the Bible header with Y, and in these tests below the header for other books with N.
  void WriteModuleAt(const std::string& folder, const std::string& name, bool bible = true) const {
    WriteFile(fs::path(folder) / "lectcat.ini",
              "BibleName = " + name + "\r\nBible = " + (bible ? "Y" : "N") + "\r\n");
  }
  void MakeFolder(const std::string& folder) const { fs::create_directories(root_ / folder); }

  // While a chooser is open the command makes no second one, and the handle returned is that of
  // the open dialog.
  static HWND OpenChooser() {
    EXPECT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_CHANGE_FOLDER));
    return lct::FolderChooserWindow();
  }
  static HWND Tree(HWND dialog) { return GetDlgItem(dialog, lct::IDC_FOLDERTREE); }

  static HTREEITEM Next(HWND tree, WPARAM relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  }
  static std::u16string TextOf(HWND tree, HTREEITEM item) {
    char16_t text[MAX_PATH] = {};
    TVITEMW field;
    // The mask names the fields in use; the item handle is an input, and the text goes to the
    // buffer supplied here.
    field.mask = TVIF_HANDLE | TVIF_TEXT;
    field.hItem = item;
    field.pszText = text;
    field.cchTextMax = MAX_PATH;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&field));
    return text;
  }
  // The children of an item (TVI_ROOT: the top level), in tree order.
  static std::vector<HTREEITEM> Children(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    // Asks for the first child and then for each next sibling until none is left. It sees only
    // items already read into the tree, so an empty result can also mean a folder that has not
    // been read yet.
    for (HTREEITEM item = Next(tree, TVGN_CHILD, parent); item;
         item = Next(tree, TVGN_NEXT, item)) {
      items.push_back(item);
    }
    return items;
  }
  static Names ChildNames(HWND tree, HTREEITEM parent) {
    Names names;
    for (HTREEITEM item : Children(tree, parent)) names.push_back(TextOf(tree, item));
    return names;
  }
  // Gives null when no child has exactly this name; Reveal relies on that to stop.
  static HTREEITEM Child(HWND tree, HTREEITEM parent, std::u16string_view name) {
    for (HTREEITEM item : Children(tree, parent)) {
      if (TextOf(tree, item) == name) return item;
    }
    return nullptr;
  }
  static bool HasButton(HWND tree, HTREEITEM item) {
    TVITEMW field;
    field.mask = TVIF_HANDLE | TVIF_CHILDREN;
    field.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&field));
    // The tree view draws the expand button from this field.
    return field.cChildren != 0;
  }
  // Opens the items of the path one after another, as the user would, and
  // returns the last one.
  static HTREEITEM Reveal(HWND tree, std::initializer_list<std::u16string_view> path) {
    // For Card and Texts: Card is found at the top level, then opened, and Texts is found among
    // its children. The last item is found but not opened, and the root is skipped because it is
    // no real item.
    HTREEITEM item = TVI_ROOT;
    for (std::u16string_view name : path) {
      if (item != TVI_ROOT) ExpandTreeItem(tree, item);
      item = Child(tree, item, name);
      // Stops at the first missing name, before a null item could be opened or searched.
      if (item == nullptr) return nullptr;
    }
    return item;
  }
  // Taps the item and then OK, and lets the loop close the dialog.
  static void Choose(HWND dialog, HTREEITEM item) {
    // A null item leaves the selection as it is, which is how a test presses OK with nothing
    // chosen. A Reveal that found nothing ends up here too, and OK then scans from the root.
    if (item != nullptr) {
      ASSERT_TRUE(TapTreeItem(Tree(dialog), item));
    }
    ASSERT_TRUE(TapCaptionOk(dialog));
    lct::RunQueueEmpty();
  }

  static Names SourcePaths() {
    Names paths;
    const auto count = static_cast<int>(SendMessageW(App().SourceList, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // The buffer starts as a dash, so a row for which no path is written, such as a group
      // header, shows up as "-" in the result.
      char16_t path[lct::kTextUnits] = {u'-'};
      lct::GetSourcePath(i, path);
      paths.emplace_back(path);
    }
    return paths;
  }
};

TEST_F(FolderChooserTest, ChoosingCardTextsListsTheModulesBelowIt) {
  WriteModuleAt("Card/Texts/Alpha", "Alpha");
  WriteModuleAt("Card/Texts/More/Beta", "Beta", false);
  WriteModuleAt("Card/Elsewhere", "Elsewhere");
  Start();
  // Row 0 is a group header, so row 1 is the first module.
  TapComboItem(App().SourceList, 1);  // a module of the start folder, shown
  lct::RunQueueEmpty();
  ASSERT_FALSE(ViewText().empty());
  // Counted before the chooser opens, to show at the end that its image list has gone.
  const int imageLists = GetGdiCounts().imageLists;

  const HWND dialog = OpenChooser();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), u"Choose working folder...");
  Choose(dialog, Reveal(Tree(dialog), {u"Card", u"Texts"}));

  // Elsewhere lies outside the chosen folder and is missing, while Beta is found two levels down.
  // A header stays even when its group is empty, as the last one does here.
  EXPECT_EQ(Items(App().SourceList),
            (Names{kBibleHeader, u"Alpha", kOtherHeader, u"Beta", kCommentaryHeader}));
  EXPECT_EQ(SourcePaths(),
            (Names{u"-", u"\\Card\\Texts\\Alpha", u"-", u"\\Card\\Texts\\More\\Beta", u"-"}));
  // Row 0 is a header, so no module is open after the scan, and the book list, the chapter list
  // and the view are all empty.
  EXPECT_EQ(Selection(App().SourceList), 0);
  EXPECT_TRUE(Items(App().BookList).empty());
  EXPECT_TRUE(Items(App().ChapterList).empty());
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(MessageBoxLog().empty());
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(lct::FolderChooserWindow(), nullptr);
  EXPECT_EQ(GetGdiCounts().imageLists, imageLists);
}

TEST_F(FolderChooserTest, AModulesOwnFolderFindsNothing) {
  Start();
  const HWND dialog = OpenChooser();
  // This folder is itself a module, but the scan looks at the folders below the chosen one and not
  // at the chosen one, so it finds none.
  Choose(dialog, Reveal(Tree(dialog), {u"Start", u"Bible"}));

  ASSERT_EQ(MessageBoxLog().size(), 1u);
  const MessageBoxRecord& box = MessageBoxLog().front();
  // The message is owned by the chooser, which is therefore still open when it appears and closes
  // afterwards.
  EXPECT_EQ(box.owner, dialog);
  EXPECT_EQ(box.text, u"No data folders found!");
  EXPECT_EQ(box.caption, u"LCT");
  EXPECT_EQ(box.flags, MB_ICONERROR | MB_OK);
  // The old modules are gone although nothing replaced them: only the three headers remain.
  EXPECT_EQ(Items(App().SourceList), (Names{kBibleHeader, kOtherHeader, kCommentaryHeader}));
  EXPECT_TRUE(Items(App().BookList).empty());
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(FolderChooserTest, OkWithNothingSelectedScansTheRoot) {
  WriteModuleAt("Card/Texts/Alpha", "Alpha");
  Start();
  const HWND dialog = OpenChooser();
  // The caret is the selected item; null confirms that OK will be pressed without a choice.
  ASSERT_EQ(Next(Tree(dialog), TVGN_CARET, nullptr), nullptr);
  Choose(dialog, nullptr);
  // The scan joins "\\" and each name with "%s\\%s", so these paths begin
  // with two backslashes; they name the same folders.
  EXPECT_EQ(SourcePaths(), (Names{u"-", u"\\\\Start\\Bible", u"\\\\Card\\Texts\\Alpha", u"-",
                                  u"\\\\Start\\Book", u"-", u"\\\\Start\\Commentaries\\Notes"}));
  EXPECT_EQ(Selection(App().SourceList), 0);
  EXPECT_FALSE(IsWindow(dialog));
  // Opening a module from this list shows that a path with two leading backslashes can also be
  // read from.
  ASSERT_TRUE(TapComboItem(App().SourceList, 1));
  lct::RunQueueEmpty();
  EXPECT_EQ(ViewText(), Shown(1, {u"In the start.", u"Then light."}));
}

TEST_F(FolderChooserTest, ASecondCommandWhileOpenLeavesTheDialogAsItIs) {
  MakeFolder("Card/Texts");
  Start();
  const HWND dialog = OpenChooser();
  HWND tree = Tree(dialog);
  const HTREEITEM texts = Reveal(tree, {u"Card", u"Texts"});
  ASSERT_TRUE(TapTreeItem(tree, texts));
  // Item count, window count and image lists are noted before the second command; a rebuilt tree
  // or a second dialog would change at least one of them.
  const auto items = SendMessageW(tree, TVM_GETCOUNT, 0, 0);
  const std::size_t windows = TopLevelWindows().size();
  const int imageLists = GetGdiCounts().imageLists;

  EXPECT_EQ(OpenChooser(), dialog);
  EXPECT_EQ(TopLevelWindows().size(), windows);
  // The same item handle is still selected, so the tree was neither refilled nor reset.
  EXPECT_EQ(Next(tree, TVGN_CARET, nullptr), texts);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), items);
  EXPECT_EQ(GetGdiCounts().imageLists, imageLists);
}

TEST_F(FolderChooserTest, ReopeningReadsTheFoldersAgain) {
  MakeFolder("Card");
  Start();
  HWND dialog = OpenChooser();
  EXPECT_EQ(ChildNames(Tree(dialog), TVI_ROOT), (Names{u"Card", u"Start", u"store"}));
  EXPECT_FALSE(HasButton(Tree(dialog), Child(Tree(dialog), TVI_ROOT, u"Card")));
  Choose(dialog, Reveal(Tree(dialog), {u"Start"}));

  // Both folders are made while no chooser is open, so they can appear only if the next opening
  // reads the disk again.
  MakeFolder("Card/New");
  MakeFolder("Added");
  dialog = OpenChooser();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ChildNames(Tree(dialog), TVI_ROOT), (Names{u"Added", u"Card", u"Start", u"store"}));
  EXPECT_EQ(ChildNames(Tree(dialog), Reveal(Tree(dialog), {u"Card"})), (Names{u"New"}));
}

// One level is read ahead of what shows, so a folder shows its expand
// button exactly when it has subfolders, and nothing deeper is read before
// the user opens it.
TEST_F(FolderChooserTest, TheTreeIsReadOneLevelAheadOfWhatShows) {
  MakeFolder("Deep/A/B/C/D");
  MakeFolder("Deep/Leaf");
  WriteFile("Deep/file.txt", "not a folder");
  MakeFolder("Empty");
  Start();
  const HWND dialog = OpenChooser();
  HWND tree = Tree(dialog);
  const HTREEITEM deep = Child(tree, TVI_ROOT, u"Deep");
  ASSERT_NE(deep, nullptr);
  EXPECT_TRUE(HasButton(tree, deep));
  EXPECT_FALSE(HasButton(tree, Child(tree, TVI_ROOT, u"Empty")));
  // The plain file in this folder is left out; only folders become items.
  EXPECT_EQ(ChildNames(tree, deep), (Names{u"A", u"Leaf"}));
  const HTREEITEM a = Child(tree, deep, u"A");
  EXPECT_TRUE(Children(tree, a).empty());  // not read yet
  // A loose upper bound: it shows that the tree was not read to its full depth, without fixing the
  // number of folders the fixture makes.
  EXPECT_TRUE(SendMessageW(tree, TVM_GETCOUNT, 0, 0) < 20);

  // Opening Deep brings A and Leaf into view, so now their subfolders are read: A gains B and a
  // button, Leaf gets neither, and B stays unread.
  ASSERT_TRUE(ExpandTreeItem(tree, deep));
  EXPECT_TRUE(HasButton(tree, a));
  EXPECT_FALSE(HasButton(tree, Child(tree, deep, u"Leaf")));
  const HTREEITEM b = Child(tree, a, u"B");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(Children(tree, b).empty());

  // Closing and opening again reads nothing twice.
  ASSERT_TRUE(CollapseTreeItem(tree, deep));
  ASSERT_TRUE(ExpandTreeItem(tree, deep));
  // A second reading would list B twice.
  EXPECT_EQ(ChildNames(tree, a), (Names{u"B"}));
  // Each step opens one folder, which reads the level needed for the next step, so even the fifth
  // level can be reached.
  EXPECT_EQ(Reveal(tree, {u"Deep", u"A", u"B", u"C", u"D"}) != nullptr, true);
  EXPECT_FALSE(HasButton(tree, Reveal(tree, {u"Deep", u"A", u"B", u"C", u"D"})));
}

TEST_F(FolderChooserTest, ItemsShowTheFolderImagesOfTheirOwnImageList) {
  MakeFolder("Card");
  Start();
  const GdiCounts before = GetGdiCounts();
  const HWND dialog = OpenChooser();
  HWND tree = Tree(dialog);
  // A tree view does not destroy the image list it is given, so the dialog has to release it; the
  // counts after closing check that.
  const auto images =
      reinterpret_cast<HIMAGELIST>(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(images), 2);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ImageListSize(images, &width, &height));
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  EXPECT_EQ(GetGdiCounts().icons, before.icons);  // the loaded icons went back

  TVITEMW field;
  field.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  field.hItem = Child(tree, TVI_ROOT, u"Card");
  ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&field)));
  // Image 0 is used for an item at rest and image 1 while it is selected.
  EXPECT_EQ(field.iImage, 0);
  EXPECT_EQ(field.iSelectedImage, 1);

  // Sent, not posted: the dialog is already gone when the call returns.
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(lct::FolderChooserWindow(), nullptr);
  const GdiCounts after = GetGdiCounts();
  EXPECT_EQ(after.imageLists, before.imageLists);
  EXPECT_EQ(after.badReleases, before.badReleases);
}

TEST_F(FolderChooserTest, ThePathOfAnItemIsBuiltFromItsAncestors) {
  MakeFolder("Card/Texts/Deep");
  Start();
  HWND tree = Tree(OpenChooser());
  const struct {
    HTREEITEM item;
    const char16_t* path;
  } cases[] = {
      {nullptr, u"\\"},
      {Reveal(tree, {u"Card"}), u"\\Card"},
      {Reveal(tree, {u"Card", u"Texts"}), u"\\Card\\Texts"},
      {Reveal(tree, {u"Card", u"Texts", u"Deep"}), u"\\Card\\Texts\\Deep"},
  };
  for (const auto& c : cases) {
    char16_t path[lct::kTextUnits] = {};
    lct::FolderItemPath(tree, c.item, path);
    EXPECT_EQ(std::u16string(path), c.path);
  }
}

TEST_F(FolderChooserTest, ALinkThatLoopsIsShownWithoutSubfolders) {
  MakeFolder("Card/Texts/Inner");
  // Links up to a folder that contains it, so following it would go round for ever.
  fs::create_directory_symlink(root_ / "Card", root_ / "Card/Texts/Inner/up");
  // Links to the very folder it lies in, the shortest loop.
  fs::create_directory_symlink(root_ / "Card/Texts", root_ / "Card/Texts/self");
  // Points outside its own chain of ancestors, so it is no loop and has to be read as usual.
  fs::create_directory_symlink(root_ / "Start", root_ / "Card/Texts/start");
  Start();
  HWND tree = Tree(OpenChooser());
  const HTREEITEM up = Reveal(tree, {u"Card", u"Texts", u"Inner", u"up"});
  ASSERT_NE(up, nullptr);
  EXPECT_FALSE(HasButton(tree, up));
  // An item without children cannot be opened, so the tap on it fails.
  EXPECT_FALSE(ExpandTreeItem(tree, up));
  const HTREEITEM self = Reveal(tree, {u"Card", u"Texts", u"self"});
  ASSERT_NE(self, nullptr);
  EXPECT_FALSE(HasButton(tree, self));
  // A link elsewhere in the tree is a folder like any other.
  EXPECT_EQ(ChildNames(tree, Reveal(tree, {u"Card", u"Texts", u"start"})),
            (Names{u"Bible", u"Book", u"Commentaries"}));
}

TEST_F(FolderChooserTest, KernelFileSystemsAreShownWithoutSubfolders) {
  // Only a system with this file system can run the test; elsewhere it is skipped rather than
  // failed.
  if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc";
  fs::create_directory_symlink("/proc", root_ / "proc");
  Start();
  HWND tree = Tree(OpenChooser());
  const HTREEITEM proc = Child(tree, TVI_ROOT, u"proc");
  ASSERT_NE(proc, nullptr);
  EXPECT_FALSE(HasButton(tree, proc));
  // Checks the items as well as the button, so no subfolder was read behind a missing button.
  EXPECT_TRUE(Children(tree, proc).empty());
}

TEST_F(FolderChooserTest, TheDialogGoesWithTheMainWindow) {
  Start();
  const GdiCounts before = GetGdiCounts();
  const HWND dialog = OpenChooser();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT));
  // The exit command only posts WM_CLOSE, so the windows are destroyed when the queue runs.
  lct::RunQueueEmpty();
  EXPECT_FALSE(IsWindow(App().MainWindow));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(lct::FolderChooserWindow(), nullptr);
  EXPECT_EQ(GetGdiCounts().imageLists, before.imageLists);
}

// Records what the label showed whenever it asked to be painted during the
// scan, while the chooser stands open below.
class LabelWatcher : public Backend {
 public:
  // Passed on to the headless backend, as is ShellExecute below, so that watching changes nothing
  // else.
  int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption,
                     UINT flags) override {
    return headless::TheBackend().ShowMessageBox(owner, text, caption, flags);
  }
  bool ShellExecute(const ShellRequest& request) override {
    return headless::TheBackend().ShellExecute(request);
  }
  void RepaintRequested(HWND window) override {
    HWND progress = lct::ProgressWindow();
    // Repaints of other windows are ignored, and so is everything outside a scan, when there is no
    // progress window.
    if (progress == nullptr || window != GetDlgItem(progress, lct::IDC_PROGRESSTEXT)) return;
    char16_t text[64] = {};
    GetWindowTextW(window, text, 64);
    const std::vector<HWND> top = TopLevelWindows();
    const auto progressAt = std::find(top.begin(), top.end(), progress);
    // The list runs from top to bottom, so an earlier position means a higher window. If the
    // chooser were gone, its position would be the end of the list and the label would count as
    // above it.
    const auto chooserAt = std::find(top.begin(), top.end(), lct::FolderChooserWindow());
    seen.push_back({text, IsWindowVisible(window) != FALSE, progressAt < chooserAt});
  }
  struct Paint {
    std::u16string text;
    bool visible;
    bool aboveChooser;
  };
  // One entry for each repaint request of the label, in the order they came.
  std::vector<Paint> seen;
};

TEST_F(FolderChooserTest, TheScanLabelShowsAboveTheChooserWhileTheScanRuns) {
  for (const char* folder : {"Card/A/B/C", "Card/D/E", "Card/F"}) MakeFolder(folder);
  WriteModuleAt("Card/D/E/M", "M");
  Start();
  const HWND dialog = OpenChooser();
  const HTREEITEM card = Reveal(Tree(dialog), {u"Card"});
  // Lives on the stack, so the backend has to be set back before the test returns. It is installed
  // only around the scan, after the chooser has been opened and the item found.
  LabelWatcher watcher;
  SetBackend(&watcher);
  Choose(dialog, card);
  SetBackend(nullptr);
  // Also keeps the loop below from passing on an empty record.
  ASSERT_GE(watcher.seen.size(), 5u);  // one for each folder read
  for (const LabelWatcher::Paint& paint : watcher.seen) {
    EXPECT_EQ(paint.text, u"Looking for books");
    EXPECT_TRUE(paint.visible);
    EXPECT_TRUE(paint.aboveChooser);
  }
}

}  // namespace
}  // namespace app_test
