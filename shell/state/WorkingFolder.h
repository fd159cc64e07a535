// The working folder the user chose (File > Change working folder), kept
// for the next start: a start without a folder of its own scans it again
// while it exists.
#pragma once

#include <string>
#include <string_view>

namespace lct {

// The device path of the folder the source list was last filled from by a
// choice, or by a start that took it from the store; empty for the
// program's own folder.
const std::u16string& WorkingFolder();
void SetWorkingFolder(std::u16string_view deviceFolder);

}  // namespace lct
