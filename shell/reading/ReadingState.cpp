/*
 * Returns module settings, busy flags and font handle to startup values.
 */
#include "reading/ReadingState.h"

#include "reading/Reading.h"

namespace lct {

void ResetReadingState() {
  ResetModuleLoad();
  ResetChapterExtraction();
  ForgetViewFont();
}

}  // namespace lct
