// The save step of the main window's destruction and the restore step that
// ends its creation.
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/search/SearchOptions.h"
#include "shell/state/SavedState.h"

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

}  // namespace

void RestoreSavedState(HWND mainWindow) {
  DWORD source = 0;
  DWORD book = 0;
  DWORD chapter = 0;
  DWORD searchMode = 0;
  LoadState(&source, &book, &chapter, &searchMode);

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

  // Each handler fills the next list; none of them posts anything.
  const AppWindows& app = App();
  Select(app.SourceList, source);
  OnSourceSelected(mainWindow, false);
  Select(app.BookList, book);
  OnBookSelected(mainWindow, false);
  Select(app.ChapterList, chapter);
  OnChapterSelected(mainWindow, false);
}

void SaveCurrentState() {
  const AppWindows& app = App();
  const DWORD source = SelectionOf(app.SourceList);
  const DWORD book = SelectionOf(app.BookList);
  const DWORD chapter = SelectionOf(app.ChapterList);
  const auto rangeCheck =
      static_cast<DWORD>(SendMessageW(app.OptionSearchBooks, BM_GETCHECK, 0, 0));
  const auto mode = static_cast<DWORD>(GetSearchMode());
  SaveState(source, book, chapter, PackSearchMode(rangeCheck, mode));
}

}  // namespace lct
