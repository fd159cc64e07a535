// Folders that a walk of the device's tree must not enter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DevicePath.h"
#include "platform/core/Types.h"

namespace plat {

// Whether the folder lies on one of the kernel's virtual file systems (proc,
// sysfs, devtmpfs, cgroup and the like) or on a network or FUSE mount (NFS,
// CIFS, sshfs and the like). None of them holds modules, and walking them is
// endless (/proc/self/root leads back to the root) or may wait on a server.
// Known by the file system's type, not the folder's name, so a link to /proc
// under any name is known too. False for a folder that cannot be reached.
bool IsVirtualOrRemoteFolder(LPCWSTR devicePath);

// The same question for the many folders of one walk of a tree: the answer
// depends only on the file system a folder lies on, so it is worked out once
// per device, and the mount table is read at most once in the object's life.
// Keep one for a walk, not longer: mounts change.
class FolderKinds {
 public:
  bool IsVirtualOrRemote(LPCWSTR devicePath);
  // For a folder whose identity the walk already has (the device is taken
  // from it, so the folder is not looked at again unless its file system is
  // new to this object).
  bool IsVirtualOrRemote(LPCWSTR devicePath, const FolderId& id);

 private:
  struct Mount {
    std::uint64_t device = 0;
    std::string type;
  };
  std::optional<std::string> MountTypeOf(std::uint64_t device);

  std::unordered_map<std::uint64_t, bool> byDevice_;
  std::optional<std::vector<Mount>> mounts_;
};

}  // namespace plat
