// The catalogue walk of a search: the module's settings and its book
// entries, in catalogue order, each complete entry searched when it is in
// the range.
#include "search/SearchModule.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/core/Strings.h"
#include "search/SearchBook.h"

namespace lct {

namespace {

// What the walk keeps, all cleared when it starts. Unlike the module load,
// an entry is complete with PathName and FullName alone, so a book without
// ShortName is searched although BookList does not list it.
struct SearchWalk {
  char ChapterSign[kModuleTextBytes] = {};
  char VerseSign[kModuleTextBytes] = {};
  bool ChapterZero = false;
  char PathName[kCatalogueLineBytes] = {};
  char FullName[kCatalogueLineBytes] = {};
  // Counts the complete entries; a range names the first 65,536 only.
  std::uint32_t bookIndex = 0;
};

// A value longer than its field is cut to it.
void CopyValue(std::span<char> field, const char* value) {
  std::memset(field.data(), 0, field.size());
  plat::CopyText(field, value);
}

void TakeKey(const CatalogueLine& line, SearchWalk& walk) {
  if (line.Is("ChapterSign")) {
    CopyValue(walk.ChapterSign, line.value);
  } else if (line.Is("VerseSign")) {
    CopyValue(walk.VerseSign, line.value);
  } else if (line.Is("ChapterZero")) {
    walk.ChapterZero = IsYes(line.value);
  } else if (line.Is("PathName")) {
    CopyValue(walk.PathName, line.value);
  } else if (line.Is("FullName")) {
    CopyValue(walk.FullName, line.value);
  }
}

int ToWide(const char* text, std::span<char16_t> out, plat::UINT codePage) {
  return plat::MultiByteToWideChar(codePage, 0, text, -1, out.data(),
                                   static_cast<int>(out.size()));
}

// Searches the complete entry if it is in the range; true when a cancel was
// asked for at the poll after it.
bool TakeEntry(const char16_t* moduleFolder, const SearchTokens& tokens, int mode, BookRange range,
               plat::UINT codePage, SearchWalk& walk, SearchSink& sink, const LineMatcher* matcher) {
  char16_t fileName[kTextUnits] = {};
  char16_t bookName[kTextUnits] = {};
  ToWide(walk.PathName, fileName, codePage);
  ToWide(walk.FullName, bookName, codePage);
  bool cancelled = false;
  if (fileName[0] != u'\0' && bookName[0] != u'\0') {
    if (InRange(range, walk.bookIndex)) {
      SearchBook(moduleFolder, fileName, bookName, tokens, walk.ChapterSign, walk.VerseSign,
                 walk.ChapterZero, mode, sink, matcher, TextFold::ForCodePage(codePage));
      sink.BookSearched();
    }
    ++walk.bookIndex;
    cancelled = sink.Cancelled();
  }
  walk.PathName[0] = '\0';
  walk.FullName[0] = '\0';
  return cancelled;
}

}  // namespace

void SearchModule(const char16_t* moduleFolder, const char* foldedText, int mode, BookRange range,
                  SearchSink& sink, const LineMatcher* matcher, plat::UINT codePage) {
  if (moduleFolder == nullptr) return;
  // Split once here for every line of every book.
  const SearchTokens tokens(foldedText);
  SearchWalk walk;
  WalkCatalogue(moduleFolder, [&](const CatalogueLine& line) {
    TakeKey(line, walk);
    // The completeness test runs after every line, also one that did not split.
    if (walk.PathName[0] == '\0' || walk.FullName[0] == '\0') return CatalogueStep::Continue;
    return TakeEntry(moduleFolder, tokens, mode, range, codePage, walk, sink, matcher) ? CatalogueStep::Stop
                                                              : CatalogueStep::Continue;
  });
}

}  // namespace lct
