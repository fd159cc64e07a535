// The controls of the reading page, and the tabs above all pages, one
// creation operation each.
//
// Each creates its control as a child of the main window at the place the
// screen width and the main window's size give, brings it to the top of its
// siblings, shows or hides it and repaints it; it returns the handle, or none
// when the creation fails. The caller records the handle in AppWindows.
#pragma once

#include "platform/core/Types.h"

namespace lct {

plat::HWND CreateTabs(plat::HWND parent);
plat::HWND CreateSourceList(plat::HWND parent);
plat::HWND CreateBookList(plat::HWND parent);
plat::HWND CreateChapterList(plat::HWND parent);
plat::HWND CreateView(plat::HWND parent);

}  // namespace lct
