// Dialogs from templates (Resources.h), and message boxes.
//
// A dialog is a window of the dialog class whose procedure calls the
// program's dialog procedure first. That returns TRUE when it handled the
// message: the result is then what it stored with DWLP_MSGRESULT, except for
// WM_INITDIALOG and WM_CTLCOLOR... where it is the returned value itself (a
// brush). FALSE lets the dialog manager do its default: WM_CLOSE becomes
// WM_COMMAND IDCANCEL (posted, and not when the Cancel item is disabled) or,
// for a dialog whose only way out is the OK button in its caption, IDOK;
// everything else goes to DefWindowProcW.
//
// Creation: the items become child windows of their classes, sized by the
// dialog-unit rule of Resources.h, each given the dialog's font; then
// WM_INITDIALOG (wParam the first WS_TABSTOP item, lParam the creation
// parameter) before the call returns, and TRUE from it gives that item the
// focus. DS_CENTER centres the dialog on the screen; otherwise its place is
// relative to its owner. A modeless dialog with WS_VISIBLE shows itself.
// When an item cannot be created the dialog is not created either.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"

namespace plat {

// Modeless: the dialog's handle, or none.
HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC proc, LPARAM initParam);
// Modal: runs the dialog's own loop with the owner (its top-level window)
// disabled meanwhile and enabled again afterwards, and returns what
// EndDialog gave. An empty queue takes the next scripted action (Script.h).
// -1 when the dialog cannot be created, when it is destroyed without
// EndDialog, or when a quit request ends the loop (the quit stays pending
// for the outer loop).
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC proc, LPARAM initParam);
// Ends a modal dialog's loop with the result; the dialog is hidden at once
// and destroyed when its loop ends. On a modeless dialog it only hides it.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int maxCount);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

// Headless, a message box is recorded and answered at once (IDOK unless the
// headless back end is told otherwise); the GUI back end shows it. A null
// caption is recorded as none, the platform's default.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

struct MessageBoxRecord {
  HWND owner = nullptr;
  std::u16string text;
  std::u16string caption;
  bool hasCaption = false;
  UINT flags = 0;
  int answer = 0;
};
const std::vector<MessageBoxRecord>& MessageBoxLog();
void ClearMessageBoxLog();

// Layer extensions for scripted input and the back ends.
// The newest open (not ended) dialog made from this dialog resource id.
HWND FindOpenDialog(int templateId);
// The dialog resource id a dialog was made from, 0 if none.
int DialogTemplateIdOf(HWND dialog);
bool IsDialog(HWND window);
// The dialog of the innermost running modal loop, and its resource id
// (none and 0 when no modal loop runs).
HWND ModalDialog();
int ModalDialogTemplateId();

}  // namespace plat
