// The catalogue walk of a search: the module's settings and its book
// entries, in catalogue order, each complete entry searched when it is in
// the range.
#pragma once

#include "platform/core/Types.h"
#include "search/BookRange.h"
#include "search/LineMatcher.h"
#include "search/SearchSink.h"

namespace lct {

// Walks the module's catalogue and searches the books in the range; the
// text is folded already and split into its tokens once here. A matcher,
// when given, tests the lines instead (SearchBook). Books are counted
// without wrapping: those past the 65,536 a range can name are searched
// only with all books. `codePage` is the module's CodePage as its load read
// it, CP_ACP for one that names none: its book names are converted and its
// lines folded by it.
void SearchModule(const char16_t* moduleFolder, const char* foldedText, int mode, BookRange range,
                  SearchSink& sink, const LineMatcher* matcher = nullptr, plat::UINT codePage = 0);

}  // namespace lct
