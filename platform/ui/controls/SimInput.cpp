/*
 * Acts as the user's finger and keyboard on the controls. A tap checks that the window holds the
 * expected model and accepts input, usually moves the focus there, then looks the model up again
 * before acting through the control's own functions, so the parent is notified as for real input.
 * Keys take another path: the modal dialog or the program's preview sees them first, and what is
 * left goes to the focused control. A false result means the input was not taken, though the focus
 * may already have moved.
 */
#include "platform/ui/SimInput.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/controls/ControlCommon.h"

namespace plat {
namespace {

using controls::AcceptsInput;
using controls::NotifyCommand;

// The control's model when it is of that kind and can take the user's input.
template <class Model>
Model* Reachable(HWND control) {
  if (!GetModel<Model>(control) || !AcceptsInput(control)) return nullptr;
  return GetModel<Model>(control);
}

// Focus first, as a finger on the control gives it; the focus change sends
// its own notifications, which may change or destroy things, so look again.
template <class Model>
Model* Focused(HWND control) {
  if (GetFocus() != control) SetFocus(control);
  // Null here means a focus handler destroyed the control; a model pointer fetched before this
  // call must not be used after it.
  return GetModel<Model>(control);
}

DWORD StyleOf(HWND control) { return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)); }

bool TreeButton(HWND tree, HTREEITEM item, bool expand) {
  auto* model = Reachable<TreeModel>(tree);
  // IsShown is false for an unknown item, which is what lets the next line use Find without a null
  // check. An item whose children flag is 0 has no button to tap.
  if (!model || !item || !model->IsShown(item) || model->ChildrenFlag(item) == 0) return false;
  const bool expanded = (model->Find(item)->state & TVIS_EXPANDED) != 0;
  // Asking for the state the branch already has is refused before the focus moves.
  if (expanded == expand) return false;
  if (!Focused<TreeModel>(tree)) return false;
  return controls::TreeExpand(tree, item, expand ? TVE_EXPAND : TVE_COLLAPSE, true);
}

// What a key types when the caller names no character, as the platform's
// TranslateMessage makes WM_CHAR of it.
char16_t TypedBy(UINT key, UINT modifiers) {
  if ((modifiers & (kKeyControl | kKeyAlt)) != 0) return 0;
  if (key >= 'A' && key <= 'Z') {
    // Letter key codes are the capitals, so unshifted 'D' becomes 'D' - 'A' + 'a', which is 'd'.
    // Punctuation gives 0 below, so the caller must name such a character.
    return static_cast<char16_t>((modifiers & kKeyShift) != 0 ? key : key - 'A' + 'a');
  }
  if ((key >= '0' && key <= '9') || key == VK_SPACE) return static_cast<char16_t>(key);
  if (key == VK_BACK) return u'\b';
  return 0;
}

bool IsWithin(HWND window, HWND top) {
  // The window counts as within itself, and a null window is within nothing, which sends an
  // unfocused key to the modal dialog in PressKey.
  for (; window != nullptr; window = GetParent(window)) {
    if (window == top) return true;
  }
  return false;
}

}  // namespace

bool TapComboItem(HWND combo, int index) {
  auto* model = Reachable<ComboModel>(combo);
  if (!model || !model->Valid(index)) return false;
  model = Focused<ComboModel>(combo);
  // The index is checked twice because a focus handler may refill the list: index 4 of five items
  // is out of range once three remain.
  if (!model || !model->Valid(index)) return false;
  // A tap in the open list closes it without a CBN_CLOSEUP of its own.
  model->droppedDown = false;
  return controls::ComboPick(combo, index);
}

bool DropDownCombo(HWND combo, bool open) {
  auto* model = Reachable<ComboModel>(combo);
  if (!model || model->droppedDown == open) return false;
  if (!Focused<ComboModel>(combo)) return false;
  return controls::ComboDrop(combo, open);
}

bool TapListItem(HWND list, int index) {
  auto* model = Reachable<ListBoxModel>(list);
  if (!model || !model->Valid(index)) return false;
  model = Focused<ListBoxModel>(list);
  if (!model || !model->Valid(index)) return false;
  // Stored before the notification so that a parent asking for the selection gets the new row; the
  // model is not touched afterwards, since the handler may destroy the list.
  model->selection = index;
  InvalidateRect(list, nullptr, TRUE);
  if (StyleOf(list) & LBS_NOTIFY) NotifyCommand(list, LBN_SELCHANGE);
  return true;
}

bool TapButton(HWND button) {
  if (!Reachable<ButtonModel>(button)) return false;
  // A group box shares the button class but is only a frame, so it cannot be pressed.
  if ((StyleOf(button) & BS_TYPEMASK) == BS_GROUPBOX) return false;
  if (!Focused<ButtonModel>(button)) return false;
  return controls::ButtonClick(button);
}

bool TapTab(HWND tabs, int index) {
  auto* model = Reachable<TabModel>(tabs);
  if (!model || index < 0 || index >= static_cast<int>(model->items.size())) return false;
  if (!Focused<TabModel>(tabs)) return false;
  return controls::TabSelectByUser(tabs, index);
}

bool TapStatic(HWND label) {
  // A label takes no focus; without SS_NOTIFY the tap is not reported at all.
  if (!Reachable<StaticModel>(label) || !(StyleOf(label) & SS_NOTIFY)) return false;
  NotifyCommand(label, STN_CLICKED);
  return true;
}

bool TypeText(HWND edit, std::u16string_view text) {
  if (!Reachable<EditModel>(edit) || (StyleOf(edit) & ES_READONLY)) return false;
  if (!Focused<EditModel>(edit)) return false;
  return controls::EditType(edit, text);
}

bool SetEditTextByUser(HWND edit, std::u16string_view text) {
  if (!Reachable<EditModel>(edit) || (StyleOf(edit) & ES_READONLY)) return false;
  auto* model = Focused<EditModel>(edit);
  if (!model) return false;
  // With everything selected, the typed text replaces the old text instead of joining it.
  model->selection = TextSelection{0, model->text.size()};
  // Typing an empty string would remove nothing, so a backspace is typed over the selection; an
  // edit that is already empty needs no typing and counts as done.
  if (text.empty()) return model->text.empty() || controls::EditType(edit, u"\b");
  return controls::EditType(edit, text);
}

bool SelectText(HWND control, int start, int end) {
  if (!Reachable<EditModel>(control) && !Reachable<TextViewModel>(control)) return false;
  if (GetFocus() != control) SetFocus(control);
  // Two kinds of model are possible here, so the check after the focus change is on the window
  // rather than on one model type.
  if (!IsWindow(control)) return false;
  SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(start)), end);
  return true;
}

bool TapTreeItem(HWND tree, HTREEITEM item) {
  auto* model = Reachable<TreeModel>(tree);
  if (!model || !item || !model->IsShown(item)) return false;
  if (!Focused<TreeModel>(tree)) return false;
  return controls::TreeSelect(tree, item, TVC_BYMOUSE);
}

bool ExpandTreeItem(HWND tree, HTREEITEM item) { return TreeButton(tree, item, true); }

bool CollapseTreeItem(HWND tree, HTREEITEM item) { return TreeButton(tree, item, false); }

bool TapTextView(HWND view) {
  if (!Reachable<TextViewModel>(view)) return false;
  return Focused<TextViewModel>(view) != nullptr;
}

bool ScrollTextView(HWND view, int topLine) {
  if (!Reachable<TextViewModel>(view)) return false;
  controls::TextViewScroll(view, topLine);
  return true;
}

bool PressKey(UINT virtualKey, UINT modifiers, char16_t character) {
  // Held until the function returns, so that a handler asking HeldModifiers, as the text view does
  // for Ctrl+C, sees these keys down.
  const ScopedModifiers held(modifiers);
  MSG message;
  message.message = (modifiers & kKeyAlt) != 0 ? WM_SYSKEYDOWN : WM_KEYDOWN;
  message.wParam = virtualKey;
  message.hwnd = GetFocus();
  // A modal loop passes keys through the dialog manager; the main loop
  // lets the program look at them first. A dialog without a control to
  // hold the focus takes its keys itself.
  if (HWND modal = ModalDialog()) {
    if (!IsWithin(message.hwnd, modal)) message.hwnd = modal;
    if (IsDialogMessageW(modal, &message)) return true;
  } else if (PreviewKey(virtualKey, modifiers)) {
    return true;
  }
  // Read again because the dialog manager or the preview may have moved the focus without
  // consuming the key.
  HWND focus = GetFocus();
  if (focus == nullptr || !AcceptsInput(focus)) return false;
  SendMessageW(focus, message.message, virtualKey, 0);
  if (character == 0) character = TypedBy(virtualKey, modifiers);
  // If the key press itself moved the focus or closed the window, the character is dropped rather
  // than sent to a control that did not get the key.
  if (character != 0 && (modifiers & (kKeyControl | kKeyAlt)) == 0 && GetFocus() == focus) {
    SendMessageW(focus, WM_CHAR, character, 0);
  }
  return true;
}

}  // namespace plat
