// The window system: classes, windows, the message queue.
//
// One thread. SendMessageW calls the window procedure directly; PostMessageW
// appends to one FIFO queue that GetMessageW and PeekMessageW take from.
// Every call checks its handle: a null handle or the handle of a destroyed
// window is ignored and the call returns 0 (SendMessageW too).
//
// What a window procedure returns, by family of message:
// - WM_CREATE: 0 to go on; -1 makes CreateWindowExW fail (returns no handle).
// - WM_DESTROY, WM_CLOSE, WM_SETFONT, WM_SETTEXT (TRUE on success), WM_COMMAND
//   and private messages: 0 when handled; the caller rarely looks.
// - WM_NOTIFY: the control's own convention (0 for TCN_SELCHANGE).
// - WM_CTLCOLORSTATIC: the brush to paint the background with, or 0.
// - Control messages (CB_, LB_, BM_, EM_, PBM_, TCM_, TVM_): the documented
//   result of each message, CB_ERR/LB_ERR (-1) on a bad index.
// A dialog procedure returns TRUE when it handled the message, FALSE to let
// the dialog manager do its default; for WM_INITDIALOG, TRUE means "give the
// default focus".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

namespace plat {

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSW {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  LPCWSTR lpszMenuName = nullptr;
  LPCWSTR lpszClassName = nullptr;
};

struct CREATESTRUCTW {
  LPVOID lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCWSTR lpszName = nullptr;
  LPCWSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  int code = 0;
};

// Classes. The built-in control classes ("COMBOBOX", "LISTBOX", "EDIT",
// "BUTTON", "STATIC", "SysTabControl32", "msctls_progress32",
// "SysTreeView32", "RichInk") are registered by the layer itself.
ATOM RegisterClassW(const WNDCLASSW* wndClass);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

// Windows. A child's hMenu argument is its control id. WM_CREATE is sent
// before CreateWindowExW returns. CW_USEDEFAULT for a top-level window gives
// the main window's place: the screen less a 26-pixel top bar and a 26-pixel
// menu bar at the bottom.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
// Sends WM_DESTROY, destroys children and owned windows; safe from inside
// the procedure of the window being destroyed, and never destroys twice.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT relation);  // GW_OWNER and friends
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR buffer, int maxCount);

// Layer extension: a window text made when it is read. For a label that
// changes far more often than anyone can look at it (the place of a search,
// at every verse), the text is written by `make` only when it is next read
// (WM_GETTEXT, WM_GETTEXTLENGTH, GetWindowTextW, and so a back end's view
// and the state dump) after MarkWindowTextChanged; reads in between see the
// same text. The next WM_SETTEXT ends it: the window keeps the text it is
// given. False for a window that does not exist.
BOOL SetWindowTextMaker(HWND window, std::function<void(std::u16string& text)> make);
// What the maker would write has changed; also tells the back end, as
// WM_SETTEXT does. False when the window has no maker.
BOOL MarkWindowTextChanged(HWND window);
int GetWindowTextLengthW(HWND window);
BOOL GetWindowRect(HWND window, RECT* rect);  // screen coordinates
BOOL GetClientRect(HWND window, RECT* rect);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
int GetClassNameW(HWND window, LPWSTR buffer, int maxCount);
// GCLP_HICON: the icon the window's class was registered with (a back end
// shows the main window's as the program's icon); 0 for other indexes.
ULONG_PTR GetClassLongPtrW(HWND window, int index);
inline constexpr int GCLP_HICON = -14;

inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWLP_USERDATA = -21;
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = static_cast<int>(sizeof(LRESULT));
inline constexpr int DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC));

inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;

BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);  // the window and all its parents shown
BOOL UpdateWindow(HWND window);     // a repaint request; the back end coalesces
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL EnableWindow(HWND window, BOOL enable);  // returns TRUE if it was disabled
BOOL IsWindowEnabled(HWND window);
BOOL BringWindowToTop(HWND window);
// The handle may carry its lowest bit set, as the shell's convention for
// "bring the owned windows too"; the layer strips it before the check.
BOOL SetForegroundWindow(HWND window);
HWND GetForegroundWindow();
HWND SetFocus(HWND window);  // returns the window that had the focus
HWND GetFocus();
HWND GetActiveWindow();

int GetSystemMetrics(int index);

// The queue.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Returns 0 for WM_QUIT, -1 on error, else nonzero. When the queue is empty
// it lets the back end turn pending input into messages, and headless it
// takes the next scripted action (Script.h); with none left it fails loudly.
BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMsg);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);

// Layer extension: the C++ model object behind a window (a control's items,
// selection and so on). Owned by the window and destroyed right after its
// WM_DESTROY; the GUI back end reads models to draw them.
struct WindowModel {
  virtual ~WindowModel() = default;
};
void SetWindowModel(HWND window, std::unique_ptr<WindowModel> model);
WindowModel* GetWindowModel(HWND window);
template <class T>
T* GetModel(HWND window) {
  WindowModel* model = GetWindowModel(window);
  // Every message to a control asks for its own model: the exact type
  // costs a comparison, and only a base or a wrong type takes the full cast.
  if (model != nullptr && typeid(*model) == typeid(T)) return static_cast<T*>(model);
  return dynamic_cast<T*>(model);
}

// Layer extensions for the back ends and tests.

// The screen's size in pixels (default 240 x 320); GetSystemMetrics reports
// it and CW_USEDEFAULT places the main window by it.
void SetScreenSize(int width, int height);

// The window tree, topmost first: a window's children, and the top-level
// windows (owned or not). A new child goes below its siblings, so children
// stand in creation order until one is brought to the top; a new top-level
// window goes on top.
std::vector<HWND> ChildWindows(HWND parent);
std::vector<HWND> TopLevelWindows();
std::size_t WindowCount();

// Repaint requests (UpdateWindow, InvalidateRect, MoveWindow with repaint).
// The count per window lives as long as the window; the log keeps the most
// recent requests in order, up to kRepaintLogCapacity of them.
inline constexpr std::size_t kRepaintLogCapacity = 4096;
int RepaintRequests(HWND window);
std::uint64_t TotalRepaintRequests();
std::vector<HWND> RepaintLog();
void ClearRepaintLog();

// Layer extension: resets the whole window system (all windows, classes
// other than the built-in ones, the queue, focus, counters) so no test
// depends on another's leftovers. Windows are forgotten without WM_DESTROY,
// as at the end of a process; graphics objects, dialogs, scripted input,
// the shell's state, the clipboard, the controls' test switches, the screen
// size and the back end (headless again) are reset too. Handles are still never reused. Resources stay registered
// (Resources.h has its own reset).
void ResetWindowSystem();

}  // namespace plat
