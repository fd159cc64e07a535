/*
 * Scans folders for modules and files those found in SourceList. ScanProgramFolder derives the
 * start folder from the program's path and hands it to ScanFolder, whose sink passes label text to
 * the progress window and headers to AddSourceToGroup. Only ScanProgramFolder checks and sets the
 * busy flag; a direct ScanFolder call does neither.
 */
#include "shell/library/Discovery.h"

#include <string_view>

#include "library/Limits.h"
#include "library/RecordResets.h"
#include "library/Scan.h"
#include "platform/core/Files.h"
#include "shell/BusyScope.h"
#include "shell/Progress.h"
#include "shell/library/ListOperations.h"

namespace lct {

namespace {

bool gScanBusy = false;

[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetDiscovery);

// The scan's text in the progress window's label, its modules in SourceList.
class SourceListScan final : public ScanSink {
 public:
  void ShowText(const char16_t* text) override { SetProgressText(text); }
  void ModuleFound(const char16_t* folder, const ModuleHeader& header) override {
    AddSourceToGroup(header.name, folder, header.group);
  }
};

}  // namespace

int ScanProgramFolder() {
  if (gScanBusy) return 0;
  const BusyScope busy(gScanBusy);

  char16_t folder[kTextUnits] = {};
  const plat::DWORD units = plat::GetModuleFileNameW(nullptr, folder, kTextUnits);
  // A path cut to fit the buffer would name another folder.
  if (units == 0 || units >= kTextUnits) return 0;
  const std::size_t separator = std::u16string_view(folder).rfind(u'\\');
  // Cuts at the last backslash, dropping the file name; a path without one becomes empty.
  folder[separator == std::u16string_view::npos ? 0 : separator] = u'\0';
  return ScanFolder(folder);
}

int ScanFolder(const char16_t* folder) {
  SourceListScan sink;
  return ScanFolder(folder, sink);
}

bool ReadModuleHeader(const char16_t* folder) {
  ModuleHeader header;
  if (!ReadModuleHeader(folder, header)) return false;
  // A module with an empty name is not listed, yet the result is still true.
  if (header.name[0] != u'\0') AddSourceToGroup(header.name, folder, header.group);
  return true;
}

bool IsScanBusy() {
  return gScanBusy;
}

void ResetDiscovery() {
  gScanBusy = false;
}

}  // namespace lct
