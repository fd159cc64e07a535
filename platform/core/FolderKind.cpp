#include "platform/core/FolderKind.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/DevicePath.h"

namespace plat {

namespace {

// File system magic numbers as statfs reports them in f_type.
constexpr std::array<std::uint32_t, 20> kVirtualTypes = {
    0x00009fa0,  // proc
    0x62656572,  // sysfs
    0x00001cd1,  // devpts
    0x64626720,  // debugfs
    0x74726163,  // tracefs
    0x73636673,  // securityfs
    0x0027e0eb,  // cgroup
    0x63677270,  // cgroup2
    0x6165676c,  // pstore
    0xcafe4a11,  // bpf
    0x62656570,  // configfs
    0x42494e4d,  // binfmt_misc
    0x19800202,  // mqueue
    0xde5e81e4,  // efivarfs
    0xf97cff8c,  // selinuxfs
    0x43415d53,  // smackfs
    0x00000187,  // autofs: entering it mounts, often from the network
    0x6e736673,  // nsfs
    0x65735543,  // fusectl
    0x958458f6,  // hugetlbfs
};
// 9p is left out: it also carries the local disks of virtual machines.
constexpr std::array<std::uint32_t, 12> kRemoteTypes = {
    0x00006969,  // nfs
    0x0000517b,  // smb
    0xff534d42,  // cifs
    0xfe534d42,  // smb2
    0x73757245,  // coda
    0x5346414f,  // afs
    0x6b414653,  // kafs
    0x00c36400,  // ceph
    0x0000564c,  // ncp
    0x0bd00bd0,  // lustre
    0x20030528,  // orangefs
    0x47504653,  // gpfs
};
// Two magics are shared, and the mount table's type name tells the cases
// apart: devtmpfs (/dev) reports the magic of tmpfs, which ordinary folders
// such as /tmp also have; FUSE serves sshfs and the like, but as "fuseblk"
// it serves a local disk (an NTFS memory card, say), which may hold modules.
constexpr std::uint32_t kTmpfsType = 0x01021994;
constexpr std::uint32_t kFuseType = 0x65735546;
constexpr const char* kMountTable = "/proc/self/mountinfo";
constexpr const char* kDeviceFileSystem = "devtmpfs";
constexpr const char* kLocalFuse = "fuseblk";

template <std::size_t N>
bool Holds(const std::array<std::uint32_t, N>& types, std::uint32_t type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The answer the file system's type gives on its own; none for the two
// shared magics, where the mount's type name decides.
std::optional<bool> KindByType(std::uint32_t type) {
  if (Holds(kVirtualTypes, type) || Holds(kRemoteTypes, type)) return true;
  if (type != kTmpfsType && type != kFuseType) return false;
  return std::nullopt;
}

bool KindByMount(std::uint32_t type, const std::optional<std::string>& mountType) {
  if (type == kFuseType) return mountType != std::optional<std::string>(kLocalFuse);
  return mountType == std::optional<std::string>(kDeviceFileSystem);
}

// The file system type of the host path, or none when it cannot be reached.
std::optional<std::uint32_t> FileSystemType(const std::string& host) {
  struct statfs fileSystem {};
  if (::statfs(host.c_str(), &fileSystem) != 0) return std::nullopt;
  return static_cast<std::uint32_t>(fileSystem.f_type);
}

}  // namespace

bool IsVirtualOrRemoteFolder(LPCWSTR devicePath) {
  return FolderKinds().IsVirtualOrRemote(devicePath);
}

bool FolderKinds::IsVirtualOrRemote(LPCWSTR devicePath) {
  if (devicePath == nullptr) return false;
  const std::optional<std::string> host = DeviceToHostPath(devicePath);
  if (!host) return false;
  struct stat info {};
  if (::stat(host->c_str(), &info) == 0) {
    FolderId id;
    id.device = static_cast<std::uint64_t>(info.st_dev);
    id.inode = static_cast<std::uint64_t>(info.st_ino);
    return IsVirtualOrRemote(devicePath, id);
  }
  // Not a folder that can be looked at; its file system may still answer.
  const std::optional<std::uint32_t> type = FileSystemType(*host);
  if (!type) return false;
  return KindByType(*type).value_or(*type == kFuseType);
}

bool FolderKinds::IsVirtualOrRemote(LPCWSTR devicePath, const FolderId& id) {
  if (devicePath == nullptr) return false;
  if (const auto known = byDevice_.find(id.device); known != byDevice_.end()) return known->second;
  const std::optional<std::string> host = DeviceToHostPath(devicePath);
  const std::optional<std::uint32_t> type = host ? FileSystemType(*host) : std::nullopt;
  // A folder gone since its identity was taken: no answer to keep.
  if (!type) return false;
  const std::optional<bool> byType = KindByType(*type);
  const bool kind = byType ? *byType : KindByMount(*type, MountTypeOf(id.device));
  byDevice_.emplace(id.device, kind);
  return kind;
}

// The type name of the mount whose device is `device`, from lines such as
// "24 28 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw".
std::optional<std::string> FolderKinds::MountTypeOf(std::uint64_t device) {
  if (!mounts_) {
    mounts_.emplace();
    std::ifstream table(kMountTable);
    std::string line;
    while (std::getline(table, line)) {
      const std::size_t idStart = line.find(' ', line.find(' ') + 1);
      if (idStart == std::string::npos) continue;
      const std::size_t idEnd = line.find(' ', idStart + 1);
      const std::size_t colon = line.find(':', idStart);
      const std::size_t separator = idEnd == std::string::npos ? idEnd : line.find(" - ", idEnd);
      if (separator == std::string::npos || colon > idEnd) continue;
      unsigned major = 0;
      unsigned minor = 0;
      const auto majorEnd = std::from_chars(line.data() + idStart + 1, line.data() + colon, major);
      const auto minorEnd = std::from_chars(line.data() + colon + 1, line.data() + idEnd, minor);
      if (majorEnd.ptr != line.data() + colon || minorEnd.ptr != line.data() + idEnd) continue;
      const std::size_t typeStart = separator + 3;
      mounts_->push_back(Mount{static_cast<std::uint64_t>(makedev(major, minor)),
                               line.substr(typeStart, line.find(' ', typeStart) - typeStart)});
    }
  }
  for (const Mount& mount : *mounts_) {
    if (mount.device == device) return mount.type;
  }
  return std::nullopt;
}

}  // namespace plat
