// Searching one book file, a line at a time, with the chapter and verse
// numbers counted from the markers on the way.
//
// This loop runs for every line of every book of a search, so it allocates
// nothing per line and touches each byte of a line only a few times: the
// scan for its end, the two marker searches, the copy into the line buffer
// that folds it, and the token searches. In a UTF-8 text most lines skip
// the last two: their bytes cannot fold to the search text
// (CandidateLines.h).
#include "search/SearchBook.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "library/Limits.h"
#include "library/PathJoin.h"
#include "platform/core/Strings.h"
#include "reading/BookFile.h"
#include "reading/TextLine.h"
#include "search/BookVerses.h"
#include "search/ByteSearch.h"
#include "search/CandidateLines.h"
#include "search/FoldedLine.h"

namespace lct {

namespace {

// Tells for each line in turn whether it holds a marker, by looking for the
// marker's next place in the rest of the book text instead of in each line:
// the line holds it exactly when that place lies wholly inside the line, so
// a marker that stands in few lines costs one scan of the book, not one of
// every line.
class MarkerLines {
 public:
  MarkerLines(std::string_view marker, const char* textEnd) : marker_(marker), textEnd_(textEnd) {}

  // `line` is the next line as FindTextLine found it at `position`: inside
  // the text there, or the empty line's LF, which stands apart.
  bool Holds(std::string_view line, const char* position) {
    if (line.data() != position) return ContainsBytes(line, marker_);
    // Most verse lines start with their marker.
    if (StartsWithBytes(line, marker_)) {
      next_ = position;
      return true;
    }
    if (next_ < position) {
      const std::string_view rest(position, static_cast<std::size_t>(textEnd_ - position));
      const std::size_t found = FindBytes(rest, marker_);
      next_ = found == std::string_view::npos ? textEnd_ : position + found;
    }
    // No place left is textEnd_, which no line holds.
    return static_cast<std::size_t>(next_ - position) + marker_.size() <= line.size();
  }

 private:
  std::string_view marker_;
  const char* textEnd_;
  const char* next_ = nullptr;
};

}  // namespace

void SearchBook(const char16_t* moduleFolder, const char16_t* fileName, const char16_t* bookName,
                const SearchTokens& tokens, const char* chapterSign, const char* verseSign,
                bool chapterZero, int mode, SearchSink& sink, const LineMatcher* matcher,
                const TextFold& fold) {
  if (moduleFolder == nullptr || fileName == nullptr || !tokens.present() ||
      chapterSign == nullptr || verseSign == nullptr) {
    return;
  }
  if (bookName == nullptr) bookName = u"";
  int chapter = chapterZero ? -1 : 0;
  int verse = 0;
  sink.BeginBook(bookName);
  sink.Place(chapter, 0);

  // A path that does not fit is a book that cannot be opened.
  char16_t path[kTextUnits] = {};
  if (!JoinPath(path, moduleFolder, fileName)) return;
  // In a private heap of its own, which goes with all its memory before the
  // next book is opened.
  const BookText book = ReadBookText(path, BookMemory::PrivateHeap);
  if (!book) return;

  const std::string marker = VerseMarker(verseSign);
  const std::string_view chapterMarker(chapterSign);
  const std::string_view verseMarker(marker);

  // The lines NextTextLine would deliver into the line buffer, found in the
  // book text and copied into the buffer folded, as MatchLine would leave
  // them there; each is terminated, so the buffer needs no clearing.
  char line[kBookLineBytes] = {};
  const char* rest = book.text();
  const char* const end = rest + book.length();
  MarkerLines chapterLines(chapterMarker, end);
  MarkerLines verseLines(verseMarker, end);
  const bool cp1251 = fold.kind() == TextFold::Kind::Cp1251;
  // The lines of a UTF-8 text that cannot match are neither folded nor
  // matched; a line that holds a whole token is a hit only when no matcher
  // has the last word.
  std::optional<CandidateLines> candidates;
  if (!cp1251 && (matcher == nullptr || matcher->AcceptsOnlyTokenLines()))
    candidates.emplace(tokens, mode, fold, rest, end, matcher == nullptr);
  while (rest != end) {
    TextLineSpan found{};
    std::size_t folded = 0;
    using Verdict = CandidateLines::Verdict;
    Verdict verdict = Verdict::May;
    if (cp1251) {
      found = FoldNextLine(line, sizeof line, rest, end);
      folded = found.line.size();
    } else {
      found = FindTextLine(sizeof line, rest, end);
      if (candidates) verdict = candidates->Test(found.line, rest);
      if (verdict == Verdict::May) {
        // Another fold may shorten the line (UTF-8).
        folded = fold.Copy(line, found.line.data(), found.line.size());
        line[folded] = '\0';
      }
    }
    const char* const position = rest;
    rest = found.next;
    const std::string_view text = found.line;
    if (!text.empty()) {
      // The markers are looked for in the line as read, in the book text;
      // a line with both starts a chapter as its verse 1. The line
      // holds no zero byte, so a find in it is strstr's result (the empty
      // marker is in every line).
      if (chapterLines.Holds(text, position)) {
        ++chapter;
        verse = 0;
        sink.Place(chapter, 0);
      }
      if (verseLines.Holds(text, position)) {
        ++verse;
        sink.Place(chapter, verse);
      }
      bool hit = verdict == Verdict::Does;
      if (verdict == Verdict::May) {
        hit = matcher != nullptr ? matcher->Matches(std::span(line, folded))
                                 : MatchFoldedLine(std::string_view(line, folded), tokens, mode);
      }
      if (hit) sink.Hit(bookName, chapter, verse);
    }
    if (sink.Cancelled()) break;
  }
}

}  // namespace lct
