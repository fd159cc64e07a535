/*
 * Reads a catalogue once and sorts its entries into two lists, by the book list's rule and by the
 * search's. Each line feeds two half-built entries, which are converted to UTF-16, stored and
 * cleared independently, as each becomes complete.
 */
#include "cli/ModuleBooks.h"

#include "library/CatalogueWalk.h"
#include "platform/core/CodePage.h"
#include "platform/core/Strings.h"

namespace lct::cli {

namespace {

struct Entry {
  std::string pathName;
  std::string fullName;
  std::string shortName;
  // 0 stands for not seen yet, so a ChapterQty of 0 or less never completes a listed entry.
  long chapterQty = 0;

  CatalogueBook Book(plat::UINT codePage) const {
    return {{FromModuleText(fullName, codePage), FromModuleText(shortName, codePage)},
            FromModuleText(pathName, codePage)};
  }
};

}  // namespace

std::u16string FromModuleText(const std::string& text, plat::UINT codePage) {
  if (text.empty()) return {};
  // One unit more than the bytes, as the length -1 makes the conversion include the terminator.
  // "abc" gives 4 units written, and the resize below drops the last.
  std::u16string wide(text.size() + 1, u'\0');
  const int written = plat::MultiByteToWideChar(codePage, 0, text.c_str(), -1, wide.data(),
                                                static_cast<int>(wide.size()));
  wide.resize(written > 0 ? static_cast<std::size_t>(written - 1) : 0);
  return wide;
}

ModuleBooks ReadModuleBooks(const std::u16string& moduleFolder, plat::UINT codePage) {
  ModuleBooks books;
  Entry listed;
  Entry searched;
  WalkCatalogue(moduleFolder.c_str(), [&](const CatalogueLine& line) {
    if (line.Is("PathName")) {
      listed.pathName = searched.pathName = line.value;
    } else if (line.Is("FullName")) {
      listed.fullName = searched.fullName = line.value;
    } else if (line.Is("ShortName")) {
      listed.shortName = line.value;
    } else if (line.Is("ChapterQty")) {
      listed.chapterQty = plat::TextToLong(line.value);
    }
    // An entry with no ShortName stays open here although the search's copy is already stored; the
    // next PathName and FullName then overwrite its values.
    if (!listed.pathName.empty() && !listed.fullName.empty() && !listed.shortName.empty() &&
        listed.chapterQty > 0) {
      books.listed.push_back(listed.Book(codePage));
      listed = Entry{};
    }
    if (!searched.pathName.empty() && !searched.fullName.empty()) {
      books.searched.push_back(searched.Book(codePage));
      searched = Entry{};
    }
    return CatalogueStep::Continue;
  });
  return books;
}

}  // namespace lct::cli
