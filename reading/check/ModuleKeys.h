// What the three catalogue readers make of the module keys: the header
// reader's name and group, the search walk's books and keys taken from where
// they stand, and the loader's keys of which the last wins.
#pragma once

#include <string>
#include <vector>

#include "library/CatalogueWalk.h"
#include "reading/check/CatalogueCheck.h"
#include "reading/check/CheckFindings.h"

namespace lct::check {

// The module header reader: the name and the group the source list files
// the module under, and the line where it stopped reading.
class HeaderWalk {
 public:
  explicit HeaderWalk(bool commentaryPath);
  void Take(const CatalogueLine& line, int number);
  // Why the module is left out of the source list, if it is.
  void Report(Findings& findings) const;

 private:
  int group_;
  std::string name_;
  int nameLine_ = 0;
  int found_ = 0;
  int stopLine_ = 0;
  int firstNameLine_ = 0;
  int firstBibleLine_ = 0;
};

// The search walk: a book counted as soon as PathName and FullName are set,
// the module keys taken for the books below them only.
class SearchWalk {
 public:
  explicit SearchWalk(Findings& findings) : findings_(findings) {}
  // Reports a module key that changes after the first books.
  void Take(const CatalogueLine& line, int number);
  const std::vector<CountedBook>& Counted() const { return counted_; }

 private:
  void ChangeText(const char16_t* key, std::string& held, const char* value, int number);
  void Changed(const char16_t* key, const std::u16string& before, int number);

  Findings& findings_;
  std::string chapterSign_;
  std::string verseSign_;
  bool chapterZero_ = false;
  std::string path_;
  std::string full_;
  std::vector<CountedBook> counted_;
};

// The loader's module keys: the last of each wins.
struct LoaderKeys {
  std::string chapterSign;
  std::string verseSign;
  bool chapterZero = false;
  int chapterSignLine = 0;
  int verseSignLine = 0;

  void Take(const CatalogueLine& line, int number);
  // A chapter or verse sign that is missing or empty.
  void Report(Findings& findings) const;
};

}  // namespace lct::check
