#include "platform/core/RegistryFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/FaultInjection.h"
#include "platform/core/PosixHandles.h"
#include "platform/core/Registry.h"

namespace plat {
namespace {

constexpr const char* kFolderVariable = "LECTARIA_CONFIG_DIR";
constexpr const char* kFileName = "registry.txt";
constexpr const char* kAppFolder = "lectaria";
// A file this large is not ours; only its start is read.
constexpr std::size_t kMaxRegistryFileSize = 16u << 20;
constexpr std::size_t kReadChunk = 64u << 10;
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr std::size_t kPasswdBufferSize = 16u << 10;

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(kPasswdBufferSize);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return {};
}

std::string StoreFolder() {
  if (const char* dir = std::getenv(kFolderVariable); dir != nullptr && *dir != '\0') return dir;
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + '/' + kAppFolder;
  }
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return home + "/.config/" + kAppFolder;
}

bool MakeFolders(const std::string& folder) {
  struct stat st{};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
    return false;
  }
  return ::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a failure here loses nothing already
// written, so it is not reported.
void SyncFolder(const std::string& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

std::string RegistryFilePath() {
  const std::string folder = StoreFolder();
  if (folder.empty()) return {};
  return folder + '/' + kFileName;
}

std::string ReadRegistryFile(const std::string& path) {
  if (path.empty()) return {};
  // O_NONBLOCK: a FIFO put in the file's place must not hang the start.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return {};
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  std::string text;
  char chunk[kReadChunk];
  while (text.size() < kMaxRegistryFileSize) {
    const std::size_t want = std::min(sizeof chunk, kMaxRegistryFileSize - text.size());
    const ssize_t n = ::read(fd.get(), chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

LONG ReplaceRegistryFile(const std::string& path, std::string_view text) {
  constexpr LONG kCantWrite = static_cast<LONG>(ERROR_CANTWRITE);
  if (path.empty()) return kCantWrite;
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (!MakeFolders(folder)) return kCantWrite;

  // One temporary name per process, so two programs saving at once never
  // write into the same temporary file.
  const std::string temp = path + '.' + std::to_string(::getpid()) + ".tmp";
  UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                           kFileMode));
  if (!fd.valid()) return kCantWrite;
  // An injected failure stops halfway, as a full disk would, so the test
  // sees that a half-written temporary file never replaces the store.
  const bool injected = ShouldFail(FaultPoint::StoreWrite);
  const std::string_view written = injected ? text.substr(0, text.size() / 2) : text;
  const bool ok = WriteAll(fd.get(), written) && !injected && ::fsync(fd.get()) == 0;
  if (!fd.Close() || !ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return kCantWrite;
  }
  SyncFolder(folder);
  return ERROR_SUCCESS;
}

}  // namespace plat
