// The reset of every record a test of the cores can change. Header only:
// the test that calls it links the library core.
#pragma once

#include "library/RecordResets.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Registry.h"

namespace lct::test {

// Forgets the fault switches, the in-memory registry and every record the
// linked layers registered a reset for, as a new process starts without
// them. The device root and the code page stay as they are set.
inline void ResetCoreRecords() {
  ResetRecords();
  plat::ResetRegistryForTesting();
  plat::ResetFaults();
}

}  // namespace lct::test
