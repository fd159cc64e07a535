#include "app/Dispatch.h"

#include "app/AboutBox.h"
#include "app/FolderChooser.h"
#include "app/MainWindow.h"
#include "app/MainWindowInternal.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/search/JumpToResult.h"
#include "shell/search/SearchMarks.h"
#include "shell/search/SearchOptions.h"
#include "shell/search/StartSearch.h"

namespace lct {

namespace {

using namespace plat;

// The selection-change code of the lists (CBN_SELCHANGE, LBN_SELCHANGE).
constexpr WORD kSelectionChanged = 1;
constexpr LPARAM kNoCreationData = 0;

void Post(HWND window, UINT message) { PostMessageW(window, message, 0, 0); }

// A selection change only posts the private message; its handler runs when
// the loop takes it, after this one has returned.
void PostOnSelectionChange(HWND window, WORD code, UINT message) {
  if (code == kSelectionChanged) Post(window, message);
}

void RunAboutBox(HWND window) {
  HINSTANCE instance = ProgramInstance();
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDD_ABOUT), RT_DIALOG);
  const auto* dialogTemplate = static_cast<const DialogTemplate*>(LockResource(LoadResource(instance, resource)));
  if (dialogTemplate == nullptr) return;
  DialogBoxIndirectParamW(instance, dialogTemplate, window, AboutBox, kNoCreationData);
}

void Find() {
  const AppWindows& app = App();
  SendMessageW(app.Tabs, TCM_SETCURSEL, kSearchPage, 0);
  // Selecting a tab by program notifies nothing, so the page is shown here.
  ShowPage();
  SetFocus(app.SearchEntry);
  UpdateWindow(app.SearchEntry);
  SipShowIM(SIPF_ON);
}

void Copy() {
  HWND focus = GetFocus();
  if (focus != nullptr) SendMessageW(focus, WM_COPY, 0, 0);
}

}  // namespace

void OnCommand(HWND window, WPARAM wParam) {
  const WORD code = HIWORD(wParam);
  switch (LOWORD(wParam)) {
    case IDOK:  // no control of the main window has this id
    case IDM_EXIT:
      Post(window, WM_CLOSE);
      break;
    case IDC_SOURCELIST:
      PostOnSelectionChange(window, code, UM_SOURCE_SELECTED);
      break;
    case IDC_BOOKLIST:
      PostOnSelectionChange(window, code, UM_BOOK_SELECTED);
      break;
    case IDC_CHAPTERLIST:
      PostOnSelectionChange(window, code, UM_CHAPTER_SELECTED);
      break;
    case IDC_SEARCHLIST:
      PostOnSelectionChange(window, code, UM_RESULT_SELECTED);
      break;
    case IDC_SEARCHENTRY:
      // Every notification of the entry, focus gained or lost included.
      SipShowIM(SIPF_ON);
      if (code == EN_CHANGE) ForgetSearch();
      break;
    case IDC_SEARCHBUTTON:
      StartSearch(window);
      break;
    case IDC_OPTSEARCHALL:
    case IDC_OPTSEARCHANY:
    case IDC_OPTSEARCHEXACT:
    case IDC_OPTSEARCHBOOKS:
    case IDC_OPTWHOLEWORDS:
    case IDC_OPTYOASYE:
      OnSearchOption(LOWORD(wParam));
      break;
    case IDM_ABOUT:
      RunAboutBox(window);
      break;
    case IDM_FIND:
      Find();
      break;
    case IDM_COPY:
      Copy();
      break;
    case IDM_CHANGE_FOLDER:
      OpenFolderChooser();
      break;
    default:  // IDM_FILE and IDM_EDIT only open their menus
      break;
  }
}

}  // namespace lct
