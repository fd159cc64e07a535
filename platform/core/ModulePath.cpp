/*
 * Decides which device path the program reports as its own file. One process-wide override string,
 * when not empty, wins; otherwise each query reads the host path again and converts it.
 * UseUserDataFolderWhenInstalled works only by setting that override, so it must run before any
 * GetModuleFileNameW call meant to see the data folder.
 */
#include "platform/core/ModulePath.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/UserDataFolder.h"

namespace plat {

namespace {

// Longest host path the link is read into; Linux's PATH_MAX.
constexpr std::size_t kHostPathMax = 4096;

std::u16string& Override() {
  static std::u16string path;
  return path;
}

std::optional<std::string> ProgramHostPath() {
  std::array<char, kHostPathMax> host{};
  ssize_t length = ::readlink("/proc/self/exe", host.data(), host.size());
  // readlink adds no terminator and cuts silently, so a result that fills all 4096 bytes may be
  // incomplete and counts as a failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= host.size()) return std::nullopt;
  return std::string(host.data(), static_cast<std::size_t>(length));
}

std::optional<std::u16string> ProgramDevicePath() {
  if (!Override().empty()) return Override();
  std::optional<std::string> host = ProgramHostPath();
  if (!host) return std::nullopt;
  return HostToDevicePath(*host);
}

}  // namespace

void SetModuleFileNameOverride(std::u16string devicePath) { Override() = std::move(devicePath); }

bool UseUserDataFolderWhenInstalled(std::string_view dataName, std::string_view buildTreeMarker,
                                    std::string_view hostProgramPath) {
  // Declared outside the if because hostProgramPath, a view, may point into it until the end.
  std::optional<std::string> running;
  if (hostProgramPath.empty()) {
    running = ProgramHostPath();
    if (!running) return false;
    hostProgramPath = *running;
  }
  const std::filesystem::path program(hostProgramPath);
  std::error_code error;
  if (std::filesystem::exists(program.parent_path() / buildTreeMarker, error)) return false;

  const std::string data = UserDataFolder(dataName);
  if (data.empty()) return true;
  const std::filesystem::path folder = std::filesystem::path(data).lexically_normal();
  std::filesystem::create_directories(folder, error);
  // Tests the folder itself, since create_directories also returns false when it already exists.
  if (!std::filesystem::is_directory(folder, error)) return true;
  std::optional<std::u16string> device = HostToDevicePath(folder.string());
  if (!device) return true;
  SetModuleFileNameOverride(*device + u"\\" + program.filename().u16string());
  return true;
}

// Like the classic call: a path that does not fit is cut to size - 1 units,
// terminated, and reported with the result `size` and
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE /*module*/, LPWSTR fileName, DWORD size) {
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::optional<std::u16string> path = ProgramDevicePath();
  if (!path) {
    fileName[0] = u'\0';
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  // size is at least 1 here, so size - 1 cannot wrap. With size 8 and a path of 10 units, 7 are
  // copied, the terminator goes to index 7 and the result is 8; a path of 7 units fits and returns
  // 7.
  std::size_t count = std::min<std::size_t>(path->size(), size - 1);
  std::copy_n(path->begin(), count, fileName);
  fileName[count] = u'\0';
  if (count < path->size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  SetLastError(0);
  return static_cast<DWORD>(count);
}

}  // namespace plat
