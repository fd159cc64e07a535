// Layer extension: marked runs of the text view's text (a program's search
// hits, say), drawn by a back end with a highlight colour. The text itself,
// its copy and its selection stay as they are.
//
// EM_SETMARKS (wParam: count, lParam: the CHARRANGEs, in UTF-16 units)
// replaces the marks; runs outside the text are cut or dropped, and the
// rest kept in text order; 0 clears them. WM_SETTEXT clears them too.
// Returns the number kept.
//
// EM_SHOWNEXTMARK (wParam 1: next, 0: previous) shows the next mark on a
// later line than the one shown last (the first mark when none was), or the
// previous on an earlier line, with its line as the view's first. Returns
// the mark's index, or -1 when there is none that way (the view stays).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Types.h"

namespace plat {

struct CHARRANGE {
  LONG cpMin;
  LONG cpMax;
};

// The view's model of its marks.
struct TextMarks {
  struct Run {
    std::size_t begin;
    std::size_t end;
  };
  std::vector<Run> runs;
  int shown = -1;        // the mark EM_SHOWNEXTMARK showed last
  unsigned scrolls = 0;  // counts the marks shown, so a back end sees each
};

// Simulated input: the user taps the view's "next mark" arrow, which a back
// end draws at the view's edge while it has marks. False when the view
// has none or cannot be reached.
bool TapNextMarkArrow(HWND view);

}  // namespace plat
