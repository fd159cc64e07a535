// The folder a conversion writes its module into.
//
// The module is made in a fresh folder beside OUTDIR (made by mkdtemp: a
// name nobody had, open to this user only, so nothing can be planted in
// it), and takes OUTDIR's place by rename only once it is complete. A
// module already there (--force) is swapped out in the same step and then
// removed. Until then, and after any failure, OUTDIR stays exactly as it
// was; a staged folder that is never committed removes itself.
#pragma once

#include <filesystem>

#include "tools/import/Model.h"

namespace lct::importer {

class StagedFolder {
 public:
  // Checks OUTDIR (a folder that is empty, or any folder with force, or
  // nothing yet) and makes the fresh folder beside it.
  static Result<StagedFolder> Prepare(const std::filesystem::path& outFolder, bool force);

  StagedFolder(StagedFolder&& other) noexcept;
  StagedFolder& operator=(StagedFolder&& other) noexcept;
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;
  ~StagedFolder();

  // Where the module's files are written.
  const std::filesystem::path& Path() const { return staging_; }
  // Puts the module in OUTDIR's place.
  Status Commit();

 private:
  StagedFolder() = default;
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path staging_;
};

// Writes bytes to a new file (never through a link, never over a file).
Status WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lct::importer
