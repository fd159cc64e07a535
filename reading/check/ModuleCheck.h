// Checking a module folder the way the reader reads it.
//
// The reader is silent by design: a catalogue mistake only shows as a book
// or a module that is missing. The check walks the catalogue and the book
// files with the reader's own line readers and tells, in plain words and
// with line numbers, what the reader (and a reader without its mends) would
// silently do.
#pragma once

#include <string>
#include <vector>

namespace lct {

enum class CheckKind {
  NoCatalogue,          // lectcat.ini cannot be opened: nothing is read
  CatalogueTooLarge,    // lectcat.ini past the size of any catalogue: not read
  ByteOrderMark,        // a UTF-8 or UTF-16 byte-order mark
  ZeroByte,             // cuts a catalogue line, ends a book's text
  LineTooLong,          // over 1023 bytes in the catalogue, 4095 in a book
  NoFinalLineEnd,       // read here, lost by readers without the mend
  UndefinedByte,        // a byte the code page does not define
  NameCase,             // a file found only when letter case is ignored
  BookFileMissing,      // a book file that cannot be opened
  EntryNotListed,       // a book entry the book list leaves out
  KeyPending,           // a book listed with a key left over from above
  SearchNumbering,      // the search counts the books differently
  TooManyBooks,         // more than a search range can name
  ModuleKeyAfterBooks,  // the search takes it for the later books only
  ModuleKeyMissing,     // no ChapterSign or VerseSign
  ModuleNotListed,      // name or group never decided: not in the source list
  ChapterCount,         // ChapterQty against the chapter markers found
  PathNameSemicolon,    // a ";" in PathName breaks the book's list data
  ControlCharacter,     // in a catalogue value or the folder's name: forges what is printed
};

// A short stable name of the kind ("entry-not-listed"), for scripts and tests.
const char* CheckKindName(CheckKind kind);

struct CheckFinding {
  CheckKind kind = CheckKind::NoCatalogue;
  std::u16string file;  // "lectcat.ini" or a book's PathName as written
  int line = 0;         // from 1; 0 when it concerns the file as a whole
  std::u16string text;  // plain words
};

struct ModuleCheck {
  bool readable = false;  // the catalogue could be opened
  std::vector<CheckFinding> findings;
  unsigned codePage = 0;       // the code page the texts were read in
  bool codePageNamed = false;  // the catalogue names it (CodePage), not CP_ACP
};

// Checks the module in the device folder `folder` with the code page its
// catalogue names (CodePage), else the one CP_ACP stands for. Findings come
// in file order: the catalogue's first, then each book file's in catalogue
// order.
ModuleCheck CheckModule(const std::u16string& folder);

}  // namespace lct
