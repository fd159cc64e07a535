// The program file's own path, as GetModuleFileNameW reports it.
//
// By default it is the host's /proc/self/exe seen as a device path (below
// the device root; a program outside the root has no device path and
// GetModuleFileNameW fails). Tests and front ends that keep modules
// elsewhere set the device path the program should believe it has, e.g.
// u"\\Program Files\\Lectaria\\lectaria.exe", whose folder the start-up scan
// then walks; an empty path restores the default.
#pragma once

#include <string>

namespace plat {

void SetModuleFileNameOverride(std::u16string devicePath);

}  // namespace plat
