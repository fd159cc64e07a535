// Verses named by reference, for people and scripts: "John 3:16",
// "John 3:16-18", "John 3", "Gen 1:1-2:3", "1 John 4:8", "Ин 3:16".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lct {

// A reference taken apart: the book as written, and a run of verses from
// the first place to the last, both inclusive. A place without a verse is
// the chapter's start (first) or end (last).
struct Reference {
  std::u16string book;
  int firstChapter = 0;
  std::optional<int> firstVerse;
  int lastChapter = 0;
  std::optional<int> lastVerse;
  bool operator==(const Reference&) const = default;
};

// "BOOK CHAPTER", "BOOK CHAPTER:VERSE", "BOOK CHAPTER:VERSE-VERSE",
// "BOOK CHAPTER:VERSE-CHAPTER:VERSE" or "BOOK CHAPTER-CHAPTER"; the book is
// everything before the last space, and may hold spaces and digits itself.
// None for any other text, and for a run that ends before it begins.
std::optional<Reference> ParseReference(std::u16string_view text);

// The names a module gives a book: its FullName and its ShortName value,
// which may hold several names separated by white space.
struct BookNames {
  std::u16string fullName;
  std::u16string shortNames;
};

struct BookMatch {
  int index = -1;                       // in the list given; -1 for none
  std::vector<std::u16string> nearest;  // full names to offer when none matched
};

// The book that `name` names. Letter case is ignored (the platform's UTF-16
// fold) and so are spaces and full stops, so "1 John" finds "1John" and
// "Быт" finds "Быт.". A book one of whose names is the whole name wins;
// else the first book, in list order, one of whose names begins with it.
// For none, the nearest full names by edit distance, at most kNearestNames.
inline constexpr std::size_t kNearestNames = 3;
BookMatch FindBookByName(std::span<const BookNames> books, std::u16string_view name);

}  // namespace lct
