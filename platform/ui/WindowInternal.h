// Private to platform/ui: the records behind window handles and the pieces
// the files of the window system share.
//
// A record stays in the table until its DestroyWindow is complete, and a
// window procedure may destroy any window, its own included. So code that
// calls a procedure (SendMessageW and everything built on it) looks the
// record up again afterwards instead of keeping a pointer across the call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"

namespace plat {
struct Backend;
}  // namespace plat

namespace plat::detail {

inline constexpr int kDefaultScreenWidth = 240;
inline constexpr int kDefaultScreenHeight = 320;
// The shell's bars: the top bar and the menu bar, each this high.
inline constexpr int kTopBarHeight = kShellTopBarHeight;
inline constexpr int kMenuBarHeight = kShellMenuBarHeight;

// What a dialog adds to its window.
struct DialogState {
  DLGPROC proc = nullptr;
  int templateId = 0;  // 0 when the template was not a registered resource
  bool ended = false;
  INT_PTR result = 0;
  LONG_PTR msgResult = 0;  // DWLP_MSGRESULT
  LONG_PTR user = 0;       // DWLP_USER
  HFONT font = nullptr;    // made for the dialog, deleted with it
  bool captionOk = false;  // an OK button in the caption
};

struct WindowRecord {
  HWND handle = nullptr;
  std::u16string className;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::u16string text;
  // SetWindowTextMaker: `text` is made again at its next read while stale.
  std::function<void(std::u16string&)> textMaker;
  bool textStale = false;
  // Relative to the parent for a child window, on the screen otherwise; the
  // client area is the whole window.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  HWND parent = nullptr;  // child windows only
  HWND owner = nullptr;   // top-level windows only
  std::vector<HWND> children;  // topmost first
  int id = 0;
  HINSTANCE instance = nullptr;
  LONG_PTR userData = 0;
  std::vector<LONG_PTR> extra;  // the class's window bytes, in pointer-sized slots
  HFONT font = nullptr;         // WM_SETFONT as DefWindowProcW keeps it
  bool destroying = false;
  int repaints = 0;
  std::unique_ptr<DialogState> dialog;
  std::unique_ptr<WindowModel> model;
};

// A place in the window table. A handle names its slot and the serial
// number of the window made in it, so a lookup is an index and one
// comparison, and the handle of a dead window finds nothing even after a
// newer window took its slot.
struct WindowSlot {
  std::uintptr_t token = 0;  // 0 while the slot is free
  std::unique_ptr<WindowRecord> record;
};

struct WindowSystem {
  std::vector<WindowSlot> slots;
  std::vector<std::size_t> freeSlots;
  std::size_t liveWindows = 0;
  std::vector<HWND> topLevel;  // topmost first
  HWND focus = nullptr;
  HWND foreground = nullptr;
  int screenWidth = kDefaultScreenWidth;
  int screenHeight = kDefaultScreenHeight;
  std::uint64_t totalRepaints = 0;
  // The most recent repaint requests, a ring of fixed size: logging one
  // costs a store, however many a search makes.
  std::array<HWND, kRepaintLogCapacity> repaintLog{};
  std::size_t repaintLogNext = 0;  // where the next request goes
  std::size_t repaintLogSize = 0;
};

WindowSystem& Windows();
// Forgets every window and resets the settings; the handle counter goes on.
void ResetWindowTable();

WindowRecord* Find(HWND window);
// A new record with a handle never used before, linked into the tree.
WindowRecord& AddWindow(std::unique_ptr<WindowRecord> record);
// Unlinks and erases the record; returns its model so the caller decides
// when it is released.
std::unique_ptr<WindowModel> RemoveWindow(HWND window);

// The list the window stands in: its parent's children or the top-level
// windows. Null for a dead window.
std::vector<HWND>* SiblingList(HWND window);
HWND TopLevelAncestor(HWND window);
bool IsAncestor(HWND ancestor, HWND window);

void RequestRepaint(HWND window);
void RequestRepaint(WindowRecord& record);

// Classes.
struct ClassRecord {
  std::u16string name;
  ATOM atom = 0;
  WNDCLASSW info;
};
const ClassRecord* FindClass(LPCWSTR name);
void EnsureBuiltinClasses();
void ResetClasses();
inline constexpr char16_t kDialogClassName[] = u"#32770";
inline constexpr char16_t kMenuBarClassName[] = u"PlatMenuBar";
LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT MenuBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

std::u16string TextOf(LPCWSTR text);
// The same text, not copied; empty for none and for a resource id.
std::u16string_view TextViewOf(LPCWSTR text);

// The queue.
void ResetQueue();
bool BackendPollsInput();
// The back end SetBackend installed, or null while the headless one runs.
Backend* InstalledBackend();
// Called when the queue is empty and the caller must wait: runs the next
// scripted action or lets the back end wait for input. False once the
// script has failed in report mode; in exit mode a failure ends the process.
bool WaitForInput(std::string_view waitingIn);
bool QuitPending();

// Script.
bool RunNextScriptedAction(std::string_view waitingIn);
bool HasScriptedActions();
bool ScriptFailed();
void ResetScriptState();

// Dialogs and the shell.
void ResetDialogs();
// The command closing a dialog sends (IDCANCEL, or IDOK when the caption's
// OK button is its only way out) and the Cancel item; false while the
// Cancel item is disabled.
bool DialogCloseCommand(HWND dialog, WORD& command, HWND& cancel);
void ResetShell();
void ResetGdiObjects();

}  // namespace plat::detail
