// Hands links and files to the desktop (ShellExecuteEx in the GUI):
// "xdg-open" started with an argument vector, never through a shell, and
// reaped when it ends so no zombie stays behind.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Backend.h"

namespace plat::gui {

// The argument vector for a request: the opener, then the file or link.
// Empty when there is nothing to open.
std::vector<std::string> OpenerCommand(const ShellRequest& request);

// Starts the opener; true when it could be started.
bool OpenWithDesktop(const ShellRequest& request);
// Collects openers that have ended; called from the pump now and then.
void ReapOpeners();

}  // namespace plat::gui
