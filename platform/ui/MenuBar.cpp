// The shell's menu bar, made from a menu bar description and a menu.
#include <memory>

#include "platform/ui/Shell.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

// A one-shot switch: FailNextMenuBarCreation sets it, and the next SHCreateMenuBar with a non-null
// info uses it up.
bool gFailNextMenuBar = false;

// Looks through the bar's own buttons, then through the items of each popup. Separators are
// skipped so that whatever id they carry cannot match a command.
bool HasCommand(const MenuBarModel& model, UINT id) {
  for (const MenuBarButton& button : model.buttons) {
    if (button.commandId == id) return true;
  }
  for (const PopupMenuTemplate& popup : model.menu.popups) {
    for (const MenuItemTemplate& item : popup.items) {
      if (!item.separator && item.id == id) return true;
    }
  }
  return false;
}

}  // namespace

namespace detail {

LRESULT MenuBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

void ResetMenuBars() { gFailNextMenuBar = false; }

}  // namespace detail

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  if (info == nullptr) return FALSE;
  // Cleared before any check, so each later failure leaves the caller with no stale handle.
  info->hwndMB = nullptr;
  if (gFailNextMenuBar) {
    gFailNextMenuBar = false;
    return FALSE;
  }
  if (!IsWindow(info->hwndParent)) return FALSE;
  // Both descriptions are looked up before the window is made, so a missing one leaves nothing to
  // destroy.
  const MenuBarTemplate* description = FindMenuBarTemplate(static_cast<int>(info->nToolBarId));
  if (description == nullptr) return FALSE;
  const MenuTemplate* menu = FindMenuTemplate(description->menuId);
  if (menu == nullptr) return FALSE;

  auto model = std::make_unique<MenuBarModel>();
  // The bar gets its own copy of the menu, separate from the template.
  model->menu = *menu;
  for (const MenuBarButtonTemplate& source : description->buttons) {
    MenuBarButton button;
    button.commandId = source.commandId;
    // A missing string leaves the label as it was, but the button is still added and keeps its
    // place.
    if (const std::u16string* label = FindStringResource(source.stringId)) button.label = *label;
    button.submenuIndex = source.submenuIndex;
    button.state = source.state;
    button.style = source.style;
    model->buttons.push_back(std::move(button));
  }

  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int top = GetSystemMetrics(SM_CYSCREEN) - detail::kMenuBarHeight;
  // The bar spans the bottom edge of the screen. As a popup window it has the given parent as its
  // owner, which is where ChooseMenuCommand later finds the receiver of its commands.
  HWND bar = CreateWindowExW(0, detail::kMenuBarClassName, u"", WS_POPUP | WS_VISIBLE, 0, top, width,
                             detail::kMenuBarHeight, info->hwndParent, nullptr, info->hInstRes, nullptr);
  if (bar == nullptr) return FALSE;
  // The model is attached only once the window exists, so messages sent during creation find none.
  SetWindowModel(bar, std::move(model));
  info->hwndMB = bar;
  return TRUE;
}

// A disabled or hidden menu bar, or one whose window is disabled (a modal
// dialog runs over it), takes no taps.
bool ChooseMenuCommand(HWND menuBar, UINT id) {
  auto* model = GetModel<MenuBarModel>(menuBar);
  // Ids the bar does not offer are refused here, so the owner receives only commands from its own
  // menu bar.
  if (model == nullptr || !HasCommand(*model, id)) return false;
  HWND owner = GetWindow(menuBar, GW_OWNER);
  if (!IsWindow(owner) || !IsWindowEnabled(owner) || !IsWindowEnabled(menuBar) || !IsWindowVisible(menuBar)) {
    return false;
  }
  // Done before the send, because the owner's handler runs inside it and may destroy the bar
  // together with this model.
  model->openSubmenu = -1;
  // A zero high word and a zero lParam mark a menu command, unlike a control's notification, which
  // carries its window handle.
  SendMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
  return true;
}

void FailNextMenuBarCreation() { gFailNextMenuBar = true; }

}  // namespace plat
