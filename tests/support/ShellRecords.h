// One reset for the records of the layers and the platform below them, for
// the tests of the layers under the application (whose tests call
// ResetApplication instead).
#pragma once

namespace lct::test {

// ResetCoreRecords, and every record of the window system, as a new process
// starts without them. Resources stay registered.
void ResetShellRecords();

}  // namespace lct::test
