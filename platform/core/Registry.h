// The registry: a tree of keys below HKEY_CURRENT_USER holding named values,
// kept from one run to the next in a small text file.
//
// The file is <dir>/registry.txt, <dir> being LECTARIA_CONFIG_DIR when set,
// else $XDG_CONFIG_HOME/lectaria, else ~/.config/lectaria; when it is a
// symbolic link, the file the link names. It is read at the first call.
// Values are set in memory; the file is replaced whole, atomically, once
// for all the changes since the last save: when the last open key is
// closed, at RegFlushKey, at exit, and when a key is created (a new key is
// saved at once, and refused with ERROR_CANTWRITE when it cannot be). So a
// save of many values costs one replace, and a crash leaves the old or the
// new content, never a mix. A value that could not be saved stays in memory
// and is tried again at the next save. The store always holds
// HKEY_CURRENT_USER\SOFTWARE.
//
// Key and value names compare ignoring letter case. Access rights are
// accepted and not enforced: the store has one user. Results are error codes:
// ERROR_SUCCESS, ERROR_FILE_NOT_FOUND for a missing key or value,
// ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER, ERROR_MORE_DATA for a query
// buffer too small, ERROR_CANTWRITE when a save could not replace the file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Types.h"

namespace plat {

struct SECURITY_ATTRIBUTES;

using REGSAM = DWORD;

inline const HKEY HKEY_CURRENT_USER =
    reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

// Limits of the store; longer names and larger values are refused with
// ERROR_INVALID_PARAMETER.
inline constexpr std::size_t kMaxRegistryKeyNameLength = 255;
inline constexpr std::size_t kMaxRegistryValueNameLength = 16383;
inline constexpr std::size_t kMaxRegistryValueSize = 1u << 20;

// A null or empty subKey opens a new handle to `key` itself. subKey may name
// several levels ("SOFTWARE\\LCT"); an empty level is refused.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, HKEY* result);

// Opens subKey, creating every missing level. Key names hold no control
// characters (they stand unquoted in the file). Only non-volatile keys.
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options,
                     REGSAM desired, SECURITY_ATTRIBUTES* security, HKEY* result,
                     DWORD* disposition);

// A null or empty name is the key's default value. The data are kept exactly
// as given, whatever the type.
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataSize);

// With no data buffer only the type and size are given. A buffer smaller than
// the value gets nothing; the size then says what is needed.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize);

// Saves the whole store now if it holds unsaved changes.
LONG RegFlushKey(HKEY key);

// Closing the last open key saves the store as RegFlushKey does; the key is
// closed whatever the save's result.
LONG RegCloseKey(HKEY key);

// Layer extension: closes the key it holds when it ends.
class ScopedKey {
 public:
  ScopedKey() = default;
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;
  ~ScopedKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The host path of the store's file as the environment names it now.
std::string RegistryFilePath();

// Layer extension: from now on the store starts empty and lives in memory
// only; no file is read or written. For a run that must leave the user's
// store alone.
void UseRegistryInMemory();

// Drops the in-memory store, unsaved changes included (as a killed process
// would), and every open key, so the next call reads the file again (from
// the folder the environment then names), as a new process would.
void ResetRegistryForTesting();

}  // namespace plat
