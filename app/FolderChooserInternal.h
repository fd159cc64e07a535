// The folder chooser's record, shared by its dialog and its tree.
#pragma once

#include <unordered_set>

#include "platform/core/Types.h"

namespace lct {

struct FolderChooserRecord {
  plat::HWND dialog = nullptr;
  plat::HIMAGELIST images = nullptr;
  // Items whose subfolders have been inserted, or must never be read (a
  // link that loops, a virtual or remote file system).
  std::unordered_set<plat::HTREEITEM> read;
};

FolderChooserRecord& FolderChooser();

}  // namespace lct
