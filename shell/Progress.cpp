#include "shell/Progress.h"

#include <initializer_list>
#include <string>

#include "library/RecordResets.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "search/PlaceText.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

using namespace plat;

constexpr DWORD kRangeMask = 0xFFFF;
constexpr int kRangeShift = 16;

// The open window and the items the search reaches after every line and
// at every verse, kept together so none of them is looked up by id there.
struct ProgressRecord {
  HWND window = nullptr;
  HWND cancel = nullptr;
  HWND label = nullptr;
  HWND bar = nullptr;
};

ProgressRecord gProgress;

// The place of a search the label shows while its maker is installed.
struct LabelPlace {
  std::u16string book;
  std::u16string nextBook;  // SetProgressBook's, taken at the next place
  bool bookChanged = false;
  int chapter = 0;
  int verse = 0;
  HWND label = nullptr;  // the label whose text is made from this place
  // Its text is to be made from the place at its next read, and the label
  // was asked to repaint: a newer place needs neither again.
  bool unread = false;
};

LabelPlace gPlace;

// The progress label: at most 255 characters.
constexpr std::size_t kLabelUnits = 256;

void MakePlaceText(std::u16string& text) {
  gPlace.unread = false;
  char16_t buffer[kLabelUnits];
  text.assign(PlaceText(buffer, gPlace.book.c_str()).Format(gPlace.chapter, gPlace.verse));
}

INT_PTR ProgressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // Cancel stops nothing itself: the disabled button is the request
      // that a polling operation reads.
      if (LOWORD(wParam) == IDCANCEL) EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
      return TRUE;
    case WM_DESTROY:
      // The window also dies with its owner (the main window closed inside
      // a pump); the record must not outlive it.
      if (dialog == gProgress.window) gProgress = {};
      return FALSE;
    default:
      return FALSE;
  }
}

const DialogTemplate* ProgressTemplate() {
  HINSTANCE instance = ProgramInstance();
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDD_PROGRESS), RT_DIALOG);
  return static_cast<const DialogTemplate*>(LockResource(LoadResource(instance, resource)));
}

}  // namespace

void OpenProgress(DWORD range) {
  if (gProgress.window != nullptr) return;
  const DialogTemplate* dialogTemplate = ProgressTemplate();
  if (dialogTemplate == nullptr) return;
  HWND window = CreateDialogIndirectParamW(ProgramInstance(), dialogTemplate, App().MainWindow,
                                           ProgressDialogProc, 0);
  if (window == nullptr) return;
  gProgress.window = window;
  gProgress.cancel = GetDlgItem(window, IDCANCEL);
  gProgress.label = GetDlgItem(window, IDC_PROGRESSTEXT);
  gProgress.bar = GetDlgItem(window, IDC_PROGRESSBAR);

  HWND bar = gProgress.bar;
  SendMessageW(bar, PBM_SETRANGE, 0, static_cast<LPARAM>((range & kRangeMask) << kRangeShift));
  SendMessageW(bar, PBM_SETSTEP, 1, 0);
  SendMessageW(bar, PBM_SETPOS, 0, 0);
}

void StepProgress() {
  if (gProgress.window == nullptr) return;
  SendMessageW(gProgress.bar, PBM_STEPIT, 0, 0);
}

void SetProgressText(const char16_t* text) {
  if (gProgress.window == nullptr) return;
  HWND label = gProgress.label;
  SendMessageW(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : u""));
  gPlace.unread = false;  // the text replaced the place
  // Painted now, not when the loop next runs: the caller keeps working.
  UpdateWindow(label);
}

void SetProgressBook(const char16_t* bookName) {
  gPlace.nextBook.assign(bookName != nullptr ? bookName : u"");
  gPlace.bookChanged = true;
}

void SetProgressPlace(int chapter, int verse) {
  if (gProgress.window == nullptr) return;
  if (gPlace.bookChanged) {
    gPlace.book.swap(gPlace.nextBook);
    gPlace.bookChanged = false;
  }
  gPlace.chapter = chapter;
  gPlace.verse = verse;
  HWND label = gProgress.label;
  if (gPlace.unread && gPlace.label == label) return;
  // A WM_SETTEXT since (or another window) took the maker away.
  if (gPlace.label != label || !MarkWindowTextChanged(label)) {
    if (!SetWindowTextMaker(label, MakePlaceText)) return;
    gPlace.label = label;
  }
  gPlace.unread = true;
  UpdateWindow(label);
}

void CloseProgress() {
  HWND window = gProgress.window;
  if (window == nullptr) return;
  ShowWindow(window, SW_HIDE);
  DestroyWindow(window);
  gProgress = {};

  // Whatever the window covered is repainted before the caller goes on; the
  // option buttons are left out.
  const AppWindows& app = App();
  for (HWND covered : {app.MainWindow, app.CommandBar, app.Tabs, app.View, app.SourceList, app.BookList,
                       app.ChapterList, app.SearchEntry, app.SearchButton, app.SearchList}) {
    if (covered != nullptr) UpdateWindow(covered);
  }
}

bool PumpAndCheckCancel() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // A quit request taken here stays pending in the layer for the outer
    // GetMessageW, so the program still ends.
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (gProgress.window == nullptr) return true;
  return IsWindowEnabled(gProgress.cancel) == FALSE;
}

HWND ProgressWindow() { return gProgress.window; }

void ResetProgress() {
  gProgress = {};
  gPlace = {};
}

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetProgress);
}  // namespace

}  // namespace lct
