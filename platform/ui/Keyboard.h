// The keyboard: which modifiers are held, the dialog manager's keys, and a
// program's own keys beside the controls' (a desktop's shortcuts).
//
// A key press reaches the layer through PressKey (SimInput.h). Inside a
// modal dialog's loop the dialog manager takes Tab, Shift+Tab, Enter and
// Escape first; elsewhere the program's key preview sees the key first.
// What is left goes to the window with the focus as WM_KEYDOWN (or
// WM_SYSKEYDOWN with Alt) and, for a key that types, WM_CHAR.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "platform/ui/Window.h"

namespace plat {

// Modifier bits of a key press.
inline constexpr UINT kKeyShift = 0x1;
inline constexpr UINT kKeyControl = 0x2;
inline constexpr UINT kKeyAlt = 0x4;

// The classic query: the high bit (a negative result) while VK_SHIFT,
// VK_CONTROL or VK_MENU is held in the key press being delivered.
std::int16_t GetKeyState(int virtualKey);
// The modifiers held in the key press being delivered, as kKey... bits.
UINT HeldModifiers();

// Holds the modifiers of one key press while it is delivered.
class ScopedModifiers {
 public:
  explicit ScopedModifiers(UINT modifiers);
  ~ScopedModifiers();
  ScopedModifiers(const ScopedModifiers&) = delete;
  ScopedModifiers& operator=(const ScopedModifiers&) = delete;

 private:
  UINT saved_;
};

// The dialog manager: Tab and Shift+Tab move the focus among the dialog's
// shown, enabled WS_TABSTOP items; Enter sends the command of the focused
// push button, else of the BS_DEFPUSHBUTTON item, else IDOK; Escape sends
// what closing the dialog sends (IDCANCEL, or IDOK for a dialog whose only
// way out is its caption's OK button; nothing while Cancel is disabled).
// A control that answers WM_GETDLGCODE with DLGC_WANTALLKEYS (an open
// drop-down list) keeps the key. TRUE when the key was taken here.
BOOL IsDialogMessageW(HWND dialog, MSG* message);

// Layer extension: the program's own keys, asked before the focused
// control outside modal loops; true takes the key.
using KeyPreview = std::function<bool(UINT virtualKey, UINT modifiers)>;
void SetKeyPreview(KeyPreview preview);
bool PreviewKey(UINT virtualKey, UINT modifiers);

// Layer extension: the shortcut a menu command answers to, drawn by a back
// end beside the command's menu label (which stays as it is).
void SetMenuShortcutLabel(UINT commandId, std::u16string_view label);
std::u16string MenuShortcutLabel(UINT commandId);

namespace detail {
void ResetKeyboard();
}  // namespace detail

}  // namespace plat
