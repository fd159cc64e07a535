/*
 * Compares the application's dialogs, menu, menu bar, strings and icons with values written out by
 * hand. DialogTable feeds two tests, one reading the loaded templates field by field and one
 * creating each dialog and measuring the real windows, so an error in the data can be told from
 * one in the creation. The menu bar is likewise checked as a description and then by choosing its
 * commands. The resources are already registered when a test starts; the last test clears and
 * registers them again.
 */
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "resources/IconArt.h"
#include "resources/Templates.h"
#include "shell_fixture.h"

namespace {

using namespace plat;

// Counts the closing null, so a text of more than 63 characters would be compared in a cut form.
constexpr int kTextBuffer = 64;

// The buffer starts out zeroed, so a window without text gives an empty string.
std::u16string TextOf(HWND window) {
  char16_t buffer[kTextBuffer] = {};
  GetWindowTextW(window, buffer, kTextBuffer);
  return buffer;
}

std::u16string ClassOf(HWND window) {
  char16_t buffer[kTextBuffer] = {};
  GetClassNameW(window, buffer, kTextBuffer);
  return buffer;
}

// Answers TRUE to WM_INITDIALOG, which leaves the initial focus to the dialog code, and FALSE to
// the rest for default handling. As it changes nothing, the windows stay as the template made
// them.
INT_PTR QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

// Goes through find, load and lock as for a Win32 resource, but the result is a DialogTemplate
// object, not packed template bytes. Callers check for null and do not free it.
const DialogTemplate* LoadDialog(int id) {
  HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_DIALOG);
  return static_cast<const DialogTemplate*>(LockResource(LoadResource(nullptr, resource)));
}

// One row of a dialog's table, positions and sizes in dialog units.
struct ItemRow {
  std::u16string className;
  // An id of -1 marks an item that is not looked up by id; several items of a dialog may share it.
  int id;
  std::u16string text;
  int x, y, cx, cy;
  DWORD style;
  // Zero means no icon, so only the row of an icon item has to give a value.
  int iconId = 0;
};

// There is no position here, because each template is expected to stand at 0, 0.
struct DialogRow {
  int id;
  std::u16string caption;
  int cx, cy;
  DWORD style;
  DWORD exStyle;
  // Order matters: rows are matched by index with the template's items and with the created child
  // windows.
  std::vector<ItemRow> items;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Shared by the progress and range dialogs. The other two spell out their own styles, since they
// differ in more than one flag.
constexpr DWORD kPopup = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER | DS_SETFOREGROUND | DS_MODALFRAME | DS_SETFONT;
// SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the letter after it.
constexpr DWORD kLine = kChild | WS_GROUP | SS_NOPREFIX;

std::vector<DialogRow> DialogTable() {
  return {
      {lct::IDD_ABOUT, u"About Lectaria", 135, 111, WS_POPUP | WS_CAPTION | DS_SETFONT, WS_EX_CAPTIONOKBTN,
       {
           {u"STATIC", -1, u"Lectaria", 37, 12, 59, 8, kLine},
           {u"STATIC", lct::IDC_CONTACT, u"", 37, 88, 64, 8, kChild | SS_NOTIFY},
           {u"STATIC", -1, std::u16string(lct::kMakerName), 37, 78, 64, 8, kChild | WS_GROUP},
           {u"STATIC", -1, u"", 11, 16, 21, 20, kChild | SS_ICON, lct::IDI_APP},
           {u"STATIC", -1, u"Version 1.0b1", 37, 22, 70, 8, kLine},
           {u"STATIC", -1, u"Bug reports to:", 37, 68, 64, 8, kLine},
           {u"STATIC", -1, std::u16string(lct::kSecondNoticeLine), 37, 42, 70, 8, kLine},
           {u"STATIC", -1, std::u16string(lct::kFirstNoticeLine), 37, 32, 70, 8, kLine},
           {u"BUTTON", -1, u"", 7, 7, 121, 48, kChild | BS_GROUPBOX},
           {u"BUTTON", -1, u"", 7, 56, 121, 48, kChild | BS_GROUPBOX},
       }},
      {lct::IDD_PROGRESS, u"Progress", 99, 55, kPopup, 0x80,
       {
           {u"STATIC", lct::IDC_PROGRESSTEXT, u"Processing...", 7, 7, 85, 8, kChild | WS_GROUP},
           {u"msctls_progress32", lct::IDC_PROGRESSBAR, u"", 7, 19, 85, 14, kChild | WS_BORDER | PBS_SMOOTH},
           {u"BUTTON", IDCANCEL, u"Cancel", 58, 38, 34, 10, kChild | WS_TABSTOP | BS_PUSHBUTTON},
       }},
      {lct::IDD_FOLDERCHOOSER, u"Choose working folder...", 125, 133,
       WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER | DS_SETFOREGROUND | DS_SETFONT, WS_EX_CAPTIONOKBTN,
       {
           {u"SysTreeView32", lct::IDC_FOLDERTREE, u"Tree1", 7, 7, 111, 119,
            kChild | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT},
       }},
      {lct::IDD_RANGE, u"Find at...", 125, 58, kPopup, 0x80,
       {
           {u"COMBOBOX", lct::IDC_RANGEFIRST, u"", 7, 7, 111, 88, kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
           {u"COMBOBOX", lct::IDC_RANGELAST, u"", 7, 23, 111, 99, kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
           {u"BUTTON", IDOK, u"OK", 23, 41, 34, 10, kChild | WS_TABSTOP | BS_PUSHBUTTON},
           {u"BUTTON", IDCANCEL, u"Cancel", 68, 41, 34, 10, kChild | WS_TABSTOP | BS_PUSHBUTTON},
       }},
  };
}

class ResourcesTest : public shelltest::ShellBaseTest {};

TEST_F(ResourcesTest, DialogTemplatesLoadAsTheTablesGiveThem) {
  for (const DialogRow& row : DialogTable()) {
    SCOPED_TRACE(row.id);
    const DialogTemplate* dialog = LoadDialog(row.id);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, row.caption);
    EXPECT_EQ(dialog->x, 0);
    EXPECT_EQ(dialog->y, 0);
    EXPECT_EQ(dialog->cx, row.cx);
    EXPECT_EQ(dialog->cy, row.cy);
    EXPECT_EQ(dialog->style, row.style);
    EXPECT_EQ(dialog->exStyle, row.exStyle);
    EXPECT_EQ(dialog->fontName, u"System");
    EXPECT_EQ(dialog->fontSize, 8);
    // Has to be an ASSERT: the loop indexes both lists by the same number and would run past the
    // end of a shorter template.
    ASSERT_EQ(dialog->items.size(), row.items.size());
    for (std::size_t i = 0; i < row.items.size(); ++i) {
      SCOPED_TRACE(i);
      const DialogItemTemplate& item = dialog->items[i];
      const ItemRow& want = row.items[i];
      EXPECT_EQ(item.className, want.className);
      EXPECT_EQ(item.id, want.id);
      EXPECT_EQ(item.text, want.text);
      EXPECT_EQ(item.iconId, want.iconId);
      EXPECT_EQ(item.x, want.x);
      EXPECT_EQ(item.y, want.y);
      EXPECT_EQ(item.cx, want.cx);
      EXPECT_EQ(item.cy, want.cy);
      EXPECT_EQ(item.style, want.style);
      EXPECT_EQ(item.exStyle, 0u);
    }
  }
}

// The dialogs are created without a parent and with a procedure that does nothing, so what is
// measured comes from the template alone.
TEST_F(ResourcesTest, EachDialogCreatesItsItems) {
  for (const DialogRow& row : DialogTable()) {
    SCOPED_TRACE(row.id);
    HWND dialog = CreateDialogIndirectParamW(nullptr, LoadDialog(row.id), nullptr, QuietDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog), row.caption);
    RECT frame;
    GetWindowRect(dialog, &frame);
    // The template's size is that of the whole window, caption included; nothing is added for the
    // frame.
    EXPECT_EQ(frame.right - frame.left, DialogUnitsToPixels(row.cx));
    EXPECT_EQ(frame.bottom - frame.top, DialogUnitsToPixels(row.cy));
    // The About template is the one in the table without WS_VISIBLE, so it must be created hidden.
    EXPECT_EQ(IsWindowVisible(dialog) != FALSE, (row.style & WS_VISIBLE) != 0);

    const std::vector<HWND> items = ChildWindows(dialog);  // in creation order
    ASSERT_EQ(items.size(), row.items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemRow& want = row.items[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(ClassOf(items[i]), want.className);
      EXPECT_EQ(GetDlgCtrlID(items[i]), want.id);
      // With -1 shared by several items, a lookup could find just one of them, so it is tried for
      // real ids only.
      if (want.id != -1) {
        EXPECT_EQ(GetDlgItem(dialog, want.id), items[i]);
      }
      RECT place;
      GetWindowRect(items[i], &place);
      // Both rectangles are in screen coordinates; subtracting the dialog's corner gives the
      // item's offset within it, wherever the dialog stands.
      EXPECT_EQ(place.left - frame.left, DialogUnitsToPixels(want.x));
      EXPECT_EQ(place.top - frame.top, DialogUnitsToPixels(want.y));
      EXPECT_EQ(place.right - place.left, DialogUnitsToPixels(want.cx));
      EXPECT_EQ(place.bottom - place.top, DialogUnitsToPixels(want.cy));
      // An icon item holds a picture handle in place of a text, so the handle is traced back to
      // its resource id.
      if (want.iconId != 0) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(items[i], STM_GETICON, 0, 0));
        EXPECT_EQ(IconResourceId(icon), want.iconId);
      } else {
        EXPECT_EQ(TextOf(items[i]), want.text);
      }
    }
    // Takes the child windows with it, so one dialog is gone before the next is made.
    DestroyWindow(dialog);
  }
}

// Half of the space left over goes on each side: a screen 240 pixels wide and a dialog of 198
// would give a left edge of 21. The sizes 99 and 55 repeat the progress row of DialogTable and
// must change with it.
TEST_F(ResourcesTest, CentredDialogsStandInTheMiddleOfTheScreen) {
  HWND progress = CreateDialogIndirectParamW(nullptr, LoadDialog(lct::IDD_PROGRESS), nullptr, QuietDialogProc, 0);
  RECT frame;
  GetWindowRect(progress, &frame);
  EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - DialogUnitsToPixels(99)) / 2);
  EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - DialogUnitsToPixels(55)) / 2);
}

// One resource id serves two types: RT_MENU holds the popups, RT_RCDATA the buttons that open
// them. The ids are written as numbers, so renumbering a constant makes the test fail.
TEST_F(ResourcesTest, MenuAndMenuBarDescription) {
  const auto* menu = static_cast<const MenuTemplate*>(
      LoadResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(lct::IDR_MENUBAR), RT_MENU)));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->popups.size(), 2u);
  // Turns a popup into pairs of text and id, with a separator written as "-", so that a whole menu
  // is compared at once, order included.
  auto items = [](const PopupMenuTemplate& popup) {
    std::vector<std::pair<std::u16string, UINT>> list;
    for (const MenuItemTemplate& item : popup.items) list.emplace_back(item.separator ? u"-" : item.text, item.id);
    return list;
  };
  using List = std::vector<std::pair<std::u16string, UINT>>;
  EXPECT_EQ(items(menu->popups[0]), (List{{u"About", 40003}, {u"Change working folder", 40010}, {u"-", 0},
                                          {u"Exit", 40004}}));
  EXPECT_EQ(items(menu->popups[1]), (List{{u"Copy", 40009}, {u"-", 0}, {u"Find", 40008}}));

  const auto* bar = static_cast<const MenuBarTemplate*>(
      LoadResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(lct::IDR_MENUBAR), RT_RCDATA)));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->menuId, 102);
  ASSERT_EQ(bar->buttons.size(), 2u);
  // Pairs of command id and string id. Button i must open popup i: 40001 opens popup 0 with About
  // and Exit, 40005 opens popup 1 with Copy and Find.
  const std::pair<UINT, int> wanted[] = {{40001, 104}, {40005, 40007}};
  for (std::size_t i = 0; i < 2; ++i) {
    const MenuBarButtonTemplate& button = bar->buttons[i];
    EXPECT_EQ(button.commandId, wanted[i].first);
    EXPECT_EQ(button.stringId, wanted[i].second);
    EXPECT_EQ(button.submenuIndex, static_cast<int>(i));
    EXPECT_EQ(button.state, TBSTATE_ENABLED);
    EXPECT_EQ(button.style, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE);
    EXPECT_EQ(button.image, I_IMAGENONE);
  }

  char16_t text[kTextBuffer] = {};
  // LoadStringW returns the number of characters without the closing null, 4 for "File" and for
  // "Edit".
  EXPECT_EQ(LoadStringW(nullptr, lct::IDS_FILE, text, kTextBuffer), 4);
  EXPECT_EQ(std::u16string(text), u"File");
  EXPECT_EQ(LoadStringW(nullptr, lct::IDS_EDIT, text, kTextBuffer), 4);
  EXPECT_EQ(std::u16string(text), u"Edit");
}

// The menu bar built from resource 102 delivers the command ids.
TEST_F(ResourcesTest, MenuBarFromResource102DeliversTheCommands) {
  HWND main = MakeMainWindow();
  SHMENUBARINFO info;
  info.cbSize = sizeof(info);
  info.hwndParent = main;
  info.nToolBarId = lct::IDR_MENUBAR;
  ASSERT_TRUE(SHCreateMenuBar(&info));
  const auto* model = GetModel<MenuBarModel>(info.hwndMB);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->buttons.size(), 2u);
  EXPECT_EQ(model->buttons[0].label, u"File");
  EXPECT_EQ(model->buttons[1].label, u"Edit");
  for (int id : {lct::IDM_ABOUT, lct::IDM_CHANGE_FOLDER, lct::IDM_EXIT, lct::IDM_COPY, lct::IDM_FIND}) {
    SCOPED_TRACE(id);
    // Cleared for each command, so the last message cannot be left over from the one before.
    shelltest::MainMessages().clear();
    ASSERT_TRUE(ChooseMenuCommand(info.hwndMB, static_cast<UINT>(id)));
    ASSERT_FALSE(shelltest::MainMessages().empty());
    EXPECT_EQ(shelltest::MainMessages().back().message, WM_COMMAND);
    // The low word of wParam carries the command id; the high word is not compared.
    EXPECT_EQ(LOWORD(shelltest::MainMessages().back().wParam), id);
  }
}

TEST_F(ResourcesTest, IconsAreSixteenColourPictures) {
  struct Case {
    int id;
    std::vector<int> sizes;
  };
  // A set keeps equal pictures once, so its size tells how many differ.
  std::set<std::vector<BYTE>> pictures;
  for (const Case& c : {Case{lct::IDI_APP, {16, 32}}, Case{lct::IDI_TAB_READING, {16}},
                        Case{lct::IDI_TAB_SEARCH, {16}}, Case{lct::IDI_TAB_OPTIONS, {16}},
                        Case{lct::IDI_FOLDER, {16}}, Case{lct::IDI_FOLDER_SELECTED, {16}}}) {
    SCOPED_TRACE(c.id);
    const IconTemplate* icon = FindIconTemplate(c.id);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->images.size(), c.sizes.size());
    for (int size : c.sizes) {
      auto handle = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(c.id), IMAGE_ICON, size, size, 0));
      const IconImage* picture = IconPicture(handle);
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->width, size);
      EXPECT_EQ(picture->height, size);
      ASSERT_EQ(picture->pixels.size(), static_cast<std::size_t>(size * size));
      std::set<BYTE> used(picture->pixels.begin(), picture->pixels.end());
      // The set is sorted, so checking its largest index against the palette size covers all
      // pixels. The size check above makes sure there is at least one.
      EXPECT_LT(*used.rbegin(), kIconPaletteSize);
      EXPECT_TRUE(used.count(static_cast<BYTE>(picture->transparentIndex)));  // a shaped outline
      // The transparent index is one of the three, so at least two colours must be drawn.
      EXPECT_GE(used.size(), 3u);
      pictures.insert(picture->pixels);
      EXPECT_TRUE(DestroyIcon(handle));
    }
  }
  // Two sizes of the application icon and one of each of the five others make seven.
  EXPECT_EQ(pictures.size(), 7u);  // all drawn apart
  EXPECT_EQ(GetGdiCounts().icons, 0);
}

// Each string is a row and each character a pixel; a width of 0 is the sign of a rejected drawing.
// The first line is the valid 2 by 2 case.
TEST_F(ResourcesTest, AMisdrawnIconGivesAnEmptyPicture) {
  EXPECT_EQ(lct::DrawIcon({"k.", "kk"}).width, 2);
  EXPECT_EQ(lct::DrawIcon({"k.", "k"}).width, 0);    // short row
  EXPECT_EQ(lct::DrawIcon({"k.", "kx"}).width, 0);   // no such colour
  EXPECT_EQ(lct::DrawIcon({"k.k", "kkk"}).width, 0); // not square
}

TEST_F(ResourcesTest, RegisteringTwiceKeepsTheRegisteredObjects) {
  const DialogTemplate* progress = FindDialogTemplate(lct::IDD_PROGRESS);
  const IconTemplate* icon = FindIconTemplate(lct::IDI_APP);
  // A second registration must leave the objects in place, so pointers taken earlier remain valid.
  lct::RegisterAppResources(nullptr);
  EXPECT_EQ(FindDialogTemplate(lct::IDD_PROGRESS), progress);
  EXPECT_EQ(FindIconTemplate(lct::IDI_APP), icon);

  // After a reset the lookup must fail, and registering must fill the table again. A "done once"
  // flag that survived the reset would make the final check fail.
  ResetResources();
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(lct::IDD_PROGRESS), RT_DIALOG), nullptr);
  lct::RegisterAppResources(nullptr);
  EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(lct::IDD_PROGRESS), RT_DIALOG), nullptr);
}

}  // namespace
