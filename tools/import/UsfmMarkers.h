// USFM markers by kind: what the book parser does with each.
#pragma once

#include <string_view>

namespace lct::importer {

enum class MarkerKind {
  Id,         // \id: the book code
  Info,       // header data up to the line end, not shown (\h, \toc1, \rem ...)
  Title,      // a book title up to the line end (\mt, \imt ...)
  Heading,    // a heading up to the line end (\s, \ms, \sp ...)
  Reference,  // a reference line, left out (\r, \mr, \sr)
  Paragraph,  // starts a paragraph or poetry line; its text runs on
  Cell,       // a table cell: a space between cells
  Chapter,
  Verse,
  Note,       // left out with everything up to its closing marker
  AltVerse,   // \va: an alternative verse number
  Word,       // \w: text kept, attributes may carry Strong numbers
  Character,  // a character style: text kept, marker dropped
  Milestone,  // \qt-s ... \*, dropped
  Unknown,
};

// The name without the nesting "+" and the level digits: "+add" -> "add",
// "q2" -> "q", "toc1" -> "toc".
std::string_view BaseName(std::string_view name);

// The kind of a marker by its name as written ("q1", "+wj", "qt-s").
MarkerKind Classify(std::string_view name);

}  // namespace lct::importer
