// Start-up, the main window and its message loop.
//
// WinMain creates the main window, whose WM_CREATE builds the menu bar and
// the twelve controls, scans for modules and restores the last position, and
// then runs the loop until the quit message. Every other message of the main
// window goes through MainWndProc's dispatch.
#pragma once

#include <optional>

#include "platform/core/Types.h"
#include "platform/ui/Shell.h"

namespace lct {

inline constexpr const char16_t* kMainClassName = u"LCT";
inline constexpr const char16_t* kMainWindowTitle = u"Lectaria";

// The instance handle the front ends hand to WinMain, as the platform's
// start-up code would: a token for the program's module, never null.
plat::HINSTANCE ProgramModule();

// Returns 0 when InitInstance fails, else the quit message's wParam.
int WinMain(plat::HINSTANCE instance);
// True when the main window exists; everything of OnCreate has run then.
bool InitInstance(plat::HINSTANCE instance);
bool RegisterMainClass(const char16_t* className, plat::WNDPROC windowProc);
plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
void OnCreate(plat::HWND window);
void OnDestroy();
plat::HWND CreateCommandBar(plat::HWND window);

// WinMain's loop: GetMessageW until the quit message; returns its wParam.
int RunMessageLoop();
// Dispatches the messages waiting in the queue, and those they post, until
// it is empty, without ever waiting for input; for runs without a script
// (the CLI, benchmarks). Returns the quit code when a quit message came.
std::optional<int> RunQueueEmpty();

// The shell's activation record of the main window.
const plat::SHACTIVATEINFO& ActivationRecord();

// Clears the activation record, for test fixtures (the window record and
// the instance are reset by ResetAppWindows).
void ResetMainWindow();

}  // namespace lct
