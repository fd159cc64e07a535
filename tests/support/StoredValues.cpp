/*
 * Reads registry values back as optionals, so a missing value and one of another type look alike.
 * The stored readers share one helper that takes the query as an argument. It drops the in-memory
 * registry on both sides of the read.
 */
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

namespace {

std::optional<std::u16string> QueryText(HKEY key, const char16_t* name) {
  char16_t text[1024] = {};
  DWORD type = 0;
  // RegQueryValueExW takes the size in bytes, not in characters.
  DWORD size = sizeof text;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  return std::u16string(text);
}

// The value as a new process reads it.
template <typename Query>
auto StoredValue(const char16_t* name, Query query) -> decltype(query(HKEY{}, name)) {
  ResetRegistryForTesting();
  decltype(query(HKEY{}, name)) value;
  {
    // The inner scope closes the key before the registry it came from is reset.
    ScopedKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, KEY_ALL_ACCESS, key.out()) == ERROR_SUCCESS) {
      value = query(key.get(), name);
    }
  }
  ResetRegistryForTesting();
  return value;
}

}  // namespace

std::optional<DWORD> StoredDword(const char16_t* name) { return StoredValue(name, QueryDword); }

std::optional<std::u16string> StoredText(const char16_t* name) { return StoredValue(name, QueryText); }

}  // namespace lct::test
