// Enumeration of a folder's entries.
//
// The whole folder is read when the enumeration starts and delivered in the
// byte order of the UTF-8 names, "." and ".." first, so every list is
// repeatable whatever order the host's file system keeps.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/HandleTable.h"
#include "platform/core/NameFold.h"
#include "platform/core/PosixHandles.h"
#include "platform/core/Utf8.h"

namespace plat {

namespace {

// Seconds from 1601-01-01 (the platform's epoch) to 1970-01-01.
constexpr std::uint64_t kEpochOffsetSeconds = 11644473600ull;
constexpr std::uint64_t kTicksPerSecond = 10000000ull;
constexpr std::uint64_t kNanosecondsPerTick = 100;
constexpr int kHighShift = 32;
constexpr std::uint64_t kLowMask = 0xFFFFFFFFu;

bool gUseEntryTypes = true;

// What was known of a name when FindFirst read the folder; later changes on disk do not show.
// UTF-8 byte order differs from UTF-16 unit order for characters beyond U+FFFF, so both forms of
// the name are kept.
struct Entry {
  std::string utf8Name;  // the sort key
  std::u16string name;
  DWORD attributes = 0;
  std::uint64_t size = 0;
  FILETIME written;
  FILETIME accessed;
  FILETIME changed;
  std::optional<FolderId> id;  // none for "." and ".."
};

// The list behind a find handle. next is the index of the entry to deliver next, so the one
// delivered last is next - 1.
class FindObject final : public HandleObject {
 public:
  HandleKind Kind() const override { return HandleKind::Find; }
  std::vector<Entry> entries;
  std::size_t next = 0;
};

FILETIME ToFileTime(const struct timespec& time) {
  FILETIME result;
  // An earlier time would make the sum below negative, and the cast to unsigned would wrap it.
  if (time.tv_sec < -static_cast<std::int64_t>(kEpochOffsetSeconds)) return result;
  // Counts 100-nanosecond ticks since 1601. One second and 250 nanoseconds after the start of 1970
  // gives 116444736010000002; the odd 50 nanoseconds are cut off.
  std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec + static_cast<std::int64_t>(kEpochOffsetSeconds))) *
                            kTicksPerSecond +
                        static_cast<std::uint64_t>(time.tv_nsec) / kNanosecondsPerTick;
  result.dwLowDateTime = static_cast<DWORD>(ticks & kLowMask);
  result.dwHighDateTime = static_cast<DWORD>(ticks >> kHighShift);
  return result;
}

Entry MakeEntry(std::string utf8Name, std::u16string name, const struct stat& info) {
  Entry entry;
  entry.utf8Name = std::move(utf8Name);
  entry.name = std::move(name);
  bool folder = S_ISDIR(info.st_mode);
  entry.attributes = folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  // A host's st_size for a folder is a matter of its file system, not of content, so folders
  // report 0.
  entry.size = folder ? 0 : static_cast<std::uint64_t>(info.st_size);
  entry.written = ToFileTime(info.st_mtim);
  entry.accessed = ToFileTime(info.st_atim);
  entry.changed = ToFileTime(info.st_ctim);
  // The stat data was taken with links followed, so a link to a folder has the same id as the
  // folder itself.
  entry.id =
      FolderId{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
  return entry;
}

// Wildcards as the device knows them: "*" any run, "?" any one unit, letter
// case ignored; "*.*" matches every name, a dot or not.
bool Matches(std::u16string_view name, std::u16string_view pattern) {
  if (pattern == u"*" || pattern == u"*.*") return true;
  std::u16string text = FoldUtf16Case(name);
  std::u16string wild = FoldUtf16Case(pattern);
  // starW and starT remember the latest "*" and where its run ends in the text, so a mismatch can
  // go back to them.
  std::size_t t = 0, w = 0, starW = std::u16string::npos, starT = 0;
  while (t < text.size()) {
    if (w < wild.size() && (wild[w] == u'?' || wild[w] == text[t])) {
      ++t, ++w;
    } else if (w < wild.size() && wild[w] == u'*') {
      starW = w++, starT = t;
    } else if (starW != std::u16string::npos) {
      // Lets the last "*" swallow one more unit and tries again after it. With "*b" on "abcb", the
      // "b" at index 1 matches but text remains, so the run grows until the "b" at index 3 ends
      // both.
      w = starW + 1, t = ++starT;
    } else {
      return false;
    }
  }
  while (w < wild.size() && wild[w] == u'*') ++w;
  // The text is used up; what is left of the pattern may only be stars, which match an empty run.
  return w == wild.size();
}

void Fill(const Entry& entry, WIN32_FIND_DATAW* data) {
  *data = WIN32_FIND_DATAW{};
  data->dwFileAttributes = entry.attributes;
  // st_ctim is the time of the last status change; struct stat has no creation time to give here.
  data->ftCreationTime = entry.changed;
  data->ftLastAccessTime = entry.accessed;
  data->ftLastWriteTime = entry.written;
  data->nFileSizeHigh = static_cast<DWORD>(entry.size >> kHighShift);
  data->nFileSizeLow = static_cast<DWORD>(entry.size & kLowMask);
  // Names longer than the field were skipped when the folder was read.
  std::copy(entry.name.begin(), entry.name.end(), data->cFileName);
  data->cFileName[entry.name.size()] = u'\0';
}

HANDLE FindFirst(LPCWSTR pattern, WIN32_FIND_DATAW* data, bool foldersOnly) {
  if (!pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::u16string_view whole(pattern);
  // Splits at the last separator: "\Card\Texts\*.txt" lists "\Card\Texts" for "*.txt", and "\Card"
  // lists the root for the one name "Card". A pattern ending in a separator leaves an empty name,
  // which matches nothing.
  std::size_t cut = whole.find_last_of(u"\\/");
  std::u16string_view folder = cut == std::u16string_view::npos ? std::u16string_view() : whole.substr(0, cut);
  std::u16string_view names = cut == std::u16string_view::npos ? whole : whole.substr(cut + 1);
  std::optional<std::string> host = DeviceToHostPath(folder);
  UniqueDir dir(host ? ::opendir(host->c_str()) : nullptr);
  struct stat self {};
  if (!dir || ::fstat(::dirfd(dir.get()), &self) != 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }

  auto find = std::make_unique<FindObject>();
  for (const char* dots : {".", ".."}) {
    std::u16string name = dots[1] ? u".." : u".";
    if (Matches(name, names)) {
      // Both "." and ".." carry the data of the listed folder itself. Their id is cleared, which
      // makes GetFoundEntryId answer false for them.
      find->entries.push_back(MakeEntry(dots, name, self));
      find->entries.back().id.reset();
    }
  }
  // Between 0 and 2 dot entries are in the list by now. Sorting starts after them, since a name
  // such as "!a" would otherwise come before ".".
  std::size_t firstOther = find->entries.size();
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string_view utf8 = entry->d_name;
    if (utf8 == "." || utf8 == ".." || !IsDeviceName(utf8)) continue;
    // A link or an entry of unknown type is looked at to learn what it is.
    const int type = gUseEntryTypes ? entry->d_type : int{DT_UNKNOWN};
    // This test comes before the conversion and the stat call to save both. Links and unknown
    // types pass, as they may turn out to be folders; the S_ISDIR test below decides.
    if (foldersOnly && type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) continue;
    std::optional<std::u16string> name = Utf8ToUtf16(utf8);
    // The stat call comes last in the condition, so just the names that match cost a system call.
    struct stat info {};
    // Links are followed; a dangling one has no entry.
    if (!name || !Matches(*name, names) || ::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) != 0) continue;
    if (foldersOnly && !S_ISDIR(info.st_mode)) continue;
    find->entries.push_back(MakeEntry(std::string(utf8), std::move(*name), info));
  }
  // std::string compares its characters as unsigned bytes, so "B" (0x42) comes before "a" (0x61)
  // and names beyond ASCII come after both.
  std::sort(find->entries.begin() + static_cast<std::ptrdiff_t>(firstOther), find->entries.end(),
            [](const Entry& a, const Entry& b) { return a.utf8Name < b.utf8Name; });
  if (find->entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  Fill(find->entries.front(), data);
  // The first entry is delivered with the handle, so FindNextFileW goes on with the second.
  find->next = 1;
  SetLastError(0);
  return AddHandle(std::move(find));
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data) {
  return FindFirst(pattern, data, false);
}

HANDLE FindFirstFileExW(LPCWSTR pattern, FINDEX_INFO_LEVELS infoLevel, LPVOID data,
                        FINDEX_SEARCH_OPS searchOp, LPVOID searchFilter, DWORD additionalFlags) {
  const bool knownLevel = infoLevel == FindExInfoStandard || infoLevel == FindExInfoBasic;
  const bool knownOp =
      searchOp == FindExSearchNameMatch || searchOp == FindExSearchLimitToDirectories;
  if (!knownLevel || !knownOp || searchFilter != nullptr || additionalFlags != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  return FindFirst(pattern, static_cast<WIN32_FIND_DATAW*>(data),
                   searchOp == FindExSearchLimitToDirectories);
}

bool GetFoundEntryId(HANDLE find, FolderId* id) {
  auto* object = LookUpHandleAs<FindObject>(find, HandleKind::Find);
  if (!object || !id || object->next == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // next is at least 1 here and at most the number of entries, so the index is in range. It still
  // names the last entry after FindNextFileW has run out.
  const std::optional<FolderId>& found = object->entries[object->next - 1].id;
  if (found) *id = *found;
  return found.has_value();
}

void UseFolderEntryTypes(bool use) {
  gUseEntryTypes = use;
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data) {
  auto* object = LookUpHandleAs<FindObject>(find, HandleKind::Find);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // next is not moved here, so further calls give the same answer.
  if (object->next >= object->entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  Fill(object->entries[object->next++], data);
  return TRUE;
}

// The folder stream lives just as long as FindFirst runs; what is given up here is the list in
// memory.
BOOL FindClose(HANDLE find) {
  if (!RemoveHandle(find, HandleKind::Find)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

}  // namespace plat
