// The desktop window's icon (_NET_WM_ICON): the program's icon, the one its
// main window's class was registered with.
#pragma once

#include <FL/Fl_Window.H>

#include "platform/core/Types.h"

namespace plat::gui {

// The sizes a task bar and a window switcher pick from.
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 64};

// Gives the window the icon at each of those sizes, each drawn from the
// icon's 16- or 32-pixel image enlarged by a whole factor, never blurred.
// False when the icon has no picture.
bool SetWindowIcon(Fl_Window& window, HICON icon);

}  // namespace plat::gui
