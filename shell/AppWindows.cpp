/*
 * Keeps the window record and program instance in globals behind accessors; App returns a
 * reference, so writes reach every caller.
 */
#include "shell/AppWindows.h"

#include "library/RecordResets.h"

namespace lct {

namespace {

AppWindows gAppWindows;
plat::HINSTANCE gProgramInstance = nullptr;

}  // namespace

AppWindows& App() { return gAppWindows; }

plat::HINSTANCE ProgramInstance() { return gProgramInstance; }

void SetProgramInstance(plat::HINSTANCE instance) { gProgramInstance = instance; }

void ResetAppWindows() {
  // Only the handles are cleared; no window is destroyed.
  gAppWindows = AppWindows{};
  gProgramInstance = nullptr;
}

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetAppWindows);
}  // namespace

}  // namespace lct
