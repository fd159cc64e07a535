#include "platform/core/RegistryFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/FaultInjection.h"
#include "platform/core/PosixHandles.h"
#include "platform/core/Registry.h"
#include "platform/core/UserDataFolder.h"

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
// Links followed from the store's path to its file, as the kernel allows.
constexpr int kMaxLinkDepth = 40;
constexpr std::size_t kMaxLinkLength = 4096;
// Random bytes in a temporary name, and tries before giving up on names
// that are taken.
constexpr std::size_t kTempRandomBytes = 8;
constexpr int kTempNameAttempts = 16;
constexpr std::string_view kTempSuffix = ".tmp";
constexpr mode_t kModeBits = 07777;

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
  struct stat st {};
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

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without the kernel's randomness a clock-based name still differs at each
// try, and O_EXCL settles a collision by another try.
std::string RandomHex() {
  std::uint8_t bytes[kTempRandomBytes] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr std::uint64_t kNanosecondsPerSecond = 1000000000u;
    std::uint64_t stamp = static_cast<std::uint64_t>(now.tv_sec) * kNanosecondsPerSecond +
                          static_cast<std::uint64_t>(now.tv_nsec);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(stamp >>= 5);
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xF];
  }
  return hex;
}

bool AllOf(std::string_view text, bool (*test)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f');
}

// The PID in "BASE.PID.RANDOM.tmp" or "BASE.PID.tmp", or 0.
pid_t TemporaryOwner(std::string_view entry, std::string_view base) {
  if (entry.size() <= base.size() + 1 + kTempSuffix.size() || !entry.starts_with(base) ||
      entry[base.size()] != '.' || !entry.ends_with(kTempSuffix)) {
    return 0;
  }
  std::string_view middle = entry.substr(base.size() + 1);
  middle.remove_suffix(kTempSuffix.size());
  const std::size_t dot = middle.find('.');
  const std::string_view pid = middle.substr(0, dot);
  if (!AllOf(pid, IsDigit)) return 0;
  if (dot != std::string_view::npos && !AllOf(middle.substr(dot + 1), IsHexDigit)) return 0;
  pid_t owner = 0;
  const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), owner);
  return error == std::errc() && end == pid.data() + pid.size() ? owner : 0;
}

bool ProcessRuns(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string RegistryFilePath() {
  const std::string folder = StoreFolder();
  if (folder.empty()) return {};
  return folder + '/' + kFileName;
}

std::string ResolveRegistryTarget(const std::string& path) {
  std::string target = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    char link[kMaxLinkLength];
    const ssize_t n = ::readlink(target.c_str(), link, sizeof link);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link) return target;
    const std::string next(link, static_cast<std::size_t>(n));
    target = next.front() == '/' ? next : FolderOf(target) + '/' + next;
  }
  return target;
}

void RemoveStaleRegistryTemporaries(const std::string& path) {
  if (path.empty()) return;
  const std::string base = NameOf(path);
  UniqueDir dir(::opendir(FolderOf(path).c_str()));
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir.get())) {
    const pid_t owner = TemporaryOwner(entry->d_name, base);
    if (owner > 0 && owner != ::getpid() && !ProcessRuns(owner)) stale.emplace_back(entry->d_name);
  }
  // Only names go: unlinkat never follows a link and refuses a folder.
  for (const std::string& name : stale) ::unlinkat(::dirfd(dir.get()), name.c_str(), 0);
}

std::string ReadRegistryFile(const std::string& path) {
  if (path.empty()) return {};
  // O_NONBLOCK: a FIFO put in the file's place must not hang the start.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return {};
  struct stat st {};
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
  const std::string folder = FolderOf(path);
  const std::string base = NameOf(path);
  if (!MakeFolders(folder)) return kCantWrite;
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return kCantWrite;

  // The replaced file keeps its mode; a new one is the user's alone.
  mode_t mode = kFileMode;
  if (struct stat st{};
      ::fstatat(dir.get(), base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & kModeBits;
  }

  // A fresh name each time, made only if nothing has it: nothing planted in
  // the folder (a link to a file elsewhere) is ever written through. The PID
  // in it tells a later start whether its writer still runs.
  const std::string prefix = base + '.' + std::to_string(::getpid()) + '.';
  std::string temp;
  UniqueFd fd;
  for (int attempt = 0; attempt < kTempNameAttempts && !fd.valid(); ++attempt) {
    temp = prefix + RandomHex() + std::string(kTempSuffix);
    fd = UniqueFd(::openat(dir.get(), temp.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    if (!fd.valid() && errno != EEXIST) break;
  }
  if (!fd.valid()) return kCantWrite;
  // An injected failure stops halfway, as a full disk would, so the test
  // sees that a half-written temporary file never replaces the store.
  const bool injected = ShouldFail(FaultPoint::StoreWrite);
  const std::string_view written = injected ? text.substr(0, text.size() / 2) : text;
  const bool ok = WriteAll(fd.get(), written) && !injected &&
                  (mode == kFileMode || ::fchmod(fd.get(), mode) == 0) && ::fsync(fd.get()) == 0;
  if (!fd.Close() || !ok || ::renameat(dir.get(), temp.c_str(), dir.get(), base.c_str()) != 0) {
    ::unlinkat(dir.get(), temp.c_str(), 0);
    return kCantWrite;
  }
  // Makes the rename itself durable; a failure here loses nothing already
  // written, so it is not reported.
  ::fsync(dir.get());
  return ERROR_SUCCESS;
}

}  // namespace plat
