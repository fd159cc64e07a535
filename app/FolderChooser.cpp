// The working folder chooser's dialog: opening, OK, closing.
#include "app/FolderChooser.h"

#include "app/FolderChooserInternal.h"
#include "library/RecordResets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/reading/ViewText.h"
#include "shell/state/WorkingFolder.h"

namespace lct {

namespace {

using namespace plat;

// Module discovery, the module load and the chapter step share one window.
constexpr DWORD kChoiceSteps = 5;
constexpr const char16_t* kNoModulesText = u"No data folders found!";
constexpr const char16_t* kNoModulesCaption = u"LCT";

FolderChooserRecord gChooser;

void SelectFirst(HWND list) {
  SendMessageW(list, CB_SETCURSEL, 0, 0);
}

// WM_CLOSE and WM_DESTROY alike. The destruction that WM_CLOSE starts comes
// back here as WM_DESTROY, which then only finds the record cleared.
void CloseFolderChooser(HWND dialog, bool beingDestroyed) {
  ShowWindow(dialog, SW_HIDE);
  if (!beingDestroyed) DestroyWindow(dialog);
  if (gChooser.images != nullptr) ImageList_Destroy(gChooser.images);
  gChooser = FolderChooserRecord{};
}

void OnTreeNotify(const NMHDR* header) {
  if (header == nullptr || header->code != TVN_ITEMEXPANDINGW) return;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
  if (change->action == TVE_EXPAND) ReadAheadBelow(header->hwndFrom, change->itemNew.hItem);
}

}  // namespace

FolderChooserRecord& FolderChooser() {
  return gChooser;
}

void OpenFolderChooser() {
  if (gChooser.dialog != nullptr) return;
  HINSTANCE instance = ProgramInstance();
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDD_FOLDERCHOOSER), RT_DIALOG);
  const auto* dialogTemplate =
      static_cast<const DialogTemplate*>(LockResource(LoadResource(instance, resource)));
  if (dialogTemplate == nullptr) return;
  // WM_INITDIALOG fills the tree before this returns; with no dialog the
  // next command tries again.
  gChooser.dialog =
      CreateDialogIndirectParamW(instance, dialogTemplate, App().MainWindow, FolderChooserProc, 0);
}

INT_PTR FolderChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitFolderTree(dialog);
      return TRUE;
    case WM_COMMAND:
      // OK always applies the selection, and the dialog always closes.
      if (LOWORD(wParam) == IDOK) {
        ApplyFolderChoice(dialog);
        PostMessageW(dialog, WM_CLOSE, 0, 0);
      }
      return FALSE;
    case WM_NOTIFY:
      OnTreeNotify(reinterpret_cast<const NMHDR*>(lParam));
      return FALSE;  // 0: the item may open
    case WM_CLOSE:
    case WM_DESTROY:
      CloseFolderChooser(dialog, message == WM_DESTROY);
      return FALSE;
    default:
      return FALSE;
  }
}

void ApplyFolderChoice(HWND dialog) {
  HWND tree = GetDlgItem(dialog, IDC_FOLDERTREE);
  const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  char16_t path[kTextUnits] = {};
  FolderItemPath(tree, item, path);

  ResetSourceList();
  ResetBookList();
  ResetChapterList();
  SetViewText(u"");
  OpenProgress(kChoiceSteps);
  SetWorkingFolder(path);
  if (ScanFolder(path) == 0) {
    CloseProgress();
    MessageBoxW(dialog, kNoModulesText, kNoModulesCaption, MB_ICONERROR | MB_OK);
    return;
  }

  // Item 0 is the first group header, so no module is loaded: the user
  // picks one. None of the handlers hands on.
  const AppWindows& app = App();
  SelectFirst(app.SourceList);
  OnSourceSelected(dialog, false);
  SelectFirst(app.BookList);
  OnBookSelected(dialog, false);
  SelectFirst(app.ChapterList);
  OnChapterSelected(dialog, false);
}

HWND FolderChooserWindow() {
  return gChooser.dialog;
}

void ResetFolderChooser() {
  gChooser = FolderChooserRecord{};
}

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetFolderChooser);
}  // namespace


}  // namespace lct
