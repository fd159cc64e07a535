// Dialogs: creation from a template and the dialog manager's procedure.
#include "platform/ui/Dialog.h"

#include <algorithm>
#include <memory>

#include "platform/ui/Gdi.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kDotsPerInch = 96;

// Messages whose answer is the dialog procedure's return value itself
// rather than DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
  return message == WM_INITDIALOG || message == WM_CTLCOLORSTATIC;
}

HFONT MakeDialogFont(const DialogTemplate& dialog) {
  LOGFONTW font;
  // Converts points to pixels, rounding to the nearest: 8 points give (768 + 36) / 72 = 11. The
  // minus sign asks for a character height rather than a cell height.
  font.lfHeight = -((dialog.fontSize * kDotsPerInch + kPointsPerInch / 2) / kPointsPerInch);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  // Longer names are cut to leave the last place of lfFaceName for the terminator.
  std::size_t length = std::min(dialog.fontName.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  std::copy_n(dialog.fontName.data(), length, font.lfFaceName);
  return CreateFontIndirectW(&font);
}

// The item that gets the focus by default: the first with WS_TABSTOP that
// is shown and enabled.
HWND FirstTabStop(HWND dialog) {
  // Looks at each item's own style bits, which work while the dialog itself is still hidden, as it
  // is when this runs.
  for (HWND child : ChildWindows(dialog)) {
    auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if ((style & WS_TABSTOP) != 0 && (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0) return child;
  }
  return nullptr;
}

// Stops at the first item that cannot be made and leaves the earlier ones in place; the caller
// removes them by destroying the dialog.
bool CreateItems(HWND dialog, const DialogTemplate& dialogTemplate, HINSTANCE instance, HGDIOBJ font) {
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    // An icon item names its resource in the creation text; the static
    // loads the icon itself.
    LPCWSTR text = item.iconId != 0 ? MAKEINTRESOURCEW(item.iconId) : item.text.c_str();
    HWND control = CreateWindowExW(item.exStyle, item.className.c_str(), text, item.style | WS_CHILD,
                                   DialogUnitsToPixels(item.x), DialogUnitsToPixels(item.y),
                                   DialogUnitsToPixels(item.cx), DialogUnitsToPixels(item.cy), dialog,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
    // Creating a control runs handlers that may destroy the dialog, so a valid control alone is
    // not enough to go on.
    if (control == nullptr || !IsWindow(dialog)) return false;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return true;
}

}  // namespace

namespace detail {

// Builds the dialog hidden, attaches its state, creates the items, sends WM_INITDIALOG and only
// then shows it. A handler can destroy the dialog at several of these steps, so the record is
// looked up again after them and null is returned once it is gone. A modal dialog is shown even
// without WS_VISIBLE in its template.
HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc,
                        LPARAM initParam, bool modal) {
  if (dialogTemplate == nullptr || (owner != nullptr && Find(owner) == nullptr)) return nullptr;
  const DialogTemplate& t = *dialogTemplate;
  const bool child = (t.style & WS_CHILD) != 0;
  const int width = DialogUnitsToPixels(t.cx);
  const int height = DialogUnitsToPixels(t.cy);
  int x = DialogUnitsToPixels(t.x);
  int y = DialogUnitsToPixels(t.y);
  // Centring ignores the template's position: a dialog 200 wide on a screen 240 wide starts at x
  // 20. Otherwise the position counts from the corner of the owner's top-level window. A child
  // keeps its template position unchanged.
  if (!child && (t.style & DS_CENTER) != 0) {
    x = (Windows().screenWidth - width) / 2;
    y = (Windows().screenHeight - height) / 2;
  } else if (!child && owner != nullptr) {
    RECT ownerRect;
    GetWindowRect(TopLevelAncestor(owner), &ownerRect);
    x += ownerRect.left;
    y += ownerRect.top;
  }
  // Shown only once WM_INITDIALOG is done.
  HWND dialog = CreateWindowExW(t.exStyle, kDialogClassName, t.caption.c_str(), t.style & ~WS_VISIBLE, x, y,
                                width, height, owner, nullptr, instance, nullptr);
  WindowRecord* record = Find(dialog);
  if (record == nullptr) return nullptr;
  // The state is attached only after CreateWindowExW returns, so the dialog procedure does not see
  // WM_CREATE; DialogWindowProc passes it to the default handling instead.
  record->dialog = std::make_unique<DialogState>();
  record->dialog->proc = proc;
  record->dialog->templateId = DialogTemplateId(dialogTemplate);
  record->dialog->captionOk = (t.exStyle & WS_EX_CAPTIONOKBTN) != 0;
  // The stock font is used but not stored in the dialog's state, because destruction deletes the
  // font found there. Only a font made for this dialog may go into that field.
  HGDIOBJ font = GetStockObject(SYSTEM_FONT);
  if ((t.style & DS_SETFONT) != 0 && !t.fontName.empty()) {
    record->dialog->font = MakeDialogFont(t);
    font = record->dialog->font;
  }

  SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (!CreateItems(dialog, t, instance, font)) {
    DestroyWindow(dialog);
    return nullptr;
  }
  HWND focus = FirstTabStop(dialog);
  // The proposed focus may be null when no item qualifies. A nonzero answer accepts the proposal;
  // zero means that the procedure has dealt with the focus itself.
  LRESULT giveFocus = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam);
  record = Find(dialog);
  if (record == nullptr) return nullptr;
  // The item may have been destroyed during WM_INITDIALOG, so the handle is tested before use.
  if (giveFocus != 0 && IsWindow(focus)) SetFocus(focus);
  if ((t.style & DS_SETFOREGROUND) != 0 && !child) SetForegroundWindow(dialog);
  record = Find(dialog);
  if (record == nullptr) return nullptr;
  // A dialog already ended during WM_INITDIALOG is not shown, but its handle is still returned as
  // long as the window exists.
  const bool ended = record->dialog != nullptr && record->dialog->ended;
  if (!ended && (modal || (t.style & WS_VISIBLE) != 0)) ShowWindow(dialog, SW_SHOW);
  return IsWindow(dialog) ? dialog : nullptr;
}

LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = Find(window);
  DLGPROC proc = (record != nullptr && record->dialog != nullptr) ? record->dialog->proc : nullptr;
  if (proc != nullptr) {
    // Cleared before each call so that a handled message which sets no result answers 0 rather
    // than the result of an earlier message.
    record->dialog->msgResult = 0;
    INT_PTR handled = proc(window, message, wParam, lParam);
    if (handled != 0) {
      // For these messages the return value is the answer, such as the brush for
      // WM_CTLCOLORSTATIC. For others nonzero only means handled, and the answer is read from
      // msgResult.
      if (AnswersDirectly(message)) return handled;
      // The procedure may have destroyed the dialog, taking its state along; the answer is then 0.
      record = Find(window);
      return (record != nullptr && record->dialog != nullptr) ? record->dialog->msgResult : 0;
    }
  }
  // Reached when the window has no dialog procedure yet or the procedure returned 0.
  return DefDlgProcW(window, message, wParam, lParam);
}

}  // namespace detail

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM initParam) {
  return detail::CreateDialogWindow(instance, dialogTemplate, owner, proc, initParam, false);
}

namespace detail {

// Works out which command closing the dialog stands for. False means that closing must do nothing,
// either because the window is gone or because its Cancel button is disabled. On success cancel
// may still be null, since a dialog need not have that button.
bool DialogCloseCommand(HWND dialog, WORD& command, HWND& cancel) {
  WindowRecord* record = Find(dialog);
  if (record == nullptr) return false;
  cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel != nullptr && !IsWindowEnabled(cancel)) return false;
  // IDOK is chosen only when the caption has an OK button and the dialog has no Cancel item; with
  // a Cancel item present, closing means IDCANCEL.
  const bool okOnly = record->dialog != nullptr && record->dialog->captionOk && cancel == nullptr;
  command = okOnly ? IDOK : IDCANCEL;
  return true;
}

}  // namespace detail

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (detail::Find(dialog) == nullptr) return 0;
  if (message == WM_CLOSE) {
    WORD command = 0;
    HWND cancel = nullptr;
    if (detail::DialogCloseCommand(dialog, command, cancel)) {
      // Closing does not destroy the dialog here. The command is posted as if the button had been
      // clicked, so the dialog procedure handles it later from the queue and decides what happens.
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
    }
    return 0;
  }
  return DefWindowProcW(dialog, message, wParam, lParam);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int maxCount) {
  return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), buffer, maxCount));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return FALSE;
  // The button's answer is ignored, so TRUE says only that the item exists.
  SendMessageW(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

HWND FindOpenDialog(int templateId) {
  // Top-level windows stand topmost first, so the first found is the newest
  // one in front; child dialogs are not looked for.
  for (HWND window : detail::Windows().topLevel) {
    detail::WindowRecord* record = detail::Find(window);
    // A dialog that has ended or is being destroyed can still be in the list, so it is passed over
    // and an older one with the same template can be found.
    if (record != nullptr && record->dialog != nullptr && !record->destroying && !record->dialog->ended &&
        record->dialog->templateId == templateId) {
      return window;
    }
  }
  return nullptr;
}

int DialogTemplateIdOf(HWND dialog) {
  detail::WindowRecord* record = detail::Find(dialog);
  // A result of 0 also stands for a missing window or one without dialog state.
  return (record == nullptr || record->dialog == nullptr) ? 0 : record->dialog->templateId;
}

bool IsDialog(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  // Depends on the attached state, not the class name, so it is false while CreateWindowExW is
  // still running for a new dialog.
  return record != nullptr && record->dialog != nullptr;
}

}  // namespace plat
