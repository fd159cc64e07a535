/*
 * Builds the program's four dialogs as data, in dialog units and without creating a window. Dialog
 * fills in the frame and the common font, AddItem appends the controls, and the finished template
 * is returned by value. The order of the AddItem calls matters, as Win32 takes both tab order and
 * stacking from it.
 */
#include <utility>

#include "platform/ui/Controls.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace lct {

namespace {

using namespace plat;

constexpr std::u16string_view kDialogFont = u"System";
constexpr WORD kDialogFontPoints = 8;
// The small-caption frame that the progress and range dialogs ask for.
constexpr DWORD kToolWindowExStyle = 0x00000080u;

constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;
// DS_SETFONT tells Win32 that a template carries a font. Dialog fills in the font but not this
// flag, so a style passed to it must include the flag.
constexpr DWORD kPopupDialog =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER | DS_SETFOREGROUND | DS_MODALFRAME | DS_SETFONT;

DialogTemplate Dialog(std::u16string_view caption, int cx, int cy, DWORD style, DWORD exStyle) {
  DialogTemplate dialog;
  dialog.style = style;
  dialog.exStyle = exStyle;
  dialog.cx = cx;
  dialog.cy = cy;
  dialog.caption = caption;
  dialog.fontName = kDialogFont;
  dialog.fontSize = kDialogFontPoints;
  return dialog;
}

// Lets the calls write a position as {x, y, width, height}. All four are plain ints, so swapped
// values compile without complaint.
struct Place {
  int x;
  int y;
  int cx;
  int cy;
};

void AddItem(DialogTemplate& dialog, LPCWSTR className, int id, std::u16string_view text, Place place,
             DWORD style) {
  DialogItemTemplate item;
  item.className = className;
  item.id = id;
  item.text = text;
  item.x = place.x;
  item.y = place.y;
  item.cx = place.cx;
  item.cy = place.cy;
  item.style = style;
  dialog.items.push_back(std::move(item));
}

}  // namespace

// Items in template order; the frames come last so they lie below the
// labels they hold.
DialogTemplate AboutDialogTemplate() {
  // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
  constexpr DWORD kLine = kVisibleChild | WS_GROUP | SS_LEFT | SS_NOPREFIX;
  DialogTemplate dialog = Dialog(u"About Lectaria", 135, 111, WS_POPUP | WS_CAPTION | DS_SETFONT,
                                 WS_EX_CAPTIONOKBTN);
  AddItem(dialog, WC_STATICW, IDC_STATIC, u"Lectaria", {37, 12, 59, 8}, kLine);
  // Has its own id, unlike the labels that share IDC_STATIC, so code can address it. SS_NOTIFY
  // makes the label tell the dialog about taps, which a static control otherwise does not do.
  AddItem(dialog, WC_STATICW, IDC_CONTACT, u"", {37, 88, 64, 8}, kVisibleChild | SS_LEFT | SS_NOTIFY);
  AddItem(dialog, WC_STATICW, IDC_STATIC, kMakerName, {37, 78, 64, 8}, kVisibleChild | WS_GROUP | SS_LEFT);
  AddItem(dialog, WC_STATICW, IDC_STATIC, u"", {11, 16, 21, 20}, kVisibleChild | SS_ICON);
  // back() means the item just added, so this line has to follow its AddItem directly.
  dialog.items.back().iconId = IDI_APP;
  AddItem(dialog, WC_STATICW, IDC_STATIC, u"Version 1.0b1", {37, 22, 70, 8}, kLine);
  AddItem(dialog, WC_STATICW, IDC_STATIC, u"Bug reports to:", {37, 68, 64, 8}, kLine);
  AddItem(dialog, WC_STATICW, IDC_STATIC, kSecondNoticeLine, {37, 42, 70, 8}, kLine);
  AddItem(dialog, WC_STATICW, IDC_STATIC, kFirstNoticeLine, {37, 32, 70, 8}, kLine);
  AddItem(dialog, WC_BUTTONW, IDC_STATIC, u"", {7, 7, 121, 48}, kVisibleChild | BS_GROUPBOX);
  AddItem(dialog, WC_BUTTONW, IDC_STATIC, u"", {7, 56, 121, 48}, kVisibleChild | BS_GROUPBOX);
  return dialog;
}

// Text, bar and button keep a margin of 7 units: the bar ends at 7 + 85 = 92 of 99, the button at
// 58 + 34 = 92 and at 38 + 10 = 48 of 55.
DialogTemplate ProgressDialogTemplate() {
  DialogTemplate dialog = Dialog(u"Progress", 99, 55, kPopupDialog, kToolWindowExStyle);
  AddItem(dialog, WC_STATICW, IDC_PROGRESSTEXT, u"Processing...", {7, 7, 85, 8},
          kVisibleChild | WS_GROUP | SS_LEFT);
  AddItem(dialog, PROGRESS_CLASSW, IDC_PROGRESSBAR, u"", {7, 19, 85, 14},
          kVisibleChild | WS_BORDER | PBS_SMOOTH);
  AddItem(dialog, WC_BUTTONW, IDCANCEL, u"Cancel", {58, 38, 34, 10},
          kVisibleChild | WS_TABSTOP | BS_PUSHBUTTON);
  return dialog;
}

// The tree fills the dialog up to a margin of 7 units (7 + 111 + 7 = 125, 7 + 119 + 7 = 133). A
// change of the dialog's size needs the same change here. WS_EX_CAPTIONOKBTN puts the OK button in
// the caption, so there is none among the items.
DialogTemplate FolderChooserDialogTemplate() {
  DialogTemplate dialog =
      Dialog(u"Choose working folder...", 125, 133,
             WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER | DS_SETFOREGROUND | DS_SETFONT, WS_EX_CAPTIONOKBTN);
  AddItem(dialog, WC_TREEVIEWW, IDC_FOLDERTREE, u"Tree1", {7, 7, 111, 119},
          kVisibleChild | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
  return dialog;
}

// The lists' heights include their opened part.
DialogTemplate RangeDialogTemplate() {
  constexpr DWORD kList = kVisibleChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  constexpr DWORD kButton = kVisibleChild | WS_TABSTOP | BS_PUSHBUTTON;
  DialogTemplate dialog = Dialog(u"Find at...", 125, 58, kPopupDialog, kToolWindowExStyle);
  // The height of 88 reaches past the dialog's 58 units, and the second list starts only 16 units
  // lower. Cutting the heights to the closed size would leave no room for the entries when a list
  // opens.
  AddItem(dialog, WC_COMBOBOXW, IDC_RANGEFIRST, u"", {7, 7, 111, 88}, kList);
  AddItem(dialog, WC_COMBOBOXW, IDC_RANGELAST, u"", {7, 23, 111, 99}, kList);
  // The two buttons are centred: 23 units are free on the left, and 125 - (68 + 34) = 23 on the
  // right.
  AddItem(dialog, WC_BUTTONW, IDOK, u"OK", {23, 41, 34, 10}, kButton);
  AddItem(dialog, WC_BUTTONW, IDCANCEL, u"Cancel", {68, 41, 34, 10}, kButton);
  return dialog;
}

}  // namespace lct
