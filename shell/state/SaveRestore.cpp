// The save step of the main window's destruction and the restore step that
// ends its creation.
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "library/Limits.h"
#include "shell/library/ListOperations.h"
#include "shell/search/SearchOptions.h"
#include "shell/state/SavedState.h"
#include "shell/state/WorkingFolder.h"

namespace lct {

namespace {

using namespace plat;

constexpr DWORD kModeAnyBit = 1;
constexpr DWORD kModeExactBit = 2;
constexpr DWORD kRangeChecked = 1;

void PostCommand(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

DWORD SelectionOf(HWND list) {
  return static_cast<DWORD>(SendMessageW(list, CB_GETCURSEL, 0, 0));
}

// The saved index as the signed number it was; one that names no item
// clears the selection, and the list's handler then stops the chain.
void Select(HWND list, DWORD index) {
  const auto signedIndex = static_cast<INT_PTR>(static_cast<LONG>(index));
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(signedIndex), 0);
}

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The module folder of a SourceList item: empty for a group header, none
// for an index that names no item.
std::optional<std::u16string> FolderOf(int index) {
  const auto count = static_cast<int>(SendMessageW(App().SourceList, CB_GETCOUNT, 0, 0));
  if (index < 0 || index >= count) return std::nullopt;
  char16_t path[kTextUnits] = {};
  GetSourcePath(index, path);
  return std::u16string(path);
}

// The item to select: the saved index when its folder is the saved one,
// else the item of that folder, else none. A store of an earlier run that
// kept no folder selects the index as it always did.
std::optional<int> SourceToRestore(DWORD saved, const std::optional<std::u16string>& path) {
  const auto index = static_cast<int>(static_cast<LONG>(saved));
  if (!path) return index;
  if (FolderOf(index) == *path) return index;
  if (path->empty()) return std::nullopt;
  const auto count = static_cast<int>(SendMessageW(App().SourceList, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (FolderOf(i) == *path) return i;
  }
  return std::nullopt;
}

constexpr DWORD kOptionChecked = 1;

}  // namespace

void RestoreSavedState(HWND mainWindow) {
  DWORD source = 0;
  DWORD book = 0;
  DWORD chapter = 0;
  DWORD searchMode = 0;
  LoadState(&source, &book, &chapter, &searchMode);
  const SavedAdditions additions = LoadAdditions();

  // Handled by the loop once creation is over, so the option buttons take
  // their saved states after the restored chapter is shown. OptionSearchAll
  // is checked from its creation and OptionSearchBooks unchecked, and 119
  // toggles it.
  if ((searchMode & kModeAnyBit) != 0) {
    PostCommand(mainWindow, IDC_OPTSEARCHANY);
  } else if ((searchMode & kModeExactBit) != 0) {
    PostCommand(mainWindow, IDC_OPTSEARCHEXACT);
  }
  if ((searchMode >> kSavedRangeCheckShift) == kRangeChecked)
    PostCommand(mainWindow, IDC_OPTSEARCHBOOKS);
  if (additions.wholeWords == kOptionChecked) PostCommand(mainWindow, IDC_OPTWHOLEWORDS);
  if (additions.yoAsYe == kOptionChecked) PostCommand(mainWindow, IDC_OPTYOASYE);

  // Each handler fills the next list; none of them posts anything. The
  // book and chapter are restored only into the module they were saved in;
  // without it the chain runs on with nothing selected, as for an index
  // that names no item, and its handlers close the progress window.
  const AppWindows& app = App();
  const std::optional<int> restored = SourceToRestore(source, additions.sourcePath);
  constexpr DWORD kNoItem = static_cast<DWORD>(-1);
  Select(app.SourceList, restored ? static_cast<DWORD>(*restored) : kNoItem);
  OnSourceSelected(mainWindow, false);
  Select(app.BookList, restored ? book : kNoItem);
  OnBookSelected(mainWindow, false);
  Select(app.ChapterList, restored ? chapter : kNoItem);
  OnChapterSelected(mainWindow, false);
}

void SaveCurrentState() {
  // Held open across both writes, so the store is replaced once, with all
  // the values: never the new four beside the old module folder.
  ScopedKey software;
  ScopedKey program;
  OpenStateKey(software, program);
  const AppWindows& app = App();
  const DWORD source = SelectionOf(app.SourceList);
  const DWORD book = SelectionOf(app.BookList);
  const DWORD chapter = SelectionOf(app.ChapterList);
  const auto rangeCheck =
      static_cast<DWORD>(SendMessageW(app.OptionSearchBooks, BM_GETCHECK, 0, 0));
  const auto mode = static_cast<DWORD>(GetSearchMode());
  SaveState(source, book, chapter, PackSearchMode(rangeCheck, mode));

  SavedAdditions additions;
  char16_t path[kTextUnits] = {};
  GetSourcePath(static_cast<int>(static_cast<LONG>(source)), path);
  additions.sourcePath = path;
  additions.folder = WorkingFolder();
  additions.wholeWords = IsChecked(app.OptionWholeWords) ? kOptionChecked : 0;
  additions.yoAsYe = IsChecked(app.OptionYoAsYe) ? kOptionChecked : 0;
  SaveAdditions(additions);
}

}  // namespace lct
