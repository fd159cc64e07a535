// The handheld shell's services: the menu bar, the input panel, full-screen
// dialogs, activation handling, shell execute and the common controls.
//
// The menu bar is a top-level window owned by its parent, across the bottom
// of the screen, holding a MenuBarModel that the GUI back end draws. A menu
// command reaches the parent as WM_COMMAND(MAKEWPARAM(id, 0), 0), as a tap
// on a menu item sends it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"

namespace plat {

// The shell's two bars, in screen pixels: the top bar with the active
// window's title and the menu bar across the bottom. Main windows and
// full-screen dialogs fill the room between them.
inline constexpr int kShellTopBarHeight = 26;
inline constexpr int kShellMenuBarHeight = 26;

struct SHMENUBARINFO {
  DWORD cbSize = 0;
  HWND hwndParent = nullptr;
  DWORD dwFlags = 0;
  UINT nToolBarId = 0;  // the menu bar description (RT_RCDATA)
  HINSTANCE hInstRes = nullptr;
  int nBmpId = 0;
  int cBmpImages = 0;
  HWND hwndMB = nullptr;  // out: the menu bar
  COLORREF clrBk = 0;
};
BOOL SHCreateMenuBar(SHMENUBARINFO* info);

struct MenuBarButton {
  UINT commandId = 0;
  std::u16string label;  // from its string resource, empty when there is none
  int submenuIndex = -1;
  BYTE state = 0;
  BYTE style = 0;
};

struct MenuBarModel : WindowModel {
  std::vector<MenuBarButton> buttons;
  MenuTemplate menu;     // a copy of the menu the buttons open
  int openSubmenu = -1;  // the submenu shown, -1 for none
};

// Simulated input: a tap on the menu item (or menu bar button) with this
// command id; sends WM_COMMAND to the menu bar's parent. False when the
// menu bar is dead or has no such command.
bool ChooseMenuCommand(HWND menuBar, UINT id);
// Test switch: the next SHCreateMenuBar fails.
void FailNextMenuBarCreation();

struct SHACTIVATEINFO {
  DWORD cbSize = 0;
  HWND hwndLastFocus = nullptr;
  UINT fSipUp : 1 = 0;
  UINT fSipOnDeactivation : 1 = 0;
  UINT fActive : 1 = 0;
  UINT fReserved : 29 = 0;
};
// The shell keeps the layout and the input panel in step; both return TRUE.
BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info, DWORD flags);
BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

// SHIDIF_SIZEDLGFULLSCREEN makes the dialog fill the screen between the top
// bar and the menu bar; SHIDIF_SIPDOWN hides the input panel;
// SHIDIF_DONEBUTTON puts an OK button in the caption (IDOK).
struct SHINITDLGINFO {
  DWORD dwMask = 0;
  HWND hDlg = nullptr;
  DWORD dwFlags = 0;
};
BOOL SHInitDialog(SHINITDLGINFO* info);
// Simulated input: a tap on the OK button in a dialog's caption, which
// sends WM_COMMAND(MAKEWPARAM(IDOK, BN_CLICKED), 0). False when the dialog
// has no such button (WS_EX_CAPTIONOKBTN or SHIDIF_DONEBUTTON).
bool TapCaptionOk(HWND dialog);

// The input panel (on-screen keyboard).
BOOL SipShowIM(DWORD flags);
bool InputPanelShown();
int InputPanelRequests();  // SipShowIM calls since the reset

struct SHELLEXECUTEINFOW {
  DWORD cbSize = 0;
  ULONG fMask = 0;
  HWND hwnd = nullptr;
  LPCWSTR lpVerb = nullptr;
  LPCWSTR lpFile = nullptr;
  LPCWSTR lpParameters = nullptr;
  LPCWSTR lpDirectory = nullptr;
  int nShow = 0;
  HINSTANCE hInstApp = nullptr;
  LPVOID lpIDList = nullptr;
  LPCWSTR lpClass = nullptr;
  HKEY hkeyClass = nullptr;
  DWORD dwHotKey = 0;
  HANDLE hIcon = nullptr;
  HANDLE hProcess = nullptr;
};
using SHELLEXECUTEINFO = SHELLEXECUTEINFOW;
// Hands the request to the back end: recorded headless, the desktop's
// handler for the GUI (started with an argument vector, never a shell).
BOOL ShellExecuteEx(SHELLEXECUTEINFOW* info);
const std::vector<ShellRequest>& ShellExecuteLog();

struct INITCOMMONCONTROLSEX {
  DWORD dwSize = 0;
  DWORD dwICC = 0;
};
// Registers the built-in control classes; TRUE.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
void InitRichInkDLL();
int RichInkInitCalls();

// Part of ResetWindowSystem: input panel down, no records, switches off.
void ResetShellState();

}  // namespace plat
