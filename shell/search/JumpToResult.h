// Showing the chapter of the result line picked in SearchList.
#pragma once

namespace lct {

// The handler of UM_RESULT_SELECTED: takes the book name and the chapter
// number out of the selected result line, shows the reading page, selects
// the book and the chapter and shows the chapter from its start.
void GoToSearchResult();

}  // namespace lct
