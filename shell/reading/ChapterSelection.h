// The selection handler of ChapterList, the last step of the selection chain.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// The window and hand-on arguments are taken for symmetry with the other
// handlers; there is no further step to hand on to.
void OnChapterSelected(plat::HWND window = nullptr, bool handOn = false);

}  // namespace lct
