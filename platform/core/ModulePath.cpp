#include "platform/core/ModulePath.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"

namespace plat {

namespace {

// Longest host path the link is read into; Linux's PATH_MAX.
constexpr std::size_t kHostPathMax = 4096;

std::u16string& Override() {
  static std::u16string path;
  return path;
}

std::optional<std::u16string> ProgramDevicePath() {
  if (!Override().empty()) return Override();
  std::array<char, kHostPathMax> host{};
  ssize_t length = ::readlink("/proc/self/exe", host.data(), host.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= host.size()) return std::nullopt;
  return HostToDevicePath(std::string_view(host.data(), static_cast<std::size_t>(length)));
}

}  // namespace

void SetModuleFileNameOverride(std::u16string devicePath) { Override() = std::move(devicePath); }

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
