// The commands of the main window: its menu items, buttons and the
// notifications of its controls.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// Carries out the WM_COMMAND that `wParam` describes.
void OnCommand(plat::HWND window, plat::WPARAM wParam);

}  // namespace lct
