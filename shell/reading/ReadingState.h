// The lasting state of the reading subsystem, private to reading/: each part
// keeps its own globals and offers a reset that ResetReadingState calls.
#pragma once

namespace lct {

// Clears ModuleInfo and the load-busy flag.
void ResetModuleLoad();
// Clears the extraction's busy flag.
void ResetChapterExtraction();
// Forgets the stored view font without deleting it: fixtures reset the
// graphics objects on their own.
void ForgetViewFont();

}  // namespace lct
