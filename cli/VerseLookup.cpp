/*
 * Finds and renders the verses of one module's books. Verses reads and splits a book at its first
 * request and keeps the outcome in books_; ResultText takes a result line apart, picks the book by
 * its full name and then goes through Verses and Text.
 */
#include "cli/VerseLookup.h"

#include <vector>

#include "library/Limits.h"
#include "library/PathJoin.h"
#include "platform/core/Strings.h"
#include "reading/BookFile.h"

namespace lct::cli {

namespace {

// A path that cannot be joined gives none, just as an unreadable file does. The text is copied by
// its length, so a zero byte in it does not cut it short.
std::optional<std::string> ReadBook(const std::u16string& folder, const std::u16string& fileName) {
  char16_t path[kTextUnits] = {};
  if (!JoinPath(path, folder.c_str(), fileName.c_str())) return std::nullopt;
  const BookText book = ReadBookText(path, BookMemory::ProcessHeap);
  if (!book) return std::nullopt;
  return std::string(book.text(), book.length());
}

// "Book chapter:verse", taken apart from its end as the jump takes it.
struct ResultPlace {
  std::u16string book;
  int chapter = 0;
  int verse = 0;
};

// Working from the end lets the book's name hold spaces: in "1 John 4:8" the last colon is at 8
// and the last space before it at 6, which leaves "1 John" and "4:8".
std::optional<ResultPlace> TakeApart(std::u16string_view line) {
  const std::size_t colon = line.rfind(u':');
  if (colon == std::u16string_view::npos || colon == 0) return std::nullopt;
  const std::size_t space = line.rfind(u' ', colon - 1);
  if (space == std::u16string_view::npos) return std::nullopt;
  const std::u16string numbers(line.substr(space + 1));
  ResultPlace place{std::u16string(line.substr(0, space)), 0, 0};
  place.chapter = static_cast<int>(plat::WideTextToLongEnd(numbers.c_str(), nullptr, 10));
  // The offset lands just past the colon: 8 - 6 = 2 in "4:8".
  place.verse =
      static_cast<int>(plat::WideTextToLongEnd(numbers.c_str() + (colon - space), nullptr, 10));
  return place;
}

}  // namespace

const std::vector<BookVerse>* VerseLookup::Verses(const std::u16string& pathName) {
  // A new entry starts as an empty optional and stays so when reading fails, so a failed book is
  // not tried again. Map entries do not move, so the returned pointer stays good as other books
  // are added.
  auto [at, added] = books_.try_emplace(pathName);
  if (added) {
    const std::optional<std::string> text = ReadBook(folder_, pathName);
    if (text)
      at->second =
          SplitVerses(*text, settings_.chapterSign, settings_.verseSign, settings_.chapterZero);
  }
  return at->second ? &*at->second : nullptr;
}

std::u16string VerseLookup::Text(const BookVerse& verse) const {
  return FromModuleText(VerseLineText(verse, settings_.verseSign, settings_.strong),
                        settings_.codePage);
}

std::optional<std::u16string> VerseLookup::ResultText(const std::vector<CatalogueBook>& searched,
                                                      std::u16string_view line) {
  const std::optional<ResultPlace> place = TakeApart(line);
  if (!place) return std::nullopt;
  for (const CatalogueBook& book : searched) {
    if (book.names.fullName != place->book) continue;
    const std::vector<BookVerse>* verses = Verses(book.pathName);
    if (verses == nullptr) return std::nullopt;
    for (const BookVerse& verse : *verses) {
      if (verse.chapter == place->chapter && verse.verse == place->verse) return Text(verse);
    }
    // The first book with the name decides; a later one of the same name is not tried.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace lct::cli
