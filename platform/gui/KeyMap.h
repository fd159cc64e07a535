// FLTK's key events as the platform's key presses.
#pragma once

#include <string_view>

#include "platform/core/Types.h"

namespace plat::gui {

struct PlatformKey {
  UINT virtualKey = 0;     // 0: a key the platform has no code for
  UINT modifiers = 0;      // kKeyShift, kKeyControl, kKeyAlt
  char16_t character = 0;  // what it types, 0 for none
};

// The FLTK key code (Fl::event_key), the state bits (Fl::event_state) and
// the text the key typed, as UTF-16.
PlatformKey MapFltkKey(int key, int state, std::u16string_view text);

}  // namespace plat::gui
