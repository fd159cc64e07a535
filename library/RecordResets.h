// One reset for every process-wide record of the program's layers.
//
// Each file that keeps such a record registers the function that clears it,
// once, at static initialisation:
//   const bool kResetRegistered = RegisterReset(&ResetScanRecord);
// ResetRecords then clears whatever the process has linked, so test
// fixtures, benchmarks and ResetApplication start as a fresh process would
// without a list of resets kept by hand. The resets must not depend on each
// other's order; the platform's own records are reset by its callers.
#pragma once

namespace lct {

using RecordReset = void (*)();

// Always true, for the registering constant.
bool RegisterReset(RecordReset reset);

// Runs every registered reset.
void ResetRecords();

}  // namespace lct
