// The desktop program's back end: the one place that decides whether the
// program can show its screen.
#pragma once

namespace lct {

// Installs the GUI back end of the platform layer. False while no GUI back
// end is built into the program; the program then ends with a message.
bool StartGuiBackend();

}  // namespace lct
