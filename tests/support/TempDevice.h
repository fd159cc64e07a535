// Temporary folders for tests, and the device of one test: a fresh folder
// as the device's root, with the store folder beside it on request.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "tests/support/SavedVariable.h"

namespace lct::test {

// A fresh folder `<base>/<prefix>-XXXXXX`, removed with all it holds when
// this ends; its path is empty when it could not be made.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix,
                      const std::filesystem::path& base = std::filesystem::temp_directory_path());
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// When it ends, the device root goes back to its default, the store
// variable to its old value, and the folder away.
class TempDevice {
 public:
  TempDevice() = default;
  TempDevice(const TempDevice&) = delete;
  TempDevice& operator=(const TempDevice&) = delete;
  ~TempDevice();

  // Makes a fresh temporary folder and sets the device root to it, or to
  // its subfolder `deviceFolder` (made too). False when either fails.
  bool Create(std::string_view prefix, std::string_view deviceFolder = {});

  // Names `relative`, inside the temporary folder, in LECTARIA_CONFIG_DIR.
  // The folder is not made: the store makes it at its first write.
  void UseStoreFolder(const std::filesystem::path& relative);

  const std::filesystem::path& folder() const { return folder_->path(); }
  // The host folder that stands for the device's root.
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path Host(const std::filesystem::path& relative) const { return root_ / relative; }

  // Writes a whole file at `relative` below the device root, making its
  // folders; false when it cannot.
  bool WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;

 private:
  std::optional<TempFolder> folder_;
  std::filesystem::path root_;
  std::optional<SavedVariable> savedStore_;
};

}  // namespace lct::test
