// The program's resources: dialog templates, the menu bar and its menu,
// strings and icons, all held as data in this library.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// Registers every resource with the platform's resource lookup, so that
// FindResourceW, LoadIconW and the dialog functions find them. Front ends
// call it once at start and test fixtures after each reset; a second call
// keeps the objects already registered, so pointers to them stay valid.
void RegisterAppResources(plat::HINSTANCE instance);

}  // namespace lct
