// The headless back end: no screen, no desktop. Message boxes are answered
// at once and shell requests succeed without starting anything. Tests read what the layer recorded (Dialog.h,
// Shell.h) and may change the answers here.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Backend.h"

namespace plat::headless {

Backend& TheBackend();

// The button every message box answers with (default IDOK).
void SetMessageBoxAnswer(int answer);
// Whether ShellExecuteEx succeeds (default true), to show the paths where no
// program takes the request.
void SetShellExecuteResult(bool succeeds);

// Back to the defaults.
void Reset();

}  // namespace plat::headless
