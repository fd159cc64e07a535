/*
 * Settles which folder the start-up scan reads. UseStartFolder checks a host folder, turns it into
 * a device path and overrides the program's module path with it, which has to happen before
 * ScanStartFolder runs. Without such a choice the scan tries the saved folder first and falls back
 * to the program folder.
 */
#include "app/StartFolder.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "library/RecordResets.h"
#include "platform/core/DevicePath.h"
#include "platform/core/ModulePath.h"
#include "shell/library/Discovery.h"
#include "shell/state/SavedState.h"
#include "shell/state/WorkingFolder.h"

namespace lct {

namespace {

// The name the program file would have in the chosen folder; only its
// folder is ever used.
constexpr std::u16string_view kProgramFileName = u"\\lectaria.exe";

bool gStartFolderGiven = false;

// The error_code overload reports a failure as false instead of throwing; a path with no host
// counterpart gives false too.
bool IsDeviceFolder(const std::u16string& folder) {
  const std::optional<std::string> host = plat::DeviceToHostPath(folder);
  std::error_code error;
  return host && std::filesystem::is_directory(*host, error);
}

void (*gNoModulesNotice)() = nullptr;

}  // namespace

// On any result but Ok the module path and the flag stay as they were, so an earlier choice
// remains in force.
StartFolderResult UseStartFolder(std::string_view hostFolder) {
  std::u16string device;
  const StartFolderResult result = DeviceFolderOf(hostFolder, device);
  if (result == StartFolderResult::Ok) {
    plat::SetModuleFileNameOverride(device + std::u16string(kProgramFileName));
    gStartFolderGiven = true;
  }
  return result;
}

StartFolderResult DeviceFolderOf(std::string_view hostFolder, std::u16string& devicePath) {
  std::error_code error;
  const std::filesystem::path path(hostFolder);
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return StartFolderResult::Missing;
  if (!std::filesystem::is_directory(status)) return StartFolderResult::NotAFolder;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return StartFolderResult::Missing;
  // The mapping gets a full path whose dot and dot-dot parts are folded away by text alone,
  // without resolving links.
  std::optional<std::u16string> device = plat::HostToDevicePath(absolute.lexically_normal().string());
  if (!device) return StartFolderResult::OutsideDevice;
  devicePath = std::move(*device);
  return StartFolderResult::Ok;
}

void UseProgramFolder() {
  plat::SetModuleFileNameOverride(u"");
  gStartFolderGiven = false;
}

int ScanStartFolder() {
  SetWorkingFolder(u"");
  if (!gStartFolderGiven) {
    const std::u16string saved = LoadAdditions().folder;
    if (!saved.empty() && IsDeviceFolder(saved)) {
      SetWorkingFolder(saved);
      // The saved folder's count is final: even when it is 0, the program folder is not scanned as
      // well.
      return ScanFolder(saved.c_str());
    }
  }
  return ScanProgramFolder();
}

void SetNoModulesNotice(void (*notice)()) { gNoModulesNotice = notice; }

void NoticeNoModules() {
  if (gNoModulesNotice != nullptr) gNoModulesNotice();
}

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&UseProgramFolder);
}  // namespace


}  // namespace lct
