// How the words of a search text must occur in a line.
#pragma once

namespace lct {

// Stored as these numbers in the saved state; any other value matches nothing.
enum SearchMode : int {
  SearchAllWords = 0,
  SearchAnyWord = 1,
  SearchExactPhrase = 2,
};

}  // namespace lct
