// Finding modules below a folder and filing them under their group headers
// in SourceList, with the progress window's label telling the user.
#pragma once

#include "library/ModuleHeader.h"

namespace lct {

// Number of module folders below the program file's folder; 0 when a scan is
// already running or the program's path is unknown.
int ScanProgramFolder();
// Number of folders below the folder, at any depth, whose catalogue could be
// opened (listed or not). The folder itself is not tested. Folders on the
// kernel's virtual file systems and on network or FUSE mounts are not entered.
int ScanFolder(const char16_t* folder);
// Reads the module's header and files it in SourceList; false when its
// catalogue cannot be opened.
bool ReadModuleHeader(const char16_t* folder);

// Whether ScanProgramFolder is running (its scan-busy flag).
bool IsScanBusy();

// Clears the scan-busy flag, for test fixtures.
void ResetDiscovery();

}  // namespace lct
