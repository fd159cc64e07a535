// The folder chooser's tree: its items, the path of an item, and the
// reading of folders as the user opens them.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/FolderChooser.h"
#include "app/FolderChooserInternal.h"
#include "shell/AppWindows.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/FolderKind.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct {

namespace {

using namespace plat;

constexpr int kIconSize = 16;
constexpr int kFolderImage = 0;
constexpr int kSelectedFolderImage = 1;
constexpr int kAppendImage = -1;
// Text, both images and the children flag (0x63).
constexpr UINT kFolderItemMask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
constexpr const char16_t* kRootPath = u"\\";
constexpr char16_t kSeparator = u'\\';
constexpr std::size_t kPatternUnits = 3;  // "*.*"
// A path and what is appended to it leave room for the terminator; a folder
// whose path would not fit is left out of the tree with all below it.
constexpr std::size_t kMaxPathUnits = kTextUnits - 1;
// The two levels that a filling reads: the folders, and one ahead.
constexpr int kLevelsWithReadAhead = 2;
constexpr int kOneLevel = 1;

bool IsDotEntry(const char16_t* name) {
  return std::u16string_view(name) == u"." || std::u16string_view(name) == u"..";
}

// The folders from the root down to the one being read. A subfolder found
// on it again is reached through a link that loops and gets no subfolders.
using FolderTrail = std::vector<FolderId>;

bool IsOnTrail(const FolderTrail& trail, const FolderId& id) {
  return std::find(trail.begin(), trail.end(), id) != trail.end();
}

FolderTrail TrailOf(std::u16string_view path) {
  FolderTrail trail;
  FolderId id;
  if (GetFolderId(kRootPath, &id)) trail.push_back(id);
  std::u16string prefix;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find(kSeparator, start);
    if (end == std::u16string_view::npos) end = path.size();
    if (end > start) {
      prefix += kSeparator;
      prefix.append(path.substr(start, end - start));
      if (GetFolderId(prefix.c_str(), &id)) trail.push_back(id);
    }
    start = end + 1;
  }
  return trail;
}

HTREEITEM Relative(HWND tree, WPARAM relation, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// Inserts the subfolders of `path` under `parent`; with more than one level
// each new item's own subfolders follow at once. `trail` ends with the
// folder of `path`.
void InsertSubfolders(const char16_t* path, HWND tree, HTREEITEM parent, FolderTrail& trail,
                      int levels) {
  FolderChooser().read.insert(parent);
  const std::size_t pathUnits = WideTextLength(path);
  if (pathUnits + kPatternUnits > kMaxPathUnits) return;
  char16_t pattern[kTextUnits] = {};
  wsprintfW(pattern, u"%s*.*", path);

  WIN32_FIND_DATAW entry;
  const UniqueFind find(FindFirstFileW(pattern, &entry));
  if (!find) return;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsDotEntry(entry.cFileName))
      continue;
    if (pathUnits + WideTextLength(entry.cFileName) + 1 > kMaxPathUnits) continue;
    char16_t subfolder[kTextUnits] = {};
    wsprintfW(subfolder, u"%s%s\\", path, entry.cFileName);
    const HTREEITEM item = InsertFolderItem(tree, entry.cFileName, parent);
    if (item == nullptr) continue;

    FolderId id;
    if (!GetFolderId(subfolder, &id) || IsOnTrail(trail, id) ||
        IsVirtualOrRemoteFolder(subfolder)) {
      FolderChooser().read.insert(item);  // shown, never opened
      continue;
    }
    if (levels > kOneLevel) {
      trail.push_back(id);
      InsertSubfolders(subfolder, tree, item, trail, levels - 1);
      trail.pop_back();
    }
    // FindNextFileW fails at the end (ERROR_NO_MORE_FILES) and on any error.
  } while (FindNextFileW(find.get(), &entry));
}

void AppendIcon(HIMAGELIST images, int iconId) {
  auto icon = static_cast<HICON>(LoadImageW(ProgramInstance(), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                            kIconSize, kIconSize, LR_DEFAULTCOLOR));
  if (icon == nullptr) return;
  ImageList_ReplaceIcon(images, kAppendImage, icon);
  DestroyIcon(icon);
}

}  // namespace

void InitFolderTree(HWND dialog) {
  HWND tree = GetDlgItem(dialog, IDC_FOLDERTREE);
  FolderChooserRecord& chooser = FolderChooser();
  if (chooser.images != nullptr) ImageList_Destroy(chooser.images);
  chooser.images = ImageList_Create(kIconSize, kIconSize, 0, 0, 0);
  AppendIcon(chooser.images, IDI_FOLDER);
  AppendIcon(chooser.images, IDI_FOLDER_SELECTED);
  SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(chooser.images));
  FillFolderTree(tree);
}

void FillFolderTree(HWND tree) {
  AddSubfolders(kRootPath, tree, TVI_ROOT);
}

void AddSubfolders(const char16_t* path, HWND tree, HTREEITEM parent) {
  if (path == nullptr || tree == nullptr) return;
  FolderTrail trail = TrailOf(path);
  InsertSubfolders(path, tree, parent, trail, kLevelsWithReadAhead);
}

void ReadAheadBelow(HWND tree, HTREEITEM item) {
  if (tree == nullptr || item == nullptr) return;
  char16_t path[kTextUnits] = {};
  FolderItemPath(tree, item, path);
  std::size_t pathUnits = WideTextLength(path);
  if (pathUnits + 1 > kMaxPathUnits) return;
  path[pathUnits++] = kSeparator;
  FolderTrail trail = TrailOf(path);

  FolderChooserRecord& chooser = FolderChooser();
  for (HTREEITEM child = Relative(tree, TVGN_CHILD, item); child != nullptr;
       child = Relative(tree, TVGN_NEXT, child)) {
    if (chooser.read.contains(child)) continue;
    char16_t name[MAX_PATH] = {};
    TVITEMW field;
    field.mask = TVIF_HANDLE | TVIF_TEXT;
    field.hItem = child;
    field.pszText = name;
    field.cchTextMax = MAX_PATH;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&field));
    char16_t childPath[kTextUnits] = {};
    FolderId id;
    if (pathUnits + WideTextLength(name) + 1 > kMaxPathUnits ||
        wsprintfW(childPath, u"%s%s\\", path, name) <= 0 || !GetFolderId(childPath, &id)) {
      chooser.read.insert(child);
      continue;
    }
    trail.push_back(id);
    InsertSubfolders(childPath, tree, child, trail, kOneLevel);
    trail.pop_back();
  }
}

HTREEITEM InsertFolderItem(HWND tree, const char16_t* name, HTREEITEM parent) {
  if (name == nullptr || tree == nullptr) return nullptr;
  if (parent != TVI_ROOT) {
    // The parent shows an expand button from now on.
    TVITEMW above;
    above.mask = TVIF_HANDLE | TVIF_CHILDREN;
    above.hItem = parent;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&above));
    above.cChildren = 1;
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&above));
  }
  std::u16string text(name);
  TVINSERTSTRUCTW insert;
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = kFolderItemMask;
  insert.item.pszText = text.data();
  insert.item.iImage = kFolderImage;
  insert.item.iSelectedImage = kSelectedFolderImage;
  insert.item.cChildren = 0;
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// The names are gathered item first ("Texts\Card\"), each read straight
// into the free end of the work buffer, then written top-level first.
void FolderItemPath(HWND tree, HTREEITEM item, std::span<char16_t, kTextUnits> output) {
  char16_t work[kTextUnits] = {};
  std::size_t used = 0;
  do {
    TVITEMW field;
    field.mask = TVIF_HANDLE | TVIF_TEXT;
    field.hItem = item;
    field.pszText = work + used;
    field.cchTextMax = static_cast<int>(kTextUnits - used);
    // No item: nothing is read, and the path is the root.
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&field));
    used += WideTextLength(work + used);
    if (used + 1 >= kTextUnits) break;
    work[used++] = kSeparator;
    item = item != nullptr ? Relative(tree, TVGN_PARENT, item) : nullptr;
  } while (item != nullptr);

  std::size_t written = 0;
  std::u16string_view names(work, used);
  while (!names.empty()) {
    // The last name gathered is the top-level one.
    if (names.back() == kSeparator) names.remove_suffix(1);
    const std::size_t cut = names.find_last_of(kSeparator);
    const std::u16string_view name =
        cut == std::u16string_view::npos ? names : names.substr(cut + 1);
    if (written + 1 + name.size() + 1 > output.size()) break;
    output[written++] = kSeparator;
    std::copy(name.begin(), name.end(), output.begin() + static_cast<std::ptrdiff_t>(written));
    written += name.size();
    names.remove_suffix(name.size());
  }
  output[written] = u'\0';
}

}  // namespace lct
