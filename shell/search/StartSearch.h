// The search run: GO searches the module selected in SourceList, in every
// book or in a range picked in the range dialog, and lists every matching
// line in SearchList as "book chapter:verse".
//
// Everything runs inside the handler of the search button. Between lines
// the message queue is pumped, so the progress window's Cancel and every
// other command are handled in the middle of a search; SearchButton and
// SearchEntry are disabled meanwhile.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// The handler of the search button.
void StartSearch(plat::HWND mainWindow);

}  // namespace lct
