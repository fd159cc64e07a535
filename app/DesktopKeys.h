// The desktop's keys, beside the handheld's: shortcuts for menu commands,
// Enter in the search box, and turning to the next or previous chapter.
// Each sends a command or a notification the program already handles.
#pragma once

namespace lct {

// Installs the keys as the layer's key preview and names the menu
// commands' shortcuts; the desktop program calls it before WinMain.
void InstallDesktopKeys();

}  // namespace lct
