/*
 * Measures the parent, creates a child control at a given place, and finishes it once the caller's
 * own set-up is done; no state is kept between calls.
 */
#include "app/ControlCreation.h"

#include <cstdint>

#include "shell/AppWindows.h"
#include "platform/ui/Window.h"

namespace lct {

using namespace plat;

ControlLayout ReadLayout(HWND parent) {
  ControlLayout layout;
  layout.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  RECT rect;
  // If this fails, both window sizes stay 0 while the screen width is still set; edges 10 and 250
  // give a width of 240.
  if (GetWindowRect(parent, &rect)) {
    layout.windowWidth = rect.right - rect.left;
    layout.windowHeight = rect.bottom - rect.top;
  }
  return layout;
}

HWND CreateChild(HWND parent, const char16_t* className, const char16_t* text, DWORD style,
                 ControlPlace place, int id) {
  // A child's menu argument carries its control id.
  HMENU menu = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id));
  return CreateWindowExW(0, className, text, style, place.x, place.y, place.width, place.height, parent,
                         menu, ProgramInstance(), nullptr);
}

HWND FinishControl(HWND control, bool shown) {
  BringWindowToTop(control);
  ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
  // Paints at once instead of waiting for the message loop, so it must follow ShowWindow.
  UpdateWindow(control);
  return control;
}

}  // namespace lct
