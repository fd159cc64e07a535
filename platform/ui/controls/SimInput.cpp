#include "platform/ui/SimInput.h"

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
  return GetModel<Model>(control);
}

DWORD StyleOf(HWND control) { return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)); }

bool TreeButton(HWND tree, HTREEITEM item, bool expand) {
  auto* model = Reachable<TreeModel>(tree);
  if (!model || !item || !model->IsShown(item) || model->ChildrenFlag(item) == 0) return false;
  const bool expanded = (model->Find(item)->state & TVIS_EXPANDED) != 0;
  if (expanded == expand) return false;
  if (!Focused<TreeModel>(tree)) return false;
  return controls::TreeExpand(tree, item, expand ? TVE_EXPAND : TVE_COLLAPSE, true);
}

}  // namespace

bool TapComboItem(HWND combo, int index) {
  auto* model = Reachable<ComboModel>(combo);
  if (!model || !model->Valid(index)) return false;
  model = Focused<ComboModel>(combo);
  if (!model || !model->Valid(index)) return false;
  model->selection = index;
  model->droppedDown = false;
  InvalidateRect(combo, nullptr, TRUE);
  NotifyCommand(combo, CBN_SELCHANGE);
  return true;
}

bool DropDownCombo(HWND combo, bool open) {
  auto* model = Reachable<ComboModel>(combo);
  if (!model || model->droppedDown == open) return false;
  model = Focused<ComboModel>(combo);
  if (!model) return false;
  model->droppedDown = open;
  InvalidateRect(combo, nullptr, TRUE);
  NotifyCommand(combo, open ? CBN_DROPDOWN : CBN_CLOSEUP);
  return true;
}

bool TapListItem(HWND list, int index) {
  auto* model = Reachable<ListBoxModel>(list);
  if (!model || !model->Valid(index)) return false;
  model = Focused<ListBoxModel>(list);
  if (!model || !model->Valid(index)) return false;
  model->selection = index;
  InvalidateRect(list, nullptr, TRUE);
  if (StyleOf(list) & LBS_NOTIFY) NotifyCommand(list, LBN_SELCHANGE);
  return true;
}

bool TapButton(HWND button) {
  if (!Reachable<ButtonModel>(button)) return false;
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
  model->selection = TextSelection{0, model->text.size()};
  if (text.empty()) return model->text.empty() || controls::EditType(edit, u"\b");
  return controls::EditType(edit, text);
}

bool SelectText(HWND control, int start, int end) {
  if (!Reachable<EditModel>(control) && !Reachable<TextViewModel>(control)) return false;
  if (GetFocus() != control) SetFocus(control);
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

}  // namespace plat
