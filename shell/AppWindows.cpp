#include "app/base/AppWindows.h"

namespace lct {

namespace {

AppWindows gAppWindows;
plat::HINSTANCE gProgramInstance = nullptr;

}  // namespace

AppWindows& App() { return gAppWindows; }

plat::HINSTANCE ProgramInstance() { return gProgramInstance; }

void SetProgramInstance(plat::HINSTANCE instance) { gProgramInstance = instance; }

void ResetAppWindows() {
  gAppWindows = AppWindows{};
  gProgramInstance = nullptr;
}

}  // namespace lct
