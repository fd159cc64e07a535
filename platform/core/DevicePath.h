// Device paths and the host folder that stands for the device's root.
//
// "\Card\Texts" is the host path <root>/Card/Texts; the empty path and "\"
// are the root itself. The root is the host's "/" unless the environment
// variable LECTARIA_DEVICE_ROOT or SetDeviceRoot names another folder.
// Forward slashes separate components too and repeated separators count as
// one; "." and ".." components are refused, so no device path leaves the
// root.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

// Makes `hostPath` (absolute, or relative to the working folder) the device's
// root. The folder need not exist yet. False for an empty path.
bool SetDeviceRoot(std::string_view hostPath);
// Back to LECTARIA_DEVICE_ROOT, else "/". Test fixtures call it.
void ResetDeviceRoot();
const std::string& GetDeviceRoot();

// The host path of a device path. Each component that does not exist with
// its exact letter case is matched ignoring case (FoldCase) against the
// entries of its folder, the exact name always winning and the first of
// several matches in byte order being taken; components after the first one
// that matches nothing are kept as given. nullopt for a path that cannot be
// mapped (a "." or ".." component, an unpaired surrogate).
std::optional<std::string> DeviceToHostPath(std::u16string_view devicePath);

// The device path of a host path below the root ("" for the root itself),
// compared lexically with the root as set and as the host resolves it.
// nullopt outside the root, and for a component that cannot be a device
// name (a backslash, invalid UTF-8).
std::optional<std::u16string> HostToDevicePath(std::string_view hostPath);

// Whether a host file name can appear on the device: valid UTF-8, no
// backslash, and at most MAX_PATH - 1 UTF-16 units.
bool IsDeviceName(std::string_view hostName);

// The identity of a folder as the host knows it. A walk of the tree that
// remembers the folders on its current path and refuses to enter one of them
// again cannot loop through symbolic links, while two different links to one
// folder elsewhere are both walked.
struct FolderId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend auto operator<=>(const FolderId&, const FolderId&) = default;
};

// The identity of the folder at `devicePath` (links followed); false when it
// is not a folder or cannot be reached.
bool GetFolderId(LPCWSTR devicePath, FolderId* id);

}  // namespace plat
