// The state dump's text: the screen, its bars, the input panel, the open
// popup or message box, and every window with its controls as drawn.
#pragma once

#include <string>

#include "platform/gui/MessageBoxView.h"
#include "platform/gui/Screen.h"
#include "platform/gui/WindowViews.h"

namespace plat::gui {

// `messageBox` is the one shown now, or none.
std::string DescribeState(Screen& screen, WindowViews& views, const ShownMessageBox* messageBox);

}  // namespace plat::gui
