// The book entries of a module's catalogue with the names the command line
// finds books by: the ShortName values, which BookList does not keep.
#pragma once

#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "search/Reference.h"

namespace lct::cli {

struct CatalogueBook {
  BookNames names;
  std::u16string pathName;
};

struct ModuleBooks {
  // As BookList lists them: PathName, FullName, ShortName and a ChapterQty
  // above 0 complete an entry, in any order (the module loader's rule).
  std::vector<CatalogueBook> listed;
  // As the search walks them: PathName and FullName complete an entry.
  std::vector<CatalogueBook> searched;
};

// A module's 8-bit text in UTF-16, converted with its code page (CP_ACP
// for one that names none); empty when it cannot be.
std::u16string FromModuleText(const std::string& text, plat::UINT codePage);

// The names converted with the module's code page (ModuleInfo's, of the
// module loaded); empty lists for a catalogue that cannot be read.
ModuleBooks ReadModuleBooks(const std::u16string& moduleFolder, plat::UINT codePage);

}  // namespace lct::cli
