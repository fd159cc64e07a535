// Reads one USFM book (UTF-8) into the importer's book model.
//
// Kept: chapters (\c), verses (\v), the words of every paragraph and poetry
// line (\p, \m, \q1 ...), headings (\s, \ms, \sp, \qa, \is ...) and book
// titles (\mt ...), and the text inside character styles (\add, \wj, \nd,
// \w ...) without their markers. Left out: footnotes (\f ... \f*, \fe),
// cross references (\x ... \x*), parallel-passage references (\r, \mr, \sr),
// figures, and the published verse and chapter numbers (\vp, \ca, \cp).
// Verses are numbered as \v numbers them: an alternative number (\va) beside
// a \v is left out, and a \va without a \v (a verse that only the other
// numbering has) starts a text line "(24) ..." of its own, which counts with
// the verse before it. Text that stands in a chapter before its first verse
// (a psalm title, \d) becomes a line of its own.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "tools/import/Model.h"

namespace lct::importer {

struct UsfmOptions {
  bool strong = false;  // write the strong="H1234" attributes of \w as numbers
};

// The names a book gives itself.
struct UsfmNames {
  std::string h;      // running header
  std::string toc1;   // long name
  std::string toc2;   // short name
  std::string toc3;   // abbreviation
  std::string title;  // the main title (\mt or \mt1)
};

struct UsfmBook {
  Book book;  // names not yet filled in
  UsfmNames names;
  std::map<std::string, std::size_t> unknownMarkers;  // marker -> times met
};

UsfmBook ParseUsfm(std::string_view utf8, const UsfmOptions& options = {});

}  // namespace lct::importer
