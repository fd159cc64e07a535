// SaveState and LoadState over the registry.
#include "shell/state/SavedState.h"

#include <array>

#include "platform/core/Registry.h"

namespace lct {

namespace {

using namespace plat;

constexpr const char16_t* kSoftwareKey = u"SOFTWARE";
constexpr const char16_t* kProgramKey = u"LCT";
// Written and read in this order.
constexpr std::array<const char16_t*, 4> kValueNames = {u"source", u"book", u"chapter",
                                                        u"searchmode"};
constexpr DWORD kValueSize = sizeof(DWORD);

}  // namespace

// "SOFTWARE" is only opened; "LCT" is created when it cannot be opened. The
// caller declares `software` before `program`, so the keys close in the
// reverse order: "LCT" first.
LONG OpenStateKey(ScopedKey& software, ScopedKey& program) {
  const LONG opened =
      RegOpenKeyExW(HKEY_CURRENT_USER, kSoftwareKey, 0, KEY_ALL_ACCESS, software.out());
  if (opened != ERROR_SUCCESS) return opened;
  if (RegOpenKeyExW(software.get(), kProgramKey, 0, KEY_ALL_ACCESS, program.out()) ==
      ERROR_SUCCESS) {
    return ERROR_SUCCESS;
  }
  DWORD disposition = 0;  // not used
  return RegCreateKeyExW(software.get(), kProgramKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, nullptr, program.out(), &disposition);
}

LONG SaveState(DWORD source, DWORD book, DWORD chapter, DWORD searchMode) {
  ScopedKey software;
  ScopedKey program;
  if (const LONG rc = OpenStateKey(software, program); rc != ERROR_SUCCESS) return rc;
  const std::array<DWORD, kValueNames.size()> values = {source, book, chapter, searchMode};
  for (std::size_t i = 0; i < kValueNames.size(); ++i) {
    RegSetValueExW(program.get(), kValueNames[i], 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&values[i]), kValueSize);
  }
  return ERROR_SUCCESS;
}

void LoadState(DWORD* source, DWORD* book, DWORD* chapter, DWORD* searchMode) {
  ScopedKey software;
  ScopedKey program;
  if (OpenStateKey(software, program) != ERROR_SUCCESS) return;
  const std::array<DWORD*, kValueNames.size()> slots = {source, book, chapter, searchMode};
  for (std::size_t i = 0; i < kValueNames.size(); ++i) {
    if (slots[i] == nullptr) continue;
    // Read into a copy: a value of another size or type leaves the slot as
    // the caller set it.
    DWORD value = 0;
    DWORD type = REG_NONE;
    DWORD size = kValueSize;
    if (RegQueryValueExW(program.get(), kValueNames[i], nullptr, &type,
                         reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
        size == kValueSize) {
      *slots[i] = value;
    }
  }
}

}  // namespace lct
