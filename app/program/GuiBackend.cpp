#include "app/program/GuiBackend.h"

namespace lct {

// The program is headless-only until the GUI back end is linked in.
bool StartGuiBackend() { return false; }

}  // namespace lct
