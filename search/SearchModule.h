// The catalogue walk of a search: the module's settings and its book
// entries, in catalogue order, each complete entry searched when it is in
// the range.
#pragma once

#include "search/BookRange.h"
#include "search/LineMatcher.h"
#include "search/SearchSink.h"

namespace lct {

// Walks the module's catalogue and searches the books in the range; the
// text is folded already and split into its tokens once here. A matcher,
// when given, tests the lines instead (SearchBook). Books are counted
// without wrapping: those past the 65,536 a range can name are searched
// only with all books.
void SearchModule(const char16_t* moduleFolder, const char* foldedText, int mode, BookRange range,
                  SearchSink& sink, const LineMatcher* matcher = nullptr);

}  // namespace lct
