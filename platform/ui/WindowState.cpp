// Visibility, enabled state, z-order, focus, activation and geometry.
//
// The focus changes only by SetFocus and by the destruction of the window
// that holds it; hiding or disabling a window leaves it where it is.
#include <algorithm>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

// Answers the window calls that read or change a record's style bits, position, size and place in
// the z-order, plus the table-wide focus and foreground handles. A change is written to the record
// or the table before any message goes out, so a handler that asks back sees the new state. Such a
// message may destroy the window or move the focus, so what follows it works from locals and
// handles or checks the shared state again. Repaints are only requested here, through
// RequestRepaint.
constexpr int kSmallIconSize = 16;
constexpr int kIconSize = 32;
constexpr WPARAM kSizeRestored = 0;
// The shell's flag on a handle given to SetForegroundWindow.
constexpr std::uintptr_t kBringOwnedFlag = 1;

// Follows the chain of owners upward, so a dialog owned by another dialog counts as owned by the
// first one's owner too. A window does not count as its own owner.
bool IsOwnedBy(HWND window, HWND owner) {
  for (detail::WindowRecord* record = detail::Find(window); record != nullptr;
       record = detail::Find(record->owner)) {
    if (record->owner == owner) return true;
  }
  return false;
}

// A top-level window comes to the top with the windows it owns above it,
// so a dialog never ends up behind its owner.
void RaiseTopLevel(HWND window) {
  // The list runs topmost first. With A, D, B, W and D owned by W, raising W collects D, then W,
  // and leaves D, W, A, B. Owned windows keep their order among themselves, and raising D alone
  // does not bring W along.
  std::vector<HWND>& list = detail::Windows().topLevel;
  std::vector<HWND> group;
  for (HWND each : list) {
    if (each != window && IsOwnedBy(each, window)) group.push_back(each);
  }
  group.push_back(window);
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](HWND each) { return std::find(group.begin(), group.end(), each) != group.end(); }),
             list.end());
  list.insert(list.begin(), group.begin(), group.end());
}

// Child positions are relative to the parent, so the offsets add up along the chain: a child at
// (10, 20) in a top-level window at (5, 30) starts at (15, 50).
void ScreenOrigin(const detail::WindowRecord& record, int& x, int& y) {
  x = record.x;
  y = record.y;
  for (detail::WindowRecord* parent = detail::Find(record.parent); parent != nullptr;
       parent = detail::Find(parent->parent)) {
    x += parent->x;
    y += parent->y;
  }
}

}  // namespace

// Returns whether the window was visible before, not whether the call worked. Every command except
// SW_HIDE just shows the window, and a call that changes nothing sends no message.
BOOL ShowWindow(HWND window, int command) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  const bool wasVisible = (record->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show == wasVisible) return wasVisible ? TRUE : FALSE;
  if (show) {
    record->style |= WS_VISIBLE;
  } else {
    record->style &= ~WS_VISIBLE;
  }
  // The record pointer must not be used past the message below, whose handler may destroy the
  // window; the result comes from a local.
  CurrentBackend().WindowShown(window, show);
  SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  // A window counts as visible only if its whole parent chain is: a button with WS_VISIBLE in a
  // hidden dialog gives FALSE. Owners play no part.
  for (; record != nullptr; record = detail::Find(record->parent)) {
    if ((record->style & WS_VISIBLE) == 0) return FALSE;
  }
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  detail::RequestRepaint(*record);
  return TRUE;
}

// The rectangle is ignored and the whole window is marked. Each call counts as a further request,
// even while one is pending.
BOOL InvalidateRect(HWND window, const RECT* /*rect*/, BOOL /*erase*/) { return UpdateWindow(window); }

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL /*erase*/) {
  detail::WindowRecord* record = detail::Find(window);
  const bool pending = record != nullptr && record->paintPending;
  // The pending area is the whole window or nothing, so the rectangle comes back empty when no
  // repaint is pending or the window is dead.
  if (rect != nullptr) *rect = pending ? RECT{0, 0, record->width, record->height} : RECT{};
  return pending ? TRUE : FALSE;
}

BOOL ValidateRect(HWND window, const RECT* /*rect*/) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  record->paintPending = false;
  return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  const bool wasDisabled = (record->style & WS_DISABLED) != 0;
  // Both sides say "disabled", before and after, so equality means there is nothing to do. The
  // result is the earlier disabled state, as with ShowWindow, so FALSE is no sign of failure.
  if (wasDisabled == (enable == FALSE)) return wasDisabled ? TRUE : FALSE;
  if (enable != FALSE) {
    record->style &= ~WS_DISABLED;
  } else {
    record->style |= WS_DISABLED;
  }
  CurrentBackend().WindowChanged(window);
  SendMessageW(window, WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  // Looks at the window's own bit alone; a child of a disabled parent still counts as enabled.
  return (record->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL BringWindowToTop(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  if (record->parent == nullptr) {
    RaiseTopLevel(window);
    return TRUE;
  }
  std::vector<HWND>* siblings = detail::SiblingList(window);
  siblings->erase(std::remove(siblings->begin(), siblings->end(), window), siblings->end());
  siblings->insert(siblings->begin(), window);
  return TRUE;
}

BOOL SetForegroundWindow(HWND window) {
  // Handles keep their lowest two bits clear, so removing the flag gives back the real handle:
  // 0x100001 becomes 0x100000. Without this the lookup would find nothing.
  HWND stripped = reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) & ~kBringOwnedFlag);
  HWND top = detail::TopLevelAncestor(stripped);
  if (top == nullptr) return FALSE;
  RaiseTopLevel(top);
  detail::WindowSystem& system = detail::Windows();
  HWND old = system.foreground;
  if (old == top) return TRUE;
  system.foreground = top;
  if (detail::Find(old) != nullptr) {
    SendMessageW(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(top));
  }
  // The old window's handler may have activated another window or destroyed this one, which clears
  // the foreground; then WA_ACTIVE must not follow.
  if (detail::Windows().foreground == top) {
    SendMessageW(top, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  }
  return TRUE;
}

HWND GetForegroundWindow() { return detail::Windows().foreground; }

HWND GetActiveWindow() { return detail::Windows().foreground; }

HWND SetFocus(HWND window) {
  // A null handle is refused like a dead one, so the focus cannot be cleared this way.
  if (detail::Find(window) == nullptr) return nullptr;
  detail::WindowSystem& system = detail::Windows();
  HWND old = system.focus;
  if (old == window) return old;
  system.focus = window;
  if (detail::Find(old) != nullptr) {
    SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  }
  // The old window's handler may have moved the focus on.
  if (detail::Windows().focus == window) {
    SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
  return old;
}

HWND GetFocus() { return detail::Windows().focus; }

BOOL GetWindowRect(HWND window, RECT* rect) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || rect == nullptr) return FALSE;
  int x = 0;
  int y = 0;
  ScreenOrigin(*record, x, y);
  rect->left = x;
  rect->top = y;
  rect->right = x + record->width;
  rect->bottom = y + record->height;
  return TRUE;
}

// The client area is the whole window: the layer draws no frame.
BOOL GetClientRect(HWND window, RECT* rect) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || rect == nullptr) return FALSE;
  rect->left = 0;
  rect->top = 0;
  rect->right = record->width;
  rect->bottom = record->height;
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return FALSE;
  // Both comparisons need the old geometry, so they come before the assignments.
  const bool moved = record->x != x || record->y != y;
  const bool resized = record->width != width || record->height != height;
  record->x = x;
  record->y = y;
  record->width = width;
  record->height = height;
  // Each coordinate travels as 16 bits, so -5 arrives as 0xFFFB and a handler must sign-extend it.
  if (moved) SendMessageW(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  if (resized) {
    SendMessageW(window, WM_SIZE, kSizeRestored,
                 MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
  }
  // Passes the handle rather than the record, because a handler above may have destroyed the
  // window; the lookup then finds nothing and no repaint is logged.
  if (repaint != FALSE) detail::RequestRepaint(window);
  return TRUE;
}

int GetSystemMetrics(int index) {
  const detail::WindowSystem& system = detail::Windows();
  switch (index) {
    case SM_CXSCREEN:
      return system.screenWidth;
    case SM_CYSCREEN:
      return system.screenHeight;
    case SM_CXICON:
    case SM_CYICON:
      return kIconSize;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return kSmallIconSize;
    default:
      // An unknown index gives 0, which a caller cannot tell from a real value.
      return 0;
  }
}

}  // namespace plat
