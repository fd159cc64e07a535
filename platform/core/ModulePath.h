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
#include <string_view>

namespace plat {

void SetModuleFileNameOverride(std::u16string devicePath);

// An installed program keeps its data in the user's data folder instead of
// beside its file. A program counts as installed when no file named
// `buildTreeMarker` lies beside its file (the build puts one there, an
// install never copies it); then GetModuleFileNameW reports its file name in
// UserDataFolder(dataName), which is made when missing. Returns whether the
// program counts as installed; the path is left alone when the folder cannot
// be made or lies outside the device root. `hostProgramPath` empty means the
// running program's own file.
bool UseUserDataFolderWhenInstalled(std::string_view dataName, std::string_view buildTreeMarker,
                                    std::string_view hostProgramPath = {});

}  // namespace plat
