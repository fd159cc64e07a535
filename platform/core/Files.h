// Files and folders of the device.
//
// Device paths use backslashes: "\Card\Texts" is the host path "/Card/Texts"
// below the device root (the host's "/" unless LECTARIA_DEVICE_ROOT or
// SetDeviceRoot says otherwise), and the empty path and "\" are the root.
// A path that does not exist with its exact letter case is looked up
// component by component ignoring case, as the handheld's file system does.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace plat {

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD FILE_SHARE_READ = 0x00000001u;
inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
inline constexpr int MAX_PATH = 260;

struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD dwOID = 0;
  WCHAR cFileName[MAX_PATH] = {};
};

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   SECURITY_ATTRIBUTES* security, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead,
              OVERLAPPED* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD moveMethod);
DWORD GetFileSize(HANDLE file, DWORD* fileSizeHigh);
BOOL CloseHandle(HANDLE object);

// Layer extension: owns a file handle and closes it at scope end. False when
// there is none or the open failed.
class UniqueFile {
 public:
  explicit UniqueFile(HANDLE file) : file_(file) {}
  UniqueFile(const UniqueFile&) = delete;
  UniqueFile& operator=(const UniqueFile&) = delete;
  ~UniqueFile() {
    if (*this) CloseHandle(file_);
  }
  HANDLE get() const { return file_; }
  explicit operator bool() const { return file_ != nullptr && file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
};

// Entries of a folder, "." and ".." included, sorted by the byte order of
// their UTF-8 names so every list is repeatable. Host names that cannot be
// device names (holding a backslash, or not valid UTF-8) are skipped.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE find);

enum FINDEX_INFO_LEVELS { FindExInfoStandard = 0, FindExInfoBasic = 1 };
enum FINDEX_SEARCH_OPS { FindExSearchNameMatch = 0, FindExSearchLimitToDirectories = 1 };

// As FindFirstFileW (both info levels fill the same data). With
// FindExSearchLimitToDirectories only folders are delivered, "." and ".."
// included: the entries that the folder's listing itself says are something
// else are left out without being looked at, which makes a walk of a tree of
// many files cheap. Filter and flags must be null and 0.
HANDLE FindFirstFileExW(LPCWSTR pattern, FINDEX_INFO_LEVELS infoLevel, LPVOID data,
                        FINDEX_SEARCH_OPS searchOp, LPVOID searchFilter, DWORD additionalFlags);

struct FolderId;

// Layer extension: the identity of the entry the enumeration delivered last
// (links followed), as GetFolderId would give it for a folder, without
// looking at the entry again. False for a bad handle and for "." and "..".
bool GetFoundEntryId(HANDLE find, FolderId* id);

// Layer extension, for tests: whether enumerations trust the entry types of
// the host's folder listings (on by default). Off, every entry is looked at,
// as on a file system whose listings carry no types.
void UseFolderEntryTypes(bool use);

// Layer extension: owns a folder enumeration and closes it at scope end.
// False when there is none or FindFirstFileW failed.
class UniqueFind {
 public:
  explicit UniqueFind(HANDLE find) : find_(find) {}
  UniqueFind(const UniqueFind&) = delete;
  UniqueFind& operator=(const UniqueFind&) = delete;
  ~UniqueFind() {
    if (*this) FindClose(find_);
  }
  HANDLE get() const { return find_; }
  explicit operator bool() const { return find_ != nullptr && find_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE find_;
};

// The program file's path as a device path; 0 on failure, else the length.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

}  // namespace plat
