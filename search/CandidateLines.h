// Which lines of a UTF-8 book text may match the search text, told from the
// text as it stands, so that the search folds and matches only those.
//
// A line whose fold holds a folded window of the search text (a run of its
// characters) holds, at the same distances, the unfolded bytes of each of
// them, as long as each character and all it folds from have one length:
// the fold goes character by character. So the book text is scanned once
// for the next place of each window, as the marker scans are, testing two
// bytes per place in blocks; a place whose bytes fold to the window is
// where the next candidate line stands.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/MatchLine.h"
#include "search/TextFold.h"

namespace lct {

class CandidateLines {
 public:
  // The most values an anchor byte may take (σ, Σ and ς); a character
  // with more is left out of the windows.
  static constexpr std::size_t kMaxAnchorValues = 3;

  // The windows that every matching line holds one of in `mode` (of the
  // longest token for all words, of each token for any word, of the whole
  // text for the phrase), in the book text from `text` to `end`. A text
  // without such windows, or a fold other than UTF-8's, filters nothing.
  // `wholeHits`: a line that holds all a match needs is a hit (Does); off
  // when a matcher has the last word, so that such a line is only May.
  CandidateLines(const SearchTokens& tokens, int mode, const TextFold& fold, const char* text,
                 const char* end, bool wholeHits);

  bool filters() const { return !windows_.empty(); }

  // What the unfolded bytes tell of a line's match.
  enum class Verdict {
    Cannot,  // no fold of them holds a window
    May,     // to be folded and matched
    Does,    // they fold to a window of all a match needs
  };
  // The verdict on the next line: `line` is the line FindTextLine found at
  // `position`, inside the text there, or the empty line's LF, which stands
  // apart (and may match). Lines are asked for in order.
  Verdict Test(std::string_view line, const char* position);

 private:
  // A byte of the window's first or last character that tells it apart
  // (the ASCII byte, or the last continuation byte, whose lead tells little):
  // where (byte | mask) == value, it may stand.
  struct Anchor {
    std::size_t offset = 0;  // from the window's start
    std::size_t count = 0;   // of the byte's values; 0 for no anchor
    unsigned char mask = 0;
    unsigned char value = 0;
  };
  struct Window {
    std::string folded;
    Anchor first;
    Anchor last;
    const char* next = nullptr;  // its next place, or end_ for none
    bool matches = false;        // a line that holds it matches
  };

  static Anchor CharacterAnchor(std::string_view character, const TextFold& fold);
  static bool LongestWindow(std::string_view folded, const TextFold& fold, Window& window);
  const char* NextPlace(const Window& window, const char* from);
  bool Folds(const Window& window, const char* at);

  const TextFold& fold_;
  const char* end_;
  std::vector<Window> windows_;
  std::string scratch_;  // a place's bytes folded, to compare with a window
};

}  // namespace lct
