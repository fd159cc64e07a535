// The back end of the window system: what differs between running headless
// and drawing on a desktop.
//
// The layer keeps every window, model and message itself and tells the back
// end only what it must draw or hand to the desktop. (The clipboard is a
// model of its own, Clipboard.h, which the GUI back end listens to.)
// Nothing in the layer or above knows which back end runs; the headless one
// is the default, and the GUI program installs its own with SetBackend.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

// What ShellExecuteEx asks for, taken out of SHELLEXECUTEINFOW.
struct ShellRequest {
  ULONG mask = 0;
  HWND window = nullptr;
  std::u16string verb;
  std::u16string file;
  std::u16string parameters;
  std::u16string directory;
  int show = 0;
};

struct Backend {
  virtual ~Backend() = default;

  // Whether PollInput is worth calling while the program pumps the queue;
  // the headless back end has no input of its own.
  virtual bool PollsInput() const { return false; }
  // Turns pending input into messages or simulated taps, without waiting.
  virtual void PollInput() {}
  // The time by which the pump paces its polls; a test's back end may give
  // a clock it moves itself.
  virtual std::chrono::steady_clock::time_point Now() const {
    return std::chrono::steady_clock::now();
  }
  // Waits until input may have arrived. False when this back end has no
  // input to wait for, so an empty queue with no script left is an error.
  virtual bool WaitForInput() { return false; }

  // The window's look changed; the back end may coalesce these and paint at
  // its own rate.
  virtual void RepaintRequested(HWND /*window*/) {}
  virtual void WindowCreated(HWND /*window*/) {}
  virtual void WindowDestroyed(HWND /*window*/) {}
  virtual void WindowShown(HWND /*window*/, bool /*shown*/) {}
  // The window's text or enabled state changed with no repaint asked for
  // (a label set, a button disabled); a back end that draws shows it at its
  // next paint.
  virtual void WindowChanged(HWND /*window*/) {}

  // Shows a message box and returns the button chosen (IDOK).
  virtual int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption,
                             UINT flags) = 0;

  // Hands a link or file to the desktop; true when something took it.
  virtual bool ShellExecute(const ShellRequest& request) = 0;

  virtual void InputPanelChanged(bool /*shown*/) {}
};

// Installs a back end (not owned; it must outlive its use). Null restores
// the headless one.
void SetBackend(Backend* backend);
Backend& CurrentBackend();

}  // namespace plat
