#include "platform/core/FolderKind.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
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

// The type name of the mount whose device is `device`, from lines such as
// "24 28 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw".
std::optional<std::string> MountTypeOf(dev_t device) {
  std::ifstream table(kMountTable);
  const std::string wanted = std::to_string(major(device)) + ':' + std::to_string(minor(device));
  std::string line;
  while (std::getline(table, line)) {
    const std::size_t idStart = line.find(' ', line.find(' ') + 1);
    if (idStart == std::string::npos) continue;
    const std::size_t idEnd = line.find(' ', idStart + 1);
    if (idEnd == std::string::npos || line.compare(idStart + 1, idEnd - idStart - 1, wanted) != 0)
      continue;
    const std::size_t separator = line.find(" - ", idEnd);
    if (separator == std::string::npos) continue;
    const std::size_t typeStart = separator + 3;
    return line.substr(typeStart, line.find(' ', typeStart) - typeStart);
  }
  return std::nullopt;
}

}  // namespace

bool IsVirtualOrRemoteFolder(LPCWSTR devicePath) {
  if (devicePath == nullptr) return false;
  const std::optional<std::string> host = DeviceToHostPath(devicePath);
  struct statfs fileSystem {};
  if (!host || ::statfs(host->c_str(), &fileSystem) != 0) return false;
  const auto type = static_cast<std::uint32_t>(fileSystem.f_type);
  if (Holds(kVirtualTypes, type) || Holds(kRemoteTypes, type)) return true;
  if (type != kTmpfsType && type != kFuseType) return false;
  struct stat info {};
  if (::stat(host->c_str(), &info) != 0) return type == kFuseType;
  const std::optional<std::string> mountType = MountTypeOf(info.st_dev);
  if (type == kFuseType) return mountType != std::optional<std::string>(kLocalFuse);
  return mountType == std::optional<std::string>(kDeviceFileSystem);
}

}  // namespace plat
