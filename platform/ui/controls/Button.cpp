// "BUTTON": push button, check box, radio button and group box, by the
// BS_ type in the low four bits of the style. Only the automatic kinds
// change their own check state when tapped; the others just report the tap
// and wait for BM_SETCHECK.
#include <memory>
#include <vector>

#include "platform/ui/controls/ControlCommon.h"

namespace plat::controls {
namespace {

DWORD KindOf(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool HasCheckState(DWORD kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
         kind == BS_3STATE || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON;
}

bool IsThreeState(DWORD kind) { return kind == BS_3STATE || kind == BS_AUTO3STATE; }

// The siblings of a button's group: from the window that carries WS_GROUP
// (or the first child) up to the next that carries it, in sibling order.
std::vector<HWND> GroupOf(HWND button) {
  std::vector<HWND> group;
  HWND parent = GetParent(button);
  if (!parent) return {button};
  bool found = false;
  for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(sibling, GWL_STYLE));
    if ((style & WS_GROUP) && !group.empty()) {
      if (found) break;
      group.clear();
    }
    group.push_back(sibling);
    if (sibling == button) found = true;
  }
  if (!found) return {button};
  return group;
}

void SetCheck(HWND button, ButtonModel& model, WPARAM state) {
  const DWORD kind = KindOf(button);
  if (!HasCheckState(kind)) return;
  if (state == BST_INDETERMINATE && !IsThreeState(kind)) state = BST_CHECKED;
  if (state > BST_INDETERMINATE) state = BST_CHECKED;
  if (model.check != state) InvalidateRect(button, nullptr, TRUE);
  model.check = state;
}

}  // namespace

bool ButtonClick(HWND button) {
  auto* model = GetModel<ButtonModel>(button);
  if (!model) return false;
  const DWORD kind = KindOf(button);
  if (kind == BS_GROUPBOX) return false;  // a frame, not a button
  if (kind == BS_AUTOCHECKBOX) {
    SetCheck(button, *model, model->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  } else if (kind == BS_AUTO3STATE) {
    SetCheck(button, *model, (model->check + 1) % (BST_INDETERMINATE + 1));
  } else if (kind == BS_AUTORADIOBUTTON) {
    for (HWND sibling : GroupOf(button)) {
      auto* other = GetModel<ButtonModel>(sibling);
      if (other && sibling != button && KindOf(sibling) == BS_AUTORADIOBUTTON) {
        SetCheck(sibling, *other, BST_UNCHECKED);
      }
    }
    SetCheck(button, *model, BST_CHECKED);
  }
  NotifyCommand(button, BN_CLICKED);
  return true;
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_BUTTONW)) return -1;
    SetWindowModel(window, std::make_unique<ButtonModel>());
    return 0;
  }
  auto* model = GetModel<ButtonModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;

  switch (message) {
    case BM_GETCHECK:
      return HasCheckState(KindOf(window)) ? static_cast<LRESULT>(model->check) : 0;
    case BM_SETCHECK:
      SetCheck(window, *model, wParam);
      return 0;
    case BM_GETSTATE:
      return static_cast<LRESULT>(model->check) | (model->pushed ? BST_PUSHED : 0) |
             (GetFocus() == window ? BST_FOCUS : 0);
    case BM_SETSTATE:
      model->pushed = wParam != 0;
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_KEYDOWN:
      // Space presses the focused button, as a tap does.
      if (wParam == VK_SPACE &&
          (static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & BS_TYPEMASK) != BS_GROUPBOX) {
        ButtonClick(window);
      }
      return 0;
    case BM_CLICK:
      // A program's click acts as a tap, but a disabled button takes none.
      if (IsWindowEnabled(window)) ButtonClick(window);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
