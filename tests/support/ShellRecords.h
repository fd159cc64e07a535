// One reset for the records of the shell base and the platform below it,
// for the tests of the layers under the application (whose tests call
// ResetApplication instead).
#pragma once

namespace lct::test {

// Forgets the fault switches, the in-memory registry, every record of the
// window system, the progress window and the shell's window record, as a
// new process starts without them. Resources stay registered; the device
// root and the code page stay as they are set.
void ResetShellRecords();

}  // namespace lct::test
