// Where the start-up scan looks for modules.
//
// Without a choice it is the folder of the program file, as the program's
// path says. A front end that is told another folder makes the program
// believe its file lies there, so the start-up itself stays unchanged.
#pragma once

#include <string>
#include <string_view>

namespace lct {

enum class StartFolderResult {
  Ok,
  Missing,        // nothing at that path
  NotAFolder,
  OutsideDevice,  // not below the device's root
};

// `hostFolder` is absolute or relative to the working folder.
StartFolderResult UseStartFolder(std::string_view hostFolder);
// The device path of a host folder, without using it: what front ends
// check a folder argument with.
StartFolderResult DeviceFolderOf(std::string_view hostFolder, std::u16string& devicePath);
// Back to the program's own folder.
void UseProgramFolder();

// The start-up scan: a folder a front end was told (UseStartFolder), else
// the working folder saved by the last run while it is still a folder
// (which stays the working folder), else the program's own folder. Returns
// the number of module folders found.
int ScanStartFolder();

// What the start-up does beside its message box when the scan finds no
// module; a front end that can tell the user more sets it (nullptr: nothing).
void SetNoModulesNotice(void (*notice)());
void NoticeNoModules();

}  // namespace lct
