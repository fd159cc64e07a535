#include "app/AppReset.h"

#include "app/AboutBox.h"
#include "app/FolderChooser.h"
#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "app/base/AppWindows.h"
#include "app/base/Progress.h"
#include "library/Discovery.h"
#include "library/ItemStore.h"
#include "platform/core/Registry.h"
#include "platform/ui/Window.h"
#include "reading/Reading.h"

namespace lct {

void ResetApplication() {
  ResetItemStores();
  ResetProgress();
  ResetDiscovery();
  ResetReadingState();
  ResetAppWindows();
  ResetMainWindow();
  ResetFolderChooser();
  ResetAboutBox();
  plat::ResetWindowSystem();
  plat::ResetRegistryForTesting();
  UseProgramFolder();
}

}  // namespace lct
