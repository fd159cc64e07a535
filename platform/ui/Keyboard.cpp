// Held modifiers, the dialog manager's keys, the program's key preview and
// the shortcut labels of menu commands.
#include "platform/ui/Keyboard.h"

#include <map>
#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowInternal.h"
#include "platform/ui/controls/Models.h"

namespace plat {

namespace {

// As a signed 16-bit value this is -32768, which is what makes the result negative for callers
// that test the sign.
constexpr std::int16_t kKeyDown = static_cast<std::int16_t>(0x8000);

struct KeyboardState {
  UINT held = 0;
  KeyPreview preview;
  std::map<UINT, std::u16string> shortcutLabels;
};

KeyboardState& State() {
  static KeyboardState state;
  return state;
}

DWORD StyleOf(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
}

bool IsTabStop(HWND item) {
  const DWORD style = StyleOf(item);
  return (style & WS_TABSTOP) != 0 && IsWindowVisible(item) != FALSE &&
         IsWindowEnabled(item) != FALSE;
}

bool IsPushButton(HWND item) {
  // The model is checked first because the low style bits mean a button type only on a button;
  // another class may use the same bits for something else.
  if (GetModel<ButtonModel>(item) == nullptr) return false;
  const DWORD type = StyleOf(item) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// The dialog's item that holds `window`, or none when it lies outside.
HWND ItemOf(HWND dialog, HWND window) {
  while (window != nullptr && GetParent(window) != dialog) window = GetParent(window);
  // Null when the climb ran out of parents. The dialog itself also gives null, as it is not its
  // own item, which is why IsDialogMessageW compares it separately.
  return window;
}

// Collects the tab stops in the order of ChildWindows and steps from the current one, wrapping at
// both ends. With 3 stops, forward from index 2 gives (2 + 1) % 3 = 0, and backwards from 0 gives
// 2.
void MoveFocus(HWND dialog, HWND from, bool backwards) {
  std::vector<HWND> stops;
  for (HWND child : ChildWindows(dialog)) {
    if (IsTabStop(child)) stops.push_back(child);
  }
  if (stops.empty()) return;
  // The size stands for "not among the stops". Focus that is nowhere, or on an item that is no tab
  // stop, then enters at the first stop, or at the last when going backwards.
  std::size_t at = stops.size();
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == from) at = i;
  }
  std::size_t next = 0;
  if (at == stops.size()) {
    next = backwards ? stops.size() - 1 : 0;
  } else if (backwards) {
    next = at == 0 ? stops.size() - 1 : at - 1;
  } else {
    next = (at + 1) % stops.size();
  }
  SetFocus(stops[next]);
}

// Sends the command a click would send. The dialog procedure has run by the time this returns, so
// it may already have ended the dialog.
void SendCommand(HWND dialog, WORD id, HWND from) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(from));
}

void PressDefault(HWND dialog, HWND focusItem) {
  if (focusItem != nullptr && IsPushButton(focusItem)) {
    SendCommand(dialog, static_cast<WORD>(GetDlgCtrlID(focusItem)), focusItem);
    return;
  }
  for (HWND child : ChildWindows(dialog)) {
    if (GetModel<ButtonModel>(child) != nullptr &&
        (StyleOf(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      // A disabled default button still ends the search: Enter then does nothing instead of
      // falling through to IDOK.
      if (IsWindowEnabled(child))
        SendCommand(dialog, static_cast<WORD>(GetDlgCtrlID(child)), child);
      return;
    }
  }
  HWND ok = GetDlgItem(dialog, IDOK);
  // A dialog with no IDOK item is still sent IDOK, with a null control handle; only an existing
  // but disabled one blocks it.
  if (ok != nullptr && !IsWindowEnabled(ok)) return;
  SendCommand(dialog, IDOK, ok);
}

}  // namespace

std::int16_t GetKeyState(int virtualKey) {
  const UINT held = State().held;
  const bool down = (virtualKey == static_cast<int>(VK_SHIFT) && (held & kKeyShift) != 0) ||
                    (virtualKey == static_cast<int>(VK_CONTROL) && (held & kKeyControl) != 0) ||
                    (virtualKey == static_cast<int>(VK_MENU) && (held & kKeyAlt) != 0);
  return down ? kKeyDown : 0;
}

UINT HeldModifiers() {
  return State().held;
}

// Replaces the held set rather than adding to it, and the destructor puts the former one back, so
// nested key presses unwind correctly.
ScopedModifiers::ScopedModifiers(UINT modifiers) : saved_(State().held) {
  State().held = modifiers;
}

ScopedModifiers::~ScopedModifiers() {
  State().held = saved_;
}

BOOL IsDialogMessageW(HWND dialog, MSG* message) {
  if (message == nullptr || !IsWindow(dialog)) return FALSE;
  if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) return FALSE;
  const HWND focusItem = ItemOf(dialog, GetFocus());
  // Keys for windows outside this dialog are left to the caller.
  if (message->hwnd != dialog && ItemOf(dialog, message->hwnd) == nullptr) return FALSE;
  if (focusItem != nullptr) {
    // The control is asked with the key and the full message, so it can answer differently for
    // each key. This has to precede the switch, or an open list would lose its Enter and Escape.
    const LRESULT wants =
        SendMessageW(focusItem, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message));
    if ((wants & DLGC_WANTALLKEYS) != 0) return FALSE;
  }
  const UINT held = HeldModifiers();
  // Shift alone passes, as Shift+Tab needs it; combinations with Ctrl or Alt are not the dialog
  // manager's.
  if ((held & (kKeyControl | kKeyAlt)) != 0) return FALSE;
  switch (message->wParam) {
    case VK_TAB:
      MoveFocus(dialog, focusItem, (held & kKeyShift) != 0);
      return TRUE;
    case VK_RETURN:
      PressDefault(dialog, focusItem);
      return TRUE;
    case VK_ESCAPE: {
      WORD command = 0;
      HWND cancel = nullptr;
      // Escape counts as taken even when there is no command to send, so it does not go on to the
      // focused control.
      if (detail::DialogCloseCommand(dialog, command, cancel)) SendCommand(dialog, command, cancel);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void SetKeyPreview(KeyPreview preview) {
  State().preview = std::move(preview);
}

bool PreviewKey(UINT virtualKey, UINT modifiers) {
  // A copy: the preview may replace itself.
  const KeyPreview preview = State().preview;
  // An unset preview tests false and is not called; calling an empty std::function would throw.
  return preview && preview(virtualKey, modifiers);
}

void SetMenuShortcutLabel(UINT commandId, std::u16string_view label) {
  // An empty label removes the entry, so MenuShortcutLabel gives the same empty string as for a
  // command that never had one.
  if (label.empty()) {
    State().shortcutLabels.erase(commandId);
  } else {
    State().shortcutLabels[commandId] = std::u16string(label);
  }
}

std::u16string MenuShortcutLabel(UINT commandId) {
  const auto& labels = State().shortcutLabels;
  const auto found = labels.find(commandId);
  return found == labels.end() ? std::u16string() : found->second;
}

namespace detail {

// Also drops the program's preview and labels. A ScopedModifiers still alive at this point writes
// its saved modifiers back when it ends.
void ResetKeyboard() {
  State() = KeyboardState{};
}

}  // namespace detail

}  // namespace plat
