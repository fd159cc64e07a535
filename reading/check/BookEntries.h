// The module loader's collection of book entries, followed line by line, with
// the entries as the module maker wrote them.
//
// The loader knows no entries: it lists a book whenever PathName, FullName
// and ShortName are set and ChapterQty is above 0, and keys that never make
// a book stay set for the next one. To tell a module maker which entry that
// hits, an entry here is a run of book keys in which no key repeats, ended by
// its fourth key.
#pragma once

#include <string>
#include <vector>

#include "library/CatalogueWalk.h"
#include "reading/check/CatalogueCheck.h"
#include "reading/check/CheckFindings.h"

namespace lct::check {

class BookEntries {
 public:
  explicit BookEntries(Findings& findings) : findings_(findings) {}

  // Every catalogue line the readers are handed, split or not.
  void Take(const CatalogueLine& line, int number);
  // At the end of the catalogue.
  void Finish();

  const std::vector<ListedBook>& Listed() const { return listed_; }

 private:
  // A key's value and the line it came from (0: not set).
  struct Keyed {
    std::string value;
    int line = 0;
  };
  // What the loader holds: the four keys of the book being collected.
  struct Collected {
    Keyed path;
    Keyed full;
    Keyed shortName;
    Keyed qty;
    long qtyValue = 0;
    bool Complete() const;
  };
  struct Entry {
    int first = 0;
    int last = 0;
    unsigned seen = 0;
    std::string ownPath;
    std::string ownFull;
    bool listed = false;
    int listedLine = 0;
    Collected used;
  };

  void Close(bool moreFollow);
  void ReportPending(const Entry& entry);
  void ReportNotListed(const Entry& entry, bool moreFollow);

  Findings& findings_;
  Collected collected_;
  Entry entry_;
  std::vector<ListedBook> listed_;
};

}  // namespace lct::check
