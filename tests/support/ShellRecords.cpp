#include "tests/support/ShellRecords.h"

#include "app/base/AppWindows.h"
#include "app/base/Progress.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Registry.h"
#include "platform/ui/Window.h"

namespace lct::test {

void ResetShellRecords() {
  ResetProgress();
  ResetAppWindows();
  plat::ResetWindowSystem();
  plat::ResetRegistryForTesting();
  plat::ResetFaults();
}

}  // namespace lct::test
