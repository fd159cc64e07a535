// The controls of the search page and the options page, one creation
// operation each, made as those of ReadingControls.h are.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// Search page.
plat::HWND CreateSearchEntry(plat::HWND parent);
plat::HWND CreateSearchButton(plat::HWND parent);
plat::HWND CreateSearchList(plat::HWND parent);

// Options page.
plat::HWND CreateOptionSearchAll(plat::HWND parent);
plat::HWND CreateOptionSearchAny(plat::HWND parent);
plat::HWND CreateOptionSearchExact(plat::HWND parent);
plat::HWND CreateOptionSearchBooks(plat::HWND parent);
plat::HWND CreateOptionWholeWords(plat::HWND parent);
plat::HWND CreateOptionYoAsYe(plat::HWND parent);

}  // namespace lct
