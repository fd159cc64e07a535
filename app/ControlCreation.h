// What the creation operations of the main window's controls share.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// The main window's size as GetWindowRect gives it, and the screen width,
// both read at each creation.
struct ControlLayout {
  int screenWidth = 0;  // W
  int windowWidth = 0;  // MW
  int windowHeight = 0; // MH
};
ControlLayout ReadLayout(plat::HWND parent);

struct ControlPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// CreateWindowExW for a child of `parent` with the program instance, no
// extended style and no creation data; id 0 for a control without an id.
plat::HWND CreateChild(plat::HWND parent, const char16_t* className, const char16_t* text,
                       plat::DWORD style, ControlPlace place, int id);

// The steps after the extra set-up of each control: to the top of its
// siblings, shown or hidden, repainted. Returns the handle.
plat::HWND FinishControl(plat::HWND control, bool shown);

}  // namespace lct
