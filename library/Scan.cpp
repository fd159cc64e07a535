#include "library/Scan.h"

#include <set>
#include <string_view>

#include "library/Limits.h"
#include "library/PathJoin.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/FolderKind.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

constexpr const char16_t* kScanText = u"Looking for books";
constexpr const char16_t* kAllEntries = u"*.*";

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

int ScanBelow(const char16_t* folder, ScanState& scan, ScanSink& sink) {
  char16_t pattern[kTextUnits] = {};
  if (!JoinPath(pattern, folder, kAllEntries)) return 0;

  plat::WIN32_FIND_DATAW entry;
  // Only folders are walked: the other entries are not looked at.
  plat::UniqueFind find(plat::FindFirstFileExW(pattern, plat::FindExInfoBasic, &entry,
                                               plat::FindExSearchLimitToDirectories, nullptr, 0));
  if (!find) return 0;
  sink.ShowText(kScanText);

  int count = 0;
  do {
    if ((entry.dwFileAttributes & plat::FILE_ATTRIBUTE_DIRECTORY) == 0) continue;
    if (IsDotEntry(entry.cFileName)) continue;
    // A path that does not fit its buffer is skipped with all below it.
    char16_t subfolder[kTextUnits] = {};
    if (!JoinPath(subfolder, folder, entry.cFileName)) continue;

    plat::FolderId id;
    if (!plat::GetFoundEntryId(find.get(), &id) || !scan.walked.insert(id).second) continue;
    if (scan.kinds.IsVirtualOrRemote(subfolder, id)) continue;
    {
      ModuleHeader header;  // off the stack before the walk goes deeper
      if (ReadModuleHeader(subfolder, header)) {
        if (header.name[0] != u'\0') sink.ModuleFound(subfolder, header);
        ++count;
      }
    }
    count += ScanBelow(subfolder, scan, sink);
  } while (plat::FindNextFileW(find.get(), &entry));
  return count;
}

}  // namespace

int ScanFolder(const char16_t* folder, ScanSink& sink) {
  if (folder == nullptr) return 0;
  ScanState scan;
  if (scan.kinds.IsVirtualOrRemote(folder)) return 0;
  plat::FolderId start;
  if (plat::GetFolderId(folder, &start)) scan.walked.insert(start);
  return ScanBelow(folder, scan, sink);
}

}  // namespace lct
