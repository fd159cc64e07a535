// A book text split into its verses, numbered as the search numbers its
// result lines, for the verses and the text that the command line prints.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lct {

// The verse marker with its terminator, at most.
inline constexpr std::size_t kVerseMarkerBytes = 256;

// "<", the tag name of VerseSign, ">": the marker that starts a verse line
// ("<p>" for the usual "<p>", "<>" for an empty sign); a name that does not
// fit a marker of kVerseMarkerBytes is cut.
std::string VerseMarker(std::string_view verseSign);

struct BookVerse {
  int chapter = 0;
  int verse = 0;     // 0 for the lines of a chapter before its first verse
  std::string html;  // its non-empty lines joined, as the chapter cut joins them
};

// The verses in text order. A line holding ChapterSign starts a chapter, one
// holding the verse marker a verse, both as the search counts them, so
// "Book 3:16" of a result line is the verse numbered 3, 16 here.
std::vector<BookVerse> SplitVerses(std::string_view bookText, std::string_view chapterSign,
                                   std::string_view verseSign, bool chapterZero);

// The verse as the view would show it, on one line: rendered (Strong numbers
// left out as the view leaves them out, unless `strong` is false), its line
// breaks and indents made single spaces, and the verse number at its start
// taken off.
std::string VerseLineText(const BookVerse& verse, std::string_view verseSign, bool strong);

}  // namespace lct
