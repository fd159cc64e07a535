// The reset of ShellRecords.h, up to the reading layer. Header only: the
// test that calls it links the reading layer.
#pragma once

#include "reading/Reading.h"
#include "tests/support/LibraryRecords.h"

namespace lct::test {

// ResetLibraryRecords, and the loaded module, the extraction's busy flag
// and the view's font.
inline void ResetReadingRecords() {
  ResetReadingState();
  ResetLibraryRecords();
}

}  // namespace lct::test
