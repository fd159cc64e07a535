/*
 * Holds the chosen folder in one string for the whole program; a reference from WorkingFolder
 * shows later changes, the reset included.
 */
#include "shell/state/WorkingFolder.h"

#include "library/RecordResets.h"

namespace lct {

namespace {

std::u16string gWorkingFolder;

void ResetWorkingFolder() { gWorkingFolder.clear(); }

[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetWorkingFolder);

}  // namespace

const std::u16string& WorkingFolder() { return gWorkingFolder; }

void SetWorkingFolder(std::u16string_view deviceFolder) { gWorkingFolder = deviceFolder; }

}  // namespace lct
