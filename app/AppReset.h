// One reset for everything the program keeps between runs of WinMain in one
// process, so test fixtures and benchmarks start each run as a fresh
// process would.
#pragma once

namespace lct {

// Forgets every window, queue entry, control switch and record of the
// platform's window system, the shell's window record and activation
// record, the folder chooser's and the about box's records, both item
// stores, the progress window, the busy flags, the reading state and the
// in-memory registry (read again from the store folder the environment
// names), and points the start-up scan back at the program's own folder.
// Resources stay registered.
void ResetApplication();

}  // namespace lct
