// The verses of a module's books as the command line prints them: split as
// the search numbers them and put on one line as the view shows them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ModuleBooks.h"
#include "platform/core/CodePage.h"
#include "search/BookVerses.h"

namespace lct::cli {

// The module's settings that split and render its verses.
struct VerseSettings {
  std::string chapterSign;
  std::string verseSign;
  bool chapterZero = false;
  bool strong = false;                 // the module's StrongNumbers: hide them as the view does
  plat::UINT codePage = plat::CP_ACP;  // the module's own
};

class VerseLookup {
 public:
  VerseLookup(std::u16string moduleFolder, VerseSettings settings)
      : folder_(std::move(moduleFolder)), settings_(std::move(settings)) {}

  // The verses of a book file, read once; none when it cannot be read.
  const std::vector<BookVerse>* Verses(const std::u16string& pathName);
  // A verse's text on one line, in UTF-16.
  std::u16string Text(const BookVerse& verse) const;
  // The text of the verse a result line names ("Book chapter:verse"), the
  // book found by its FullName among the books the search walks.
  std::optional<std::u16string> ResultText(const std::vector<CatalogueBook>& searched,
                                           std::u16string_view line);

 private:
  std::u16string folder_;
  VerseSettings settings_;
  std::map<std::u16string, std::optional<std::vector<BookVerse>>> books_;
};

}  // namespace lct::cli
