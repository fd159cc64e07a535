// The selection handlers of SourceList and BookList.
//
// The handlers run inside the main window's message handling. One that
// hands on selects item 0 of the next list and posts that list's
// selection-change notification, so one pick of a module runs, one posted
// message at a time, through its first book to its first chapter.
#pragma once

#include "platform/core/Types.h"

namespace lct {

void OnSourceSelected(plat::HWND window, bool handOn);
void OnBookSelected(plat::HWND window, bool handOn);

}  // namespace lct
