/*
 * Takes a typed reference such as "John 3:16-18" apart and finds the book that its name part
 * means. ParseReference splits at the last space, reads the places on the right strictly and
 * leaves the book name as written. FindBookByName then reduces that name and each book's names to
 * keys, and tries equal keys, then prefixes, then edit distance for suggestions. The two share no
 * state, and neither checks that a chapter or verse exists in the book.
 */
#include "search/Reference.h"

#include <algorithm>
#include <limits>

#include "platform/core/NameFold.h"

namespace lct {

namespace {

// A hyphen or an en dash between the first place and the last.
constexpr std::u16string_view kRangeDashes = u"-\u2013";
constexpr char16_t kChapterVerse = u':';

bool IsSpace(char16_t unit) {
  return unit == u' ' || unit == u'\t' || unit == u'\u00A0';
}

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A decimal number of at most int's range, nothing else.
std::optional<int> Number(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    value = value * 10 + (unit - u'0');
    // Tested after each digit, so value is at most int's maximum before the next multiplication
    // and the long long cannot overflow, however long the text.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(value);
}

struct Place {
  int chapter = 0;
  std::optional<int> verse;
};

// "CHAPTER" or "CHAPTER:VERSE".
std::optional<Place> ParsePlace(std::u16string_view text) {
  const std::size_t colon = text.find(kChapterVerse);
  // Without a colon the count is npos, and substr takes the whole text as the chapter.
  const std::optional<int> chapter = Number(text.substr(0, colon));
  if (!chapter) return std::nullopt;
  if (colon == std::u16string_view::npos) return Place{*chapter, std::nullopt};
  // Number refuses an empty text and any non-digit, so "3:" and "3:4:5" both fail here.
  const std::optional<int> verse = Number(text.substr(colon + 1));
  if (!verse) return std::nullopt;
  return Place{*chapter, verse};
}

// Within one chapter, places without verses are not before each other, so "3-3" is a valid run.
bool Before(const Place& last, const Place& first) {
  if (last.chapter != first.chapter) return last.chapter < first.chapter;
  return last.verse && first.verse && *last.verse < *first.verse;
}

// Letter case, spaces and full stops do not tell names apart.
std::u16string Key(std::u16string_view name) {
  std::u16string key;
  for (const char16_t unit : name) {
    if (IsSpace(unit) || unit == u'.') continue;
    key += plat::FoldUtf16Case(unit);
  }
  return key;
}

// The short names are split before Key is applied, since Key drops the very spaces that separate
// them. The full name stays one name: "1 John" becomes "1john".
std::vector<std::u16string> NamesOf(const BookNames& book) {
  std::vector<std::u16string> names = {Key(book.fullName)};
  const std::u16string_view shortNames = book.shortNames;
  for (std::size_t start = 0; start < shortNames.size();) {
    if (IsSpace(shortNames[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < shortNames.size() && !IsSpace(shortNames[end])) ++end;
    names.push_back(Key(shortNames.substr(start, end - start)));
    start = end;
  }
  // A name made of full stops alone has an empty key, which would otherwise count as a near name
  // for any short input.
  std::erase_if(names, [](const std::u16string& name) { return name.empty(); });
  return names;
}

// Levenshtein distance in a single row: before round i, row[j] is the distance from the first i -
// 1 units of a to the first j of b. The old row[j] is saved as the next diagonal before it is
// overwritten. "jon" to "john" gives 1.
std::size_t EditDistance(std::u16string_view a, std::u16string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<Reference> ParseReference(std::u16string_view text) {
  text = Trim(text);
  // Ends one past the last space: for "1 John 3:16" it is 7, leaving "3:16" as the places. The
  // trim above keeps a trailing space from leaving them empty.
  std::size_t space = text.size();
  while (space > 0 && !IsSpace(text[space - 1])) --space;
  if (space == 0) return std::nullopt;
  const std::u16string_view book = Trim(text.substr(0, space));
  const std::u16string_view places = text.substr(space);
  if (book.empty()) return std::nullopt;

  const std::size_t dash = places.find_first_of(kRangeDashes);
  const std::optional<Place> first = ParsePlace(places.substr(0, dash));
  if (!first) return std::nullopt;
  // Without a dash the run ends where it begins; for a bare chapter, both verses stay unset and
  // the run covers the whole chapter.
  Place last = *first;
  if (dash != std::u16string_view::npos) {
    const std::u16string_view second = places.substr(dash + 1);
    // "3:16-18" ends in the same chapter; "3:16-4:2" and "3-4" name theirs.
    const bool sameChapter =
        first->verse && second.find(kChapterVerse) == std::u16string_view::npos;
    // "3:16-4" also comes this way: the 4 is read as a verse, and the run is refused below because
    // 4 is before 16.
    if (sameChapter) {
      const std::optional<int> verse = Number(second);
      if (!verse) return std::nullopt;
      last.verse = verse;
    } else {
      const std::optional<Place> parsed = ParsePlace(second);
      // Both ends must name a verse or neither, so "3-4:2" is refused.
      if (!parsed || parsed->verse.has_value() != first->verse.has_value()) return std::nullopt;
      last = *parsed;
    }
    if (Before(last, *first)) return std::nullopt;
  }
  return Reference{std::u16string(book), first->chapter, first->verse, last.chapter, last.verse};
}

BookMatch FindBookByName(std::span<const BookNames> books, std::u16string_view name) {
  const std::u16string wanted = Key(name);
  BookMatch match;
  // Every name starts with the empty key, so the prefix search would return the first book that
  // has a name.
  if (wanted.empty()) return match;
  std::vector<std::vector<std::u16string>> names;
  names.reserve(books.size());
  for (const BookNames& book : books) names.push_back(NamesOf(book));

  const auto findFirst = [&](auto fits) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (std::any_of(names[i].begin(), names[i].end(), fits)) return static_cast<int>(i);
    }
    return -1;
  };
  // Equality is tried over all books before any prefix, so a later book with the short name "Jo"
  // wins over an earlier "Joshua" when "jo" is asked for.
  match.index = findFirst([&](const std::u16string& known) { return known == wanted; });
  if (match.index < 0)
    match.index = findFirst([&](const std::u16string& known) { return known.starts_with(wanted); });
  if (match.index >= 0) return match;

  std::vector<std::pair<std::size_t, std::size_t>> distances;  // distance, book
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A book left without names keeps this maximum and sorts last.
    std::size_t best = std::numeric_limits<std::size_t>::max();
    for (const std::u16string& known : names[i]) best = std::min(best, EditDistance(wanted, known));
    distances.emplace_back(best, i);
  }
  // The stable sort keeps equally distant books in list order.
  std::stable_sort(distances.begin(), distances.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < distances.size() && i < kNearestNames; ++i)
    match.nearest.push_back(books[distances[i].second].fullName);
  return match;
}

}  // namespace lct
