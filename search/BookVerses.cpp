#include "search/BookVerses.h"

#include <array>

#include "library/Limits.h"
#include "reading/Render.h"
#include "reading/Tags.h"
#include "reading/TextLine.h"
#include "search/ByteSearch.h"

namespace lct {

namespace {

bool IsBreakOrSpace(char byte) {
  return byte == ' ' || byte == '\r' || byte == '\n';
}

}  // namespace

std::string VerseMarker(std::string_view verseSign) {
  constexpr std::size_t kBrackets = 2;
  std::array<char, kVerseMarkerBytes - kBrackets> name{};
  // The copy is terminated and cut to fit.
  ReadTagName(verseSign, name);
  return "<" + std::string(name.data()) + ">";
}

std::vector<BookVerse> SplitVerses(std::string_view bookText, std::string_view chapterSign,
                                   std::string_view verseSign, bool chapterZero) {
  std::vector<BookVerse> verses;
  const std::string marker = VerseMarker(verseSign);
  // The text ends at its first zero byte, as a book read whole does.
  bookText = bookText.substr(0, bookText.find('\0'));
  int chapter = chapterZero ? -1 : 0;
  int verse = 0;
  const char* position = bookText.data();
  const char* const end = bookText.data() + bookText.size();
  while (position != end) {
    const TextLineSpan found = FindTextLine(kBookLineBytes, position, end);
    position = found.next;
    const std::string_view line = found.line;
    if (line.empty()) continue;
    const bool chapterStarts = ContainsBytes(line, chapterSign);
    if (chapterStarts) {
      ++chapter;
      verse = 0;
    }
    const bool verseStarts = ContainsBytes(line, marker);
    if (verseStarts) ++verse;
    if (chapterStarts || verseStarts || verses.empty()) verses.push_back({chapter, verse, {}});
    // An empty line (its LF) counts for the markers, as in the search, and
    // adds nothing to the text.
    if (line != "\n") verses.back().html += line;
  }
  return verses;
}

std::string VerseLineText(const BookVerse& verse, std::string_view verseSign, bool strong) {
  const std::string shown = RenderChapterText(verse.html, verseSign, strong);
  std::string line;
  for (const char byte : shown) {
    if (IsBreakOrSpace(byte)) {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += byte;
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  const std::string number = std::to_string(verse.verse) + " ";
  if (verse.verse > 0 && line.starts_with(number)) line.erase(0, number.size());
  return line;
}

}  // namespace lct
