// The saved values beside the four of the handheld, over the registry.
#include <array>

#include "library/Limits.h"
#include "shell/state/SavedState.h"

namespace lct {

namespace {

using namespace plat;

// SaveAdditions and LoadAdditions share these names; under a changed name, values already stored
// would read as missing.
constexpr const char16_t* kSourcePath = u"sourcepath";
constexpr const char16_t* kFolder = u"folder";
constexpr const char16_t* kWholeWords = u"wholewords";
constexpr const char16_t* kYoAsYe = u"yoasye";

void SetText(HKEY key, const char16_t* name, const std::u16string& text) {
  // REG_SZ sizes count bytes and include the terminator: 5 characters make (5 + 1) * 2 = 12.
  const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
}

void SetNumber(HKEY key, const char16_t* name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// A REG_SZ of at most a device path, terminated; none for anything else.
std::optional<std::u16string> QueryText(HKEY key, const char16_t* name) {
  std::array<char16_t, kTextUnits> text{};
  DWORD type = REG_NONE;
  // In bytes, the room on entry; a longer value makes the query fail and so reads as none.
  auto size = static_cast<DWORD>(text.size() * sizeof(char16_t));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  // A stored REG_SZ may lack its terminator. The zeroed array ends a shorter text, this line one
  // that fills the buffer.
  text.back() = u'\0';
  return std::u16string(text.data());
}

DWORD QueryNumber(HKEY key, const char16_t* name) {
  DWORD value = 0;
  DWORD type = REG_NONE;
  DWORD size = sizeof value;
  // A missing value, another type or another size all read as 0, which is the option switched off.
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return 0;
  }
  return value;
}

}  // namespace

LONG SaveAdditions(const SavedAdditions& additions) {
  ScopedKey software;
  ScopedKey program;
  if (const LONG rc = OpenStateKey(software, program); rc != ERROR_SUCCESS) return rc;
  // No path is stored as an empty text and so reads back as an empty path, not as none.
  SetText(program.get(), kSourcePath, additions.sourcePath.value_or(u""));
  SetText(program.get(), kFolder, additions.folder);
  SetNumber(program.get(), kWholeWords, additions.wholeWords);
  SetNumber(program.get(), kYoAsYe, additions.yoAsYe);
  return ERROR_SUCCESS;
}

SavedAdditions LoadAdditions() {
  SavedAdditions additions;
  ScopedKey software;
  ScopedKey program;
  if (OpenStateKey(software, program) != ERROR_SUCCESS) return additions;
  // Kept optional, since SourceToRestore trusts the saved index alone when there is no path, but
  // not when the path is empty.
  additions.sourcePath = QueryText(program.get(), kSourcePath);
  additions.folder = QueryText(program.get(), kFolder).value_or(u"");
  additions.wholeWords = QueryNumber(program.get(), kWholeWords);
  additions.yoAsYe = QueryNumber(program.get(), kYoAsYe);
  return additions;
}

}  // namespace lct
