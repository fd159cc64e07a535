// The about box's dialog procedure and the life of its brush.
#include "app/AboutBox.h"

#include "library/RecordResets.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct {

namespace {

using namespace plat;

// Full screen, the shell's OK button, the input panel down (13).
constexpr DWORD kDialogFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
constexpr INT_PTR kClosedResult = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLinkBlue = RGB(0, 0, 255);

HBRUSH gBrush = nullptr;

// The contact label draws like a link; every other static keeps the
// dialog's default colours.
INT_PTR StaticColors(HWND dialog, WPARAM wParam, LPARAM lParam) {
  if (reinterpret_cast<HWND>(lParam) != GetDlgItem(dialog, IDC_CONTACT)) {
    return DefWindowProcW(dialog, WM_CTLCOLORSTATIC, wParam, lParam);
  }
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, kLinkBlue);
  SetBkColor(dc, kWhite);
  return reinterpret_cast<INT_PTR>(gBrush);
}

}  // namespace

INT_PTR AboutBox(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SHINITDLGINFO shell;
      shell.dwMask = SHIDIM_FLAGS;
      shell.hDlg = dialog;
      shell.dwFlags = kDialogFlags;
      SHInitDialog(&shell);
      ReleaseAboutBrush();  // one brush per opening, whatever happened before
      gBrush = CreateSolidBrush(kWhite);
      const std::u16string address = ContactAddress();
      SetDlgItemTextW(dialog, IDC_CONTACT, address.c_str());
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, kClosedResult);
      } else if (LOWORD(wParam) == IDC_CONTACT) {
        OpenContactLink();  // the box stays open
      }
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return StaticColors(dialog, wParam, lParam);
    case WM_CLOSE:
    case WM_DESTROY:
      ReleaseAboutBrush();
      return FALSE;
    default:
      return FALSE;
  }
}

void ReleaseAboutBrush() {
  if (gBrush == nullptr) return;
  DeleteObject(gBrush);
  gBrush = nullptr;
}

HBRUSH AboutBrush() {
  return gBrush;
}

void ResetAboutBox() {
  gBrush = nullptr;
}

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetAboutBox);
}  // namespace


}  // namespace lct
