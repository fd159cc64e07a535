// The catalogue walk of a search: the module's settings and its book
// entries, in catalogue order, each complete entry searched when it is in
// the range.
#pragma once

#include "search/BookRange.h"
#include "search/SearchSink.h"

namespace lct {

// Walks the module's catalogue and searches the books in the range; the
// text is folded already and split into its tokens once here.
void SearchModule(const char16_t* moduleFolder, const char* foldedText, int mode, BookRange range,
                  SearchSink& sink);

}  // namespace lct
