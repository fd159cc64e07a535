// Folders that a walk of the device's tree must not enter.
#pragma once

#include "platform/core/Types.h"

namespace plat {

// Whether the folder lies on one of the kernel's virtual file systems (proc,
// sysfs, devtmpfs, cgroup and the like) or on a network or FUSE mount (NFS,
// CIFS, sshfs and the like). None of them holds modules, and walking them is
// endless (/proc/self/root leads back to the root) or may wait on a server.
// Known by the file system's type, not the folder's name, so a link to /proc
// under any name is known too. False for a folder that cannot be reached.
bool IsVirtualOrRemoteFolder(LPCWSTR devicePath);

}  // namespace plat
