// The words of the last search marked in the chapter a result leads to.
//
// The search remembers what it looked for; the jump to a result marks every
// match of it in the chapter shown, by the same folding and whole-word rule.
// The view's text stays as it is. A chapter picked by hand replaces the text
// and with it the marks; a changed search text forgets the search.
#pragma once

#include <memory>

#include "search/LineMatcher.h"

namespace lct {

// Called as a search ends, with the matcher of what it looked for.
void RememberSearch(std::unique_ptr<LineMatcher> search);
// The search text changed: the marks shown go, and no later jump marks.
void ForgetSearch();
// Marks the remembered search's matches in View (nothing when none is).
void MarkSearchInView();
// F3, Shift+F3: the next or previous mark's line first in View.
void ShowNextMarkInView(bool forward);

}  // namespace lct
