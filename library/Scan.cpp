#include "library/Scan.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// The folders on the way from the starting folder down to the one being
// walked. A folder already on it is reached again only through a link that
// loops, so it is not entered; the same folder reached by two links side by
// side is on neither's way and is walked twice.
using FolderTrail = std::vector<plat::FolderId>;

bool IsOnTrail(const FolderTrail& trail, const plat::FolderId& id) {
  return std::find(trail.begin(), trail.end(), id) != trail.end();
}

int ScanBelow(const char16_t* folder, FolderTrail& trail, ScanSink& sink) {
  char16_t pattern[kTextUnits] = {};
  if (!JoinPath(pattern, folder, kAllEntries)) return 0;

  plat::WIN32_FIND_DATAW entry;
  plat::UniqueFind find(plat::FindFirstFileW(pattern, &entry));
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
    if (!plat::GetFolderId(subfolder, &id) || IsOnTrail(trail, id)) continue;
    if (plat::IsVirtualOrRemoteFolder(subfolder)) continue;
    {
      ModuleHeader header;  // off the stack before the walk goes deeper
      if (ReadModuleHeader(subfolder, header)) {
        if (header.name[0] != u'\0') sink.ModuleFound(subfolder, header);
        ++count;
      }
    }
    trail.push_back(id);
    count += ScanBelow(subfolder, trail, sink);
    trail.pop_back();
  } while (plat::FindNextFileW(find.get(), &entry));
  return count;
}

}  // namespace

int ScanFolder(const char16_t* folder, ScanSink& sink) {
  if (folder == nullptr || plat::IsVirtualOrRemoteFolder(folder)) return 0;
  FolderTrail trail;
  plat::FolderId start;
  if (plat::GetFolderId(folder, &start)) trail.push_back(start);
  return ScanBelow(folder, trail, sink);
}

}  // namespace lct
