// Simulated input: the user's taps and typing on the built-in controls.
//
// Each action changes the control as the user's would and sends the same
// notification the control sends, to the same parent. Tests, the CLI and
// the GUI back end all work the controls through these. An action on a
// control that is hidden, disabled, inside a disabled window, of another
// class, or aimed at an item that does not exist does nothing and returns
// false. A tap gives the control the focus first, as a real tap does (a
// static excepted).
#pragma once

#include <string_view>

#include "platform/core/Types.h"

namespace plat {

// Picks an item of a drop-down list: selects it and sends
// WM_COMMAND(MAKEWPARAM(id, CBN_SELCHANGE), combo), also when the item was
// already selected, so a pick always runs the parent's handler.
bool TapComboItem(HWND combo, int index);
// Opens or closes the drop-down list, sending CBN_DROPDOWN or CBN_CLOSEUP.
bool DropDownCombo(HWND combo, bool open);
// Picks a list box item; LBN_SELCHANGE goes out when the list has LBS_NOTIFY.
bool TapListItem(HWND list, int index);
// BN_CLICKED; automatic check boxes and radio buttons change their state
// first, the others wait for BM_SETCHECK. A group box takes no taps.
bool TapButton(HWND button);
// Selects a tab with TCN_SELCHANGING (a nonzero answer refuses) and
// TCN_SELCHANGE; the tab already selected notifies nothing.
bool TapTab(HWND tabs, int index);
// STN_CLICKED, for a static with SS_NOTIFY; other statics ignore taps.
bool TapStatic(HWND label);
// Types into an edit box at the caret, replacing the selection, one
// character at a time with EN_CHANGE after each; U+0008 erases like the
// backspace key. Typing stops at the text limit (EN_MAXTEXT). A read-only
// box takes nothing.
bool TypeText(HWND edit, std::u16string_view text);
// Selects the whole text and types the new one over it.
bool SetEditTextByUser(HWND edit, std::u16string_view text);
// Selects units start to end (end -1: to the end) in an edit box or the
// text view, as a drag of the finger would.
bool SelectText(HWND control, int start, int end);
// Makes a tree item the caret (TVN_SELCHANGINGW, TVN_SELCHANGEDW); only an
// item whose ancestors are all expanded can be tapped.
bool TapTreeItem(HWND tree, HTREEITEM item);
// Taps an item's expand button: TVN_ITEMEXPANDINGW (a nonzero answer
// refuses), then the children show, then TVN_ITEMEXPANDEDW. False when the
// item has no button or is already open (or closed, for the collapse).
bool ExpandTreeItem(HWND tree, HTREEITEM item);
bool CollapseTreeItem(HWND tree, HTREEITEM item);
// Gives the text view the focus, as a finger on it does.
bool TapTextView(HWND view);
// Scrolls the text view so that `topLine` is its first visible line, as a
// drag of its scroll bar or the wheel would.
bool ScrollTextView(HWND view, int topLine);

// A key pressed with the modifiers held (kKeyShift, kKeyControl, kKeyAlt of
// Keyboard.h), delivered as Keyboard.h says. `character` is what the key
// types (letters, digits, space and backspace type their own when none is
// given); nothing is typed while Ctrl or Alt is held. False when nothing
// took the key: no focus, or a focus that cannot take input.
bool PressKey(UINT virtualKey, UINT modifiers = 0, char16_t character = 0);

}  // namespace plat
