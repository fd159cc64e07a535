#include "app/Pending.h"

#include "app/base/AppWindows.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "reading/Reading.h"
#include "resources/ResourceIds.h"
#include "search/SearchOptions.h"

namespace lct {

namespace {

using namespace plat;

// Layout of the saved "searchmode": the mode in bits 0 to 15, the check
// state of the range option in bits 24 to 31.
constexpr DWORD kModeMask = 0xFFFF;
constexpr DWORD kRangeCheckMask = 0xFF;
constexpr int kRangeCheckShift = 24;
constexpr DWORD kModeAnyBit = 1;
constexpr DWORD kModeExactBit = 2;

LRESULT CheckOf(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0); }

void PostCommand(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

DWORD SelectionOf(HWND list) { return static_cast<DWORD>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

// An index that names no item clears the selection, and the handler then
// stops the chain.
void Select(HWND list, DWORD index) {
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(static_cast<INT_PTR>(static_cast<LONG>(index))), 0);
}

}  // namespace

INT_PTR AboutBox(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

void ReleaseAboutBrush() {}

void OpenFolderChooser() {}

LONG SaveState(DWORD /*source*/, DWORD /*book*/, DWORD /*chapter*/, DWORD /*searchMode*/) { return 0; }

void LoadState(DWORD* /*source*/, DWORD* /*book*/, DWORD* /*chapter*/, DWORD* /*searchMode*/) {}

void RestoreSavedState(HWND mainWindow) {
  DWORD source = 0;
  DWORD book = 0;
  DWORD chapter = 0;
  DWORD searchMode = 0;
  LoadState(&source, &book, &chapter, &searchMode);

  // The option buttons take their saved states only when the loop handles
  // these, after the restored chapter is shown.
  if ((searchMode & kModeAnyBit) != 0) {
    PostCommand(mainWindow, IDC_OPTSEARCHANY);
  } else if ((searchMode & kModeExactBit) != 0) {
    PostCommand(mainWindow, IDC_OPTSEARCHEXACT);
  }
  if ((searchMode >> kRangeCheckShift) == 1) PostCommand(mainWindow, IDC_OPTSEARCHBOOKS);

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
  const auto rangeCheck = static_cast<DWORD>(CheckOf(app.OptionSearchBooks));
  const auto mode = static_cast<DWORD>(GetSearchMode());
  const DWORD searchMode = ((rangeCheck & kRangeCheckMask) << kRangeCheckShift) | (mode & kModeMask);
  SaveState(source, book, chapter, searchMode);
}

}  // namespace lct
