#include "tools/import/OutputFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/PosixHandles.h"

namespace lct::importer {
namespace fs = std::filesystem;

namespace {

constexpr const char* kStagingSuffix = ".new-XXXXXX";
constexpr const char* kRetiredSuffix = ".old-XXXXXX";
constexpr mode_t kModeBits = 07777;
constexpr mode_t kFolderMode = 0777;
constexpr mode_t kFileMode = 0666;

std::string Why() {
  return std::strerror(errno);
}

// A fresh folder "PARENT/.NAME<suffix>", or empty.
fs::path MakeFreshFolder(const fs::path& target, const char* suffix) {
  std::string pattern =
      (target.parent_path() / ("." + target.filename().string() + suffix)).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

mode_t NewFolderMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kFolderMode & ~mask;
}

// The module's data on disk before its folder takes OUTDIR's place.
bool SyncFolder(const fs::path& folder) {
  const plat::UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() && ::syncfs(fd.get()) == 0;
}

}  // namespace

Result<StagedFolder> StagedFolder::Prepare(const fs::path& outFolder, bool force) {
  using R = Result<StagedFolder>;
  std::error_code ec;
  fs::path target = fs::absolute(outFolder, ec).lexically_normal();
  if (ec) return R::Fail("cannot find " + outFolder.string() + ": " + ec.message());
  if (target.filename().empty()) target = target.parent_path();
  // A link to a folder: the module goes where it points, and the link stays.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    target = fs::canonical(target, ec);
    if (ec) return R::Fail(outFolder.string() + " is a link to nothing");
  }

  mode_t mode = NewFolderMode();
  const fs::file_status status = fs::symlink_status(target, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status))
      return R::Fail(outFolder.string() + " exists and is not a folder");
    if (!force && !fs::is_empty(target, ec)) {
      return R::Fail(outFolder.string() + " is not empty (use --force to replace what it holds)");
    }
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & kModeBits;
  } else if (!fs::create_directories(target.parent_path(), ec) && ec) {
    return R::Fail("cannot create " + target.parent_path().string() + ": " + ec.message());
  }

  StagedFolder staged;
  staged.target_ = target;
  staged.staging_ = MakeFreshFolder(target, kStagingSuffix);
  if (staged.staging_.empty()) {
    return R::Fail("cannot create a folder beside " + outFolder.string() + ": " + Why());
  }
  if (::chmod(staged.staging_.c_str(), mode) != 0) {
    return R::Fail("cannot set the mode of " + staged.staging_.string() + ": " + Why());
  }
  return R::Ok(std::move(staged));
}

StagedFolder::StagedFolder(StagedFolder&& other) noexcept
    : target_(std::move(other.target_)), staging_(std::move(other.staging_)) {
  other.staging_.clear();
}

StagedFolder& StagedFolder::operator=(StagedFolder&& other) noexcept {
  if (this != &other) {
    Discard();
    target_ = std::move(other.target_);
    staging_ = std::move(other.staging_);
    other.staging_.clear();
  }
  return *this;
}

StagedFolder::~StagedFolder() {
  Discard();
}

void StagedFolder::Discard() {
  if (staging_.empty()) return;
  std::error_code ignored;
  fs::remove_all(staging_, ignored);  // links inside are removed, never followed
  staging_.clear();
}

Status StagedFolder::Commit() {
  if (!SyncFolder(staging_))
    return Status::Fail("cannot write " + staging_.string() + ": " + Why());
  // Into a place that is free or an empty folder: one rename.
  if (::rename(staging_.c_str(), target_.c_str()) == 0) {
    staging_.clear();
    return Status::Ok();
  }
  if (errno != ENOTEMPTY && errno != EEXIST) {
    return Status::Fail("cannot put the module in " + target_.string() + ": " + Why());
  }
  // Over a module: swapped in one step where the file system can, so
  // OUTDIR always holds one whole module; the old one then goes.
  if (::renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    Discard();  // the staging name now holds the old module
    return Status::Ok();
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return Status::Fail("cannot put the module in " + target_.string() + ": " + Why());
  }
  // Without the exchange: the old module steps aside, the new one takes
  // its place, and the old one comes back if it cannot.
  const fs::path retired = MakeFreshFolder(target_, kRetiredSuffix);
  if (retired.empty() || ::rename(target_.c_str(), retired.c_str()) != 0) {
    return Status::Fail("cannot move the old module in " + target_.string() + " aside: " + Why());
  }
  if (::rename(staging_.c_str(), target_.c_str()) != 0) {
    const std::string why = Why();
    ::rename(retired.c_str(), target_.c_str());
    return Status::Fail("cannot put the module in " + target_.string() + ": " + why);
  }
  staging_ = retired;
  Discard();
  return Status::Ok();
}

Status WriteFileBytes(const fs::path& path, std::string_view bytes) {
  plat::UniqueFd fd(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
  if (!fd.valid()) return Status::Fail("cannot create " + path.string() + ": " + Why());
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Status::Fail("cannot write " + path.string() + ": " + Why());
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!fd.Close()) return Status::Fail("cannot write " + path.string() + ": " + Why());
  return Status::Ok();
}

}  // namespace lct::importer
