// The range dialog: two drop-down lists of the books of BookList, the upper
// one the first book of the range, the lower one the last.
#pragma once

#include "platform/core/Types.h"
#include "search/BookRange.h"

namespace lct {

// Runs the range dialog modally: the range picked with OK, or kAllBooks for
// Cancel, for an empty BookList, and when the dialog ends any other way.
BookRange RangeDialog(plat::HWND owner);

}  // namespace lct
