// The twelve controls of the main window, one creation operation each.
//
// Each creates its control as a child of the main window at the place the
// screen width and the main window's size give, brings it to the top of its
// siblings, shows or hides it and repaints it; it returns the handle, or none
// when the creation fails. The caller records the handle in AppWindows.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// Reading page, and the tabs above all pages.
plat::HWND CreateTabs(plat::HWND parent);
plat::HWND CreateSourceList(plat::HWND parent);
plat::HWND CreateBookList(plat::HWND parent);
plat::HWND CreateChapterList(plat::HWND parent);
plat::HWND CreateView(plat::HWND parent);

// Search page.
plat::HWND CreateSearchEntry(plat::HWND parent);
plat::HWND CreateSearchButton(plat::HWND parent);
plat::HWND CreateSearchList(plat::HWND parent);

// Options page.
plat::HWND CreateOptionSearchAll(plat::HWND parent);
plat::HWND CreateOptionSearchAny(plat::HWND parent);
plat::HWND CreateOptionSearchExact(plat::HWND parent);
plat::HWND CreateOptionSearchBooks(plat::HWND parent);

}  // namespace lct
