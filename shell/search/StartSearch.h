// The search run: GO searches the module selected in SourceList, in every
// book or in a range picked in the range dialog, and lists every matching
// line in SearchList as "book chapter:verse".
//
// Everything runs inside the handler of the search button. Between lines
// the message queue is pumped, so the progress window's Cancel and every
// other command are handled in the middle of a search; SearchButton and
// SearchEntry are disabled meanwhile.
#pragma once

#include "platform/core/Types.h"
#include "search/BookRange.h"
#include "search/MatchLine.h"

namespace lct {

// The handler of the search button.
void StartSearch(plat::HWND mainWindow);

// Runs the range dialog modally: the range picked with OK, or kAllBooks for
// Cancel, for an empty BookList, and when the dialog ends any other way.
BookRange RangeDialog(plat::HWND owner);

// Walks the module's catalogue and searches the books in the range; the
// text is folded already and split into its tokens once here.
void SearchModule(const char16_t* moduleFolder, const char* foldedText, int mode, BookRange range);

// Searches one book file. A null folder, file name, ChapterSign or VerseSign
// searches nothing, and so do tokens made from no text.
void SearchBook(const char16_t* moduleFolder, const char16_t* fileName, const char16_t* bookName,
                const SearchTokens& tokens, const char* chapterSign, const char* verseSign,
                bool chapterZero, int mode);

// Appends "book chapter:verse" to SearchList and has it repainted; false
// when the list refused it.
bool AddSearchResult(const char16_t* bookName, int chapter, int verse);

}  // namespace lct
