// The working folder chooser: a modeless dialog (resource 111) with a tree
// of the device's folders. OK rebuilds the module lists from the folder
// selected in the tree; the choice lasts until the program ends.
//
// The tree is read lazily. A desktop's tree is far too large to read whole
// (and /proc alone has no end), so a folder's subfolders are inserted when
// its parent is first expanded: one level ahead of what the user sees, so
// each visible folder shows an expand button exactly when it has
// subfolders. A folder reached again through a link that loops, and a
// folder on a virtual or remote file system, is shown without subfolders.
#pragma once

#include <span>

#include "library/Limits.h"
#include "platform/core/Types.h"

namespace lct {

// Opens the dialog unless it is open already (which is then left as it is).
void OpenFolderChooser();
plat::INT_PTR FolderChooserProc(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam,
                                plat::LPARAM lParam);

// Creates the image list (icons 111 and 112), gives it to the tree and
// fills the tree.
void InitFolderTree(plat::HWND dialog);
// Inserts the folders of the device's root, one level read ahead.
void FillFolderTree(plat::HWND tree);
// Inserts the subfolders of `path` (ending with a backslash) under `parent`
// (TVI_ROOT for the top level), each followed at once by its own
// subfolders, which are not read further.
void AddSubfolders(const char16_t* path, plat::HWND tree, plat::HTREEITEM parent);
// Reads the subfolders of the item's children that are not read yet: what
// an item needs before it first opens.
void ReadAheadBelow(plat::HWND tree, plat::HTREEITEM item);
// Inserts one item as the last child of `parent`; none when the name or the
// tree is missing or the insertion fails.
plat::HTREEITEM InsertFolderItem(plat::HWND tree, const char16_t* name, plat::HTREEITEM parent);
// The item's folder path ("\Card\Texts"), or "\" for no item, into `output`
// (kTextUnits units, empty on entry).
void FolderItemPath(plat::HWND tree, plat::HTREEITEM item, std::span<char16_t, kTextUnits> output);
// Empties the lists and the view and lists the modules below the folder
// selected in the tree.
void ApplyFolderChoice(plat::HWND dialog);

// The open dialog, or none.
plat::HWND FolderChooserWindow();
// Forgets the dialog and its image list without touching them, for test
// fixtures.
void ResetFolderChooser();

}  // namespace lct
