// The search's reading of a book text: each line found as the readers find
// it and copied into the line buffer folded, in one pass over its bytes.
#pragma once

#include <cstddef>

#include "reading/TextLine.h"

namespace lct {

// The line FindTextLine finds at `position` (before `end`, the text's
// terminator; capacity >= 2), with its bytes copied into `line` folded and
// terminated, so `line` holds what NextTextLine and FoldCase would have left
// there. `line` must have room for `capacity` bytes.
TextLineSpan FoldNextLine(char* line, std::size_t capacity, const char* position, const char* end);

}  // namespace lct
