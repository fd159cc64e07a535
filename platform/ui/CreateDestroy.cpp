// Creating and destroying windows.
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

// The answer to WM_CREATE that makes CreateWindowExW give up the window.
constexpr LRESULT kCreateFailed = -1;

// CW_USEDEFAULT for a top-level window gives the main window's place: the
// screen between the top bar and the menu bar. A child gets 0.
void ApplyDefaultPlace(bool child, int& x, int& y, int& width, int& height) {
  const detail::WindowSystem& system = detail::Windows();
  // A default x also replaces whatever y the caller passed, and a default width below does the
  // same to height. The separate tests for y and height matter only when x or width was given
  // explicitly.
  if (x == CW_USEDEFAULT) {
    x = 0;
    y = child ? 0 : detail::kTopBarHeight;
  }
  if (y == CW_USEDEFAULT) y = 0;
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : system.screenWidth;
    height = child ? 0 : system.screenHeight - detail::kTopBarHeight - detail::kMenuBarHeight;
  }
  if (height == CW_USEDEFAULT) height = 0;
}

// Destroys one window and everything that goes with it. Owned windows go
// first; then WM_DESTROY reaches the window before its children, so its
// handler can still talk to them; the record and its model go last.
bool DestroyOne(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || record->destroying) return false;
  // Set before any message goes out, so a handler that calls DestroyWindow on the same window gets
  // FALSE instead of starting a second teardown.
  record->destroying = true;

  detail::WindowSystem& system = detail::Windows();
  if (system.focus != nullptr && detail::IsAncestor(window, system.focus)) system.focus = nullptr;
  // The owner takes over the foreground; without an owner it becomes null.
  if (system.foreground == window) system.foreground = record->owner;

  // The handles are gathered first because destroying a window runs handlers, which may create or
  // destroy others while the list is being walked.
  std::vector<HWND> owned;
  for (HWND top : system.topLevel) {
    detail::WindowRecord* other = detail::Find(top);
    if (other != nullptr && other->owner == window) owned.push_back(top);
  }
  for (HWND each : owned) DestroyOne(each);

  SendMessageW(window, WM_DESTROY, 0, 0);

  // Handlers have run since the last lookup, so the old pointer is not reused. A record that is
  // already gone counts as destroyed.
  record = detail::Find(window);
  if (record == nullptr) return true;
  std::vector<HWND> children = record->children;
  for (HWND child : children) DestroyOne(child);

  record = detail::Find(window);
  if (record == nullptr) return true;
  // The handle is read while the record still exists, but the font is deleted only after the
  // children and the model are gone, since the dialog's items were given this font.
  HFONT dialogFont = record->dialog != nullptr ? record->dialog->font : nullptr;
  std::unique_ptr<WindowModel> model = detail::RemoveWindow(window);
  model.reset();
  if (dialogFont != nullptr) DeleteObject(dialogFont);
  CurrentBackend().WindowDestroyed(window);
  return true;
}

}  // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  const detail::ClassRecord* windowClass = detail::FindClass(className);
  if (windowClass == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // The checks up to here and just below run before a record exists, so a refusal needs no cleanup
  // and leaves its reason in the last error.
  const bool child = (style & WS_CHILD) != 0;
  if (parent != nullptr && detail::Find(parent) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (child && parent == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  ApplyDefaultPlace(child, x, y, width, height);

  auto record = std::make_unique<detail::WindowRecord>();
  record->className = windowClass->name;
  record->proc = windowClass->info.lpfnWndProc;
  // Rounds the extra bytes up to whole LONG_PTR slots. With 8-byte slots, 12 bytes give (12 + 7) /
  // 8 = 2 slots, and 0 bytes give none.
  record->extra.resize((static_cast<std::size_t>(windowClass->info.cbWndExtra) + sizeof(LONG_PTR) - 1) /
                       sizeof(LONG_PTR));
  record->style = style;
  record->exStyle = exStyle;
  record->text = detail::TextOf(windowName);
  record->x = x;
  record->y = y;
  record->width = width;
  record->height = height;
  record->instance = instance;
  if (child) {
    record->parent = parent;
    // For a child the menu argument carries the control id, not a menu.
    record->id = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
  } else {
    // A top-level window created with a parent is owned by that parent's
    // top-level window.
    record->owner = detail::TopLevelAncestor(parent);
  }
  // The window is registered before WM_CREATE is sent, so its procedure can already use the
  // handle, for instance as the parent of its own children.
  HWND window = detail::AddWindow(std::move(record)).handle;
  CurrentBackend().WindowCreated(window);

  // The procedure sees the resolved place and size, not CW_USEDEFAULT.
  CREATESTRUCTW create;
  create.lpCreateParams = param;
  create.hInstance = instance;
  create.hMenu = menu;
  create.hwndParent = parent;
  create.cx = width;
  create.cy = height;
  create.x = x;
  create.y = y;
  create.style = static_cast<LONG>(style);
  create.lpszName = windowName;
  create.lpszClass = className;
  create.dwExStyle = exStyle;
  if (SendMessageW(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == kCreateFailed) {
    // A refused creation goes through the normal teardown, so the window still receives WM_DESTROY
    // and the back end hears that it is gone.
    DestroyWindow(window);
    return nullptr;
  }
  detail::WindowRecord* created = detail::Find(window);
  // The procedure may have destroyed its own window during WM_CREATE and still reported success.
  if (created == nullptr || created->destroying) return nullptr;
  // Reads the style from the record rather than the argument, so a change made during WM_CREATE
  // counts.
  if ((created->style & WS_VISIBLE) != 0) CurrentBackend().WindowShown(window, true);
  return window;
}

BOOL DestroyWindow(HWND window) { return DestroyOne(window) ? TRUE : FALSE; }

BOOL IsWindow(HWND window) { return detail::Find(window) != nullptr ? TRUE : FALSE; }

}  // namespace plat
