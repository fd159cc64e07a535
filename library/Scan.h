// The walk of a folder tree that finds module folders.
#pragma once

#include "library/ModuleHeader.h"

namespace lct {

// What the scan reports, in the order it finds it: the progress text once
// for every folder it lists, and each module folder whose catalogue names
// the module.
class ScanSink {
 public:
  ScanSink() = default;
  ScanSink(const ScanSink&) = delete;
  ScanSink& operator=(const ScanSink&) = delete;
  virtual ~ScanSink() = default;

  virtual void ShowText(const char16_t* text) = 0;
  virtual void ModuleFound(const char16_t* folder, const ModuleHeader& header) = 0;
};

// Number of folders below the folder, at any depth, whose catalogue could be
// opened (listed or not). The folder itself is not tested. Folders on the
// kernel's virtual file systems and on network or FUSE mounts are not entered.
int ScanFolder(const char16_t* folder, ScanSink& sink);

}  // namespace lct
