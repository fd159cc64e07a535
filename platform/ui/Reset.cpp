// One reset for the whole window system, for test fixtures.
#include "platform/ui/Backend.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Script.h"
#include "platform/ui/WindowInternal.h"
#include "platform/ui/headless/Headless.h"

namespace plat {

// Clearing the queue also drops a pending quit, which would otherwise end the next test's first
// message loop. Registered resources are not covered by a call here; ResetResources clears those.
void ResetWindowSystem() {
  detail::ResetWindowTable();
  detail::ResetQueue();
  detail::ResetDialogs();
  detail::ResetClasses();
  detail::ResetGdiObjects();
  detail::ResetScriptState();
  detail::ResetShell();
  ResetClipboard();
  detail::ResetKeyboard();
  ResetControlTestSwitches();
  SetBackend(nullptr);
  headless::Reset();
}

}  // namespace plat
