#include "app/AppReset.h"

#include "library/RecordResets.h"
#include "platform/core/Registry.h"
#include "platform/ui/Window.h"

namespace lct {

void ResetApplication() {
  // Every record of the layers, as each owning file registered its reset.
  ResetRecords();
  plat::ResetWindowSystem();
  plat::ResetRegistryForTesting();
}

}  // namespace lct
