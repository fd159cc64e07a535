/*
 * Maps device paths to host paths below one root folder and back. The root is a single string held
 * by Root(), read from the environment on first use and replaced by SetDeviceRoot or
 * ResetDeviceRoot; each mapping reads it afresh. Towards the host, a path is split into components
 * and tried as given, then matched folder by folder ignoring case. Towards the device, the root is
 * cut off the front and the rest is rebuilt with backslashes. GetFolderId builds on the first
 * mapping.
 */
#include "platform/core/DevicePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/NameFold.h"
#include "platform/core/PosixHandles.h"
#include "platform/core/Utf8.h"

namespace plat {

namespace {

constexpr char kRootEnvironment[] = "LECTARIA_DEVICE_ROOT";
constexpr char kHostRoot[] = "/";

// The result is absolute and has no trailing slash except for "/" itself: "/data/dev/" becomes
// "/data/dev". DeviceRest relies on that form. Links are not resolved here.
std::string NormalRoot(std::string_view hostPath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(hostPath), error);
  if (error) path = std::filesystem::path(hostPath);
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string& Root() {
  static std::string root = [] {
    const char* fromEnvironment = std::getenv(kRootEnvironment);
    return NormalRoot(fromEnvironment && *fromEnvironment ? fromEnvironment : kHostRoot);
  }();
  return root;
}

std::string Join(const std::string& folder, std::string_view name) {
  std::string path = folder;
  // The root "/" already ends in a slash, so "/" and "Card" give "/Card" and not "//Card".
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

bool Exists(const std::string& hostPath) {
  struct stat info {};
  // lstat does not follow links, so a link whose target is missing still counts as an existing
  // name.
  return ::lstat(hostPath.c_str(), &info) == 0;
}

// The entry of `folder` that equals `name` ignoring case; the first in byte
// order when several do.
std::optional<std::string> FindFolded(const std::string& folder, std::string_view foldedName) {
  UniqueDir dir(::opendir(folder.c_str()));
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::optional<std::string> folded = FoldUtf8Case(name);
    if (!folded || *folded != foldedName) continue;
    // readdir promises no order, so the smallest name is kept to make the choice repeatable: of
    // "Texts" and "TEXTS", "TEXTS" is taken.
    if (!best || name < *best) best = std::string(name);
  }
  return best;
}

// Splits a device path into its components; nullopt when one cannot be
// mapped.
std::optional<std::vector<std::string>> Components(std::u16string_view devicePath) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= devicePath.size()) {
    std::size_t end = devicePath.find_first_of(u"\\/", start);
    if (end == std::u16string_view::npos) end = devicePath.size();
    std::u16string_view part = devicePath.substr(start, end - start);
    // Leading, trailing and doubled separators give empty parts, which are dropped:
    // "\Card\\Texts\" yields Card and Texts, and "\" yields none.
    if (!part.empty()) {
      if (part == u"." || part == u"..") return std::nullopt;
      std::optional<std::string> utf8 = Utf16ToUtf8(part);
      if (!utf8) return std::nullopt;
      parts.push_back(std::move(*utf8));
    }
    start = end + 1;
  }
  return parts;
}

std::optional<std::u16string> DeviceRest(std::string_view hostPath, std::string_view root) {
  std::string_view rest;
  if (root == "/") {
    rest = hostPath;
  } else {
    if (hostPath.substr(0, root.size()) != root) return std::nullopt;
    rest = hostPath.substr(root.size());
    // The root must end at a component boundary. With the root "/data/dev", "/data/device" leaves
    // "ice" and is refused, while "/data/dev/Card" leaves "/Card" and becomes "\Card".
    if (!rest.empty() && rest.front() != '/') return std::nullopt;
  }
  std::u16string device;
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view name = rest.substr(start, end - start);
    if (!name.empty()) {
      // On the device a backslash separates components, so such a name would be read back as two.
      if (name.find('\\') != std::string_view::npos) return std::nullopt;
      std::optional<std::u16string> utf16 = Utf8ToUtf16(name);
      if (!utf16) return std::nullopt;
      device += u'\\';
      device += *utf16;
    }
    start = end + 1;
  }
  return device;
}

}  // namespace

bool SetDeviceRoot(std::string_view hostPath) {
  if (hostPath.empty()) return false;
  Root() = NormalRoot(hostPath);
  return true;
}

void ResetDeviceRoot() {
  const char* fromEnvironment = std::getenv(kRootEnvironment);
  Root() = NormalRoot(fromEnvironment && *fromEnvironment ? fromEnvironment : kHostRoot);
}

// The reference is to the live string, so it shows later changes of the root.
const std::string& GetDeviceRoot() { return Root(); }

std::optional<std::string> DeviceToHostPath(std::u16string_view devicePath) {
  std::optional<std::vector<std::string>> parts = Components(devicePath);
  if (!parts) return std::nullopt;
  std::string exact = Root();
  for (const std::string& part : *parts) exact = Join(exact, part);
  // When the whole path exists as given, no folder has to be listed. A path without components is
  // the root, returned whether or not it exists.
  if (parts->empty() || Exists(exact)) return exact;

  std::string path = Root();
  bool found = true;
  for (const std::string& part : *parts) {
    std::string candidate = Join(path, part);
    // After the first component without a match, nothing below can exist, so the rest is appended
    // unchanged. With only the folder Card present, "\card\new\a.txt" gives Card/new/a.txt below
    // the root, a path usable for creating the file.
    if (found && !Exists(candidate)) {
      std::optional<std::string> folded = FoldUtf8Case(part);
      std::optional<std::string> match = folded ? FindFolded(path, *folded) : std::nullopt;
      if (match) {
        candidate = Join(path, *match);
      } else {
        found = false;
      }
    }
    path = std::move(candidate);
  }
  return path;
}

std::optional<std::u16string> HostToDevicePath(std::string_view hostPath) {
  if (hostPath.empty() || hostPath.front() != '/') return std::nullopt;
  // Resolving ".." before the comparison keeps a path that climbs out of the root from matching
  // its prefix.
  std::string normal = std::filesystem::path(hostPath).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  if (std::optional<std::u16string> device = DeviceRest(normal, Root())) return device;
  std::error_code error;
  // A root reached through a link has a second spelling, and host paths may carry that one. This
  // needs the root to exist; otherwise there is no answer.
  std::filesystem::path resolved = std::filesystem::canonical(Root(), error);
  if (error) return std::nullopt;
  return DeviceRest(normal, resolved.string());
}

bool IsDeviceName(std::string_view hostName) {
  if (hostName.find('\\') != std::string_view::npos) return false;
  std::optional<std::u16string> utf16 = Utf8ToUtf16(hostName);
  // The length counts UTF-16 units, not bytes or characters: a character above U+FFFF takes two.
  return utf16 && utf16->size() <= static_cast<std::size_t>(MAX_PATH - 1);
}

bool GetFolderId(LPCWSTR devicePath, FolderId* id) {
  if (!devicePath || !id) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::optional<std::string> host = DeviceToHostPath(devicePath);
  struct stat info {};
  // stat follows links, so a link and the folder it names give the same identity.
  if (!host || ::stat(host->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  id->device = static_cast<std::uint64_t>(info.st_dev);
  id->inode = static_cast<std::uint64_t>(info.st_ino);
  return true;
}

}  // namespace plat
