// The walk of a folder tree that finds module folders.
#include <set>
#include <string_view>

#include "app/base/Progress.h"
#include "library/Discovery.h"
#include "library/Limits.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/FolderKind.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

constexpr const char16_t* kScanText = u"Looking for books";
constexpr const char16_t* kAllEntries = u"\\*.*";
constexpr std::size_t kSeparatorUnits = 1;
// Folder paths and patterns are built in buffers of this size.
constexpr std::size_t kMaxPathUnits = kTextUnits - 1;

bool gScanBusy = false;

// Clears the scan-busy flag on every way out of ScanProgramFolder.
class ScanBusyGuard {
 public:
  ScanBusyGuard() { gScanBusy = true; }
  ScanBusyGuard(const ScanBusyGuard&) = delete;
  ScanBusyGuard& operator=(const ScanBusyGuard&) = delete;
  ~ScanBusyGuard() { gScanBusy = false; }
};

bool IsDotEntry(const char16_t* name) {
  return std::u16string_view(name) == u"." || std::u16string_view(name) == u"..";
}

// What one scan carries from folder to folder. Each folder (by device and
// inode) is walked once, by the first path that reaches it in the scan's
// order: a loop through a link ends there, and links that rejoin (a and b
// both naming the next folder, level after level) list a module once
// instead of once per path, which would be exponential in the levels.
struct ScanState {
  std::set<plat::FolderId> walked;
  plat::FolderKinds kinds;
};

int ScanBelow(const char16_t* folder, ScanState& scan) {
  const std::size_t folderUnits = plat::WideTextLength(folder);
  if (folderUnits + plat::WideTextLength(kAllEntries) > kMaxPathUnits) return 0;
  char16_t pattern[kTextUnits] = {};
  plat::wsprintfW(pattern, u"%s\\*.*", folder);

  plat::WIN32_FIND_DATAW entry;
  // Only folders are walked: the other entries are not looked at.
  plat::UniqueFind find(plat::FindFirstFileExW(pattern, plat::FindExInfoBasic, &entry,
                                               plat::FindExSearchLimitToDirectories, nullptr, 0));
  if (!find) return 0;
  SetProgressText(kScanText);

  int count = 0;
  do {
    if ((entry.dwFileAttributes & plat::FILE_ATTRIBUTE_DIRECTORY) == 0) continue;
    if (IsDotEntry(entry.cFileName)) continue;
    // A path that does not fit its buffer is skipped with all below it.
    if (folderUnits + kSeparatorUnits + plat::WideTextLength(entry.cFileName) > kMaxPathUnits) continue;
    char16_t subfolder[kTextUnits] = {};
    plat::wsprintfW(subfolder, u"%s\\%s", folder, entry.cFileName);

    plat::FolderId id;
    if (!plat::GetFoundEntryId(find.get(), &id) || !scan.walked.insert(id).second) continue;
    if (scan.kinds.IsVirtualOrRemote(subfolder, id)) continue;
    if (ReadModuleHeader(subfolder)) ++count;
    count += ScanBelow(subfolder, scan);
  } while (plat::FindNextFileW(find.get(), &entry));
  return count;
}

}  // namespace

int ScanProgramFolder() {
  if (gScanBusy) return 0;
  const ScanBusyGuard busy;

  char16_t folder[kTextUnits] = {};
  const plat::DWORD units = plat::GetModuleFileNameW(nullptr, folder, kTextUnits);
  // A path cut to fit the buffer would name another folder.
  if (units == 0 || units >= kTextUnits) return 0;
  const std::size_t separator = std::u16string_view(folder).rfind(u'\\');
  folder[separator == std::u16string_view::npos ? 0 : separator] = u'\0';
  return ScanFolder(folder);
}

int ScanFolder(const char16_t* folder) {
  if (folder == nullptr) return 0;
  ScanState scan;
  if (scan.kinds.IsVirtualOrRemote(folder)) return 0;
  plat::FolderId start;
  if (plat::GetFolderId(folder, &start)) scan.walked.insert(start);
  return ScanBelow(folder, scan);
}

bool IsScanBusy() { return gScanBusy; }

void ResetDiscovery() { gScanBusy = false; }

}  // namespace lct
