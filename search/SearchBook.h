// Searching one book file, a line at a time, with the chapter and verse
// numbers counted from the markers on the way.
#pragma once

#include "search/LineMatcher.h"
#include "search/MatchLine.h"
#include "search/SearchSink.h"
#include "search/TextFold.h"

namespace lct {

// Searches one book file and reports to `sink`. A null folder, file name,
// ChapterSign or VerseSign searches nothing, and so do tokens made from no
// text. Each line is folded with `fold` (the module's code page's) before it
// is tested (in UTF-8, each line whose bytes may fold to a match, unless a
// matcher may accept lines without the tokens); a matcher, when given, tests
// it in place of the tokens and the mode (the search options, or words the
// code page could not hold).
void SearchBook(const char16_t* moduleFolder, const char16_t* fileName, const char16_t* bookName,
                const SearchTokens& tokens, const char* chapterSign, const char* verseSign,
                bool chapterZero, int mode, SearchSink& sink, const LineMatcher* matcher = nullptr,
                const TextFold& fold = TextFold::ForCodePage(0));

}  // namespace lct
