// How a search text is found in lines, with the two search options: the
// interface that the search and the marks work through, so a matcher for
// another encoding of the text can take the place of the byte one.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace lct {

struct MatchOptions {
  bool wholeWords = false;  // a match begins and ends at a word boundary
  bool yoAsYe = false;      // ё and Ё count as е
  bool operator==(const MatchOptions&) const = default;
};

// A run of UTF-16 units in a text, from `begin` up to, not including, `end`.
struct TextRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const TextRange&) const = default;
};

class LineMatcher {
 public:
  LineMatcher() = default;
  LineMatcher(const LineMatcher&) = delete;
  LineMatcher& operator=(const LineMatcher&) = delete;
  virtual ~LineMatcher() = default;

  // Whether a line of a book matches; the line holds the search's case fold
  // of it and may be folded further in place.
  virtual bool Matches(std::span<char> foldedLine) const = 0;

  // Whether every line this matcher accepts also holds the search's tokens
  // as the mode takes them without options, so that the search may pass
  // over the lines that cannot hold them (CandidateLines.h).
  virtual bool AcceptsOnlyTokenLines() const { return false; }

  // Every place in a text as it is shown (not folded) where the search finds
  // one of its words, or its phrase, in text order, overlapping places
  // joined: what the view and the command line mark.
  virtual std::vector<TextRange> Marks(std::u16string_view text) const = 0;
};

}  // namespace lct
