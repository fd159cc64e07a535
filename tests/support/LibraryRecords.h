// The reset of ShellRecords.h, up to the library layer. Header only: the
// test that calls it links the library.
#pragma once

#include "library/Discovery.h"
#include "library/ItemStore.h"
#include "tests/support/ShellRecords.h"

namespace lct::test {

// ResetShellRecords, and both item stores and the scan's busy flag.
inline void ResetLibraryRecords() {
  ResetItemStores();
  ResetDiscovery();
  ResetShellRecords();
}

}  // namespace lct::test
