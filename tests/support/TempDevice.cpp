/*
 * Makes temporary folders and points the device root and the store variable at them. Create must
 * come before the other calls, which use the folder or root it sets. At the end the root is reset
 * first; the members then restore the variable and remove the folder, in reverse order of
 * declaration.
 */
#include "tests/support/TempDevice.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/DevicePath.h"
#include "tests/support/HostFiles.h"

namespace lct::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreVariable = "LECTARIA_CONFIG_DIR";

}  // namespace

TempFolder::TempFolder(std::string_view prefix, const fs::path& base) {
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

TempDevice::~TempDevice() {
  if (!root_.empty()) plat::ResetDeviceRoot();
}

bool TempDevice::Create(std::string_view prefix, std::string_view deviceFolder) {
  folder_.emplace(prefix);
  if (folder_->path().empty()) return false;
  root_ = folder_->path();
  if (!deviceFolder.empty()) {
    root_ /= deviceFolder;
    std::error_code error;
    if (!fs::create_directories(root_, error)) return false;
  }
  return plat::SetDeviceRoot(root_.string());
}

void TempDevice::UseStoreFolder(const fs::path& relative) {
  // Saved once: a second call would otherwise keep the test's own value as the old one.
  if (!savedStore_) savedStore_.emplace(kStoreVariable);
  ::setenv(kStoreVariable, (folder() / relative).c_str(), 1);
}

bool TempDevice::WriteFile(const fs::path& relative, std::string_view bytes) const {
  return WriteHostFile(Host(relative), bytes);
}

}  // namespace lct::test
