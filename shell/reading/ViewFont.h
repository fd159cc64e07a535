// The one font that View draws with.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// No name (null or empty), a name that does not fit the 31 characters of a
// face name, or a font that cannot be made: View gets the stock system font.
// The name is in the module's code page (CP_ACP for a module that names none).
void SetViewFont(const char* faceName, plat::UINT codePage = 0);
// Deletes the stored view font (the main window's shutdown calls it).
void DeleteViewFont();

}  // namespace lct
