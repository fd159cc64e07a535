// Walking a catalogue as the header reader, the module loader and the search
// walk each do, and telling where their results part.
#pragma once

#include <string>
#include <vector>

#include "reading/check/CheckFindings.h"

namespace lct::check {

// A book as the loader lists it.
struct ListedBook {
  std::string pathName;  // 8-bit, as in the catalogue
  std::string fullName;
  long chapterQty = 0;
  int line = 0;      // the catalogue line that completed it
  int pathLine = 0;  // the line its PathName came from
  int qtyLine = 0;   // the line its ChapterQty came from
};

// A book as the search walk counts it.
struct CountedBook {
  std::string pathName;
  std::string fullName;
  int line = 0;
};

struct CatalogueFacts {
  std::vector<ListedBook> listed;
  std::vector<CountedBook> counted;
  std::string chapterSign;  // the loader's, as chapters are cut with it
  bool chapterZero = false;
};

// Checks <folder>\lectcat.ini: its bytes and what the three readers make of
// its lines. False, with a NoCatalogue finding, when it cannot be opened,
// or a CatalogueTooLarge one when it is too large to be a module's.
bool CheckCatalogue(const std::u16string& folder, Findings& findings, CatalogueFacts& facts);

}  // namespace lct::check
