// Finding modules below a folder and filing them under their group headers
// in SourceList.
#pragma once

#include "platform/core/Types.h"

namespace lct {

enum ModuleGroup : int {
  GroupUndecided = 0,
  GroupBible = 1,
  GroupOtherBooks = 2,
  GroupCommentaries = 4,
};

// Number of module folders below the program file's folder; 0 when a scan is
// already running or the program's path is unknown.
int ScanProgramFolder();
// Number of folders below the folder, at any depth, whose catalogue could be
// opened (listed or not). The folder itself is not tested. Folders on the
// kernel's virtual file systems and on network or FUSE mounts are not entered.
int ScanFolder(const char16_t* folder);
bool ReadModuleHeader(const char16_t* folder);
bool IsCommentaryPath(const char16_t* folder);
void AddSourceToGroup(const char16_t* name, const char16_t* folder, int group);

// Whether ScanProgramFolder is running (its scan-busy flag).
bool IsScanBusy();

// Clears the scan-busy flag, for test fixtures.
void ResetDiscovery();

}  // namespace lct
