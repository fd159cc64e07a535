// The main window's own state, shared by its files.
#pragma once

#include "platform/ui/Shell.h"

namespace lct {

// The activation record as the shell's handlers take it, to change.
plat::SHACTIVATEINFO& ShellActivationRecord();

}  // namespace lct
