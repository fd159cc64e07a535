/*
 * Clears the core records first and the window system's after them.
 */
#include "tests/support/ShellRecords.h"

#include "platform/ui/Window.h"
#include "tests/support/CoreRecords.h"

namespace lct::test {

void ResetShellRecords() {
  ResetCoreRecords();
  plat::ResetWindowSystem();
}

}  // namespace lct::test
