/*
 * Translates one FLTK key event into a virtual key, modifier bits and a typed character. The three
 * are found independently, so a key without a virtual key code can still deliver its character,
 * and a key such as an arrow has a code but no character.
 */
#include "platform/gui/KeyMap.h"

#include <FL/Enumerations.H>

#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"

namespace plat::gui {

namespace {

constexpr int kFunctionKeys = 12;

UINT VirtualKeyOf(int key) {
  if (key >= 'a' && key <= 'z') return static_cast<UINT>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return static_cast<UINT>(key);
  // FL_F itself is no key; the function keys start at FL_F + 1, so FL_F + 5 becomes VK_F1 + 4,
  // which is F5.
  if (key > FL_F && key <= FL_F + kFunctionKeys) return VK_F1 + static_cast<UINT>(key - FL_F - 1);
  switch (key) {
    case ' ':
      return VK_SPACE;
    case FL_BackSpace:
      return VK_BACK;
    case FL_Tab:
      return VK_TAB;
    case FL_Enter:
    case FL_KP_Enter:
      return VK_RETURN;
    case FL_Escape:
      return VK_ESCAPE;
    case FL_Page_Up:
      return VK_PRIOR;
    case FL_Page_Down:
      return VK_NEXT;
    case FL_End:
      return VK_END;
    case FL_Home:
      return VK_HOME;
    case FL_Left:
      return VK_LEFT;
    case FL_Up:
      return VK_UP;
    case FL_Right:
      return VK_RIGHT;
    case FL_Down:
      return VK_DOWN;
    case FL_Delete:
      return VK_DELETE;
    case '=':
    case '+':
      return VK_OEM_PLUS;
    case '-':
      return VK_OEM_MINUS;
    case FL_KP + '+':
      return VK_ADD;
    case FL_KP + '-':
      return VK_SUBTRACT;
    default:
      return 0;
  }
}

}  // namespace

PlatformKey MapFltkKey(int key, int state, std::u16string_view text) {
  PlatformKey mapped;
  mapped.virtualKey = VirtualKeyOf(key);
  if ((state & FL_SHIFT) != 0) mapped.modifiers |= kKeyShift;
  if ((state & FL_CTRL) != 0) mapped.modifiers |= kKeyControl;
  if ((state & FL_ALT) != 0) mapped.modifiers |= kKeyAlt;
  // Keys that type a printable character pass it on; the controls' own
  // keys (Enter, Tab, Escape, Backspace) are theirs to handle.
  if (text.size() == 1 && text.front() >= u' ' && text.front() != 0x7F &&
      (mapped.modifiers & (kKeyControl | kKeyAlt)) == 0) {
    mapped.character = text.front();
  }
  return mapped;
}

}  // namespace plat::gui
