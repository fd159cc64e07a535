#include "tests/support/StoredValues.h"

namespace lct::test {

using namespace plat;

std::optional<DWORD> QueryDword(HKEY key, const char16_t* name) {
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return std::nullopt;
  }
  return value;
}

std::optional<DWORD> StoredDword(const char16_t* name) {
  ResetRegistryForTesting();
  std::optional<DWORD> value;
  {
    ScopedKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, KEY_ALL_ACCESS, key.out()) == ERROR_SUCCESS) {
      value = QueryDword(key.get(), name);
    }
  }
  ResetRegistryForTesting();
  return value;
}

}  // namespace lct::test
