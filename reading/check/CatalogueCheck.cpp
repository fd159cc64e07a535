/*
 * Reads a module's catalogue once and reports where its readers would come to different results.
 * CheckCatalogue first settles whether the file can be read at all, then checks its bytes, then
 * hands each walked line to the header, loader, key and search collectors in turn. Only after the
 * walk are their results compared and reported, and the lists and chapter settings copied into
 * CatalogueFacts for the check of the book files. Some findings are already added during the walk,
 * so the order of adding is not the order of lines.
 */
#include "reading/check/CatalogueCheck.h"

#include <optional>

#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/ModuleHeader.h"
#include "library/Limits.h"
#include "reading/check/BookEntries.h"
#include "reading/check/ControlCheck.h"
#include "reading/check/FileBytes.h"
#include "reading/check/ModuleKeys.h"

namespace lct::check {

namespace {

constexpr std::size_t kCatalogueLineLimit = kCatalogueLineBytes - 1;

// Where the book list and the search first disagree about which book has
// which number.
void ReportNumbering(const std::vector<ListedBook>& listed, const std::vector<CountedBook>& counted,
                     Findings& findings) {
  const std::size_t common = listed.size() < counted.size() ? listed.size() : counted.size();
  // Stops at the first pair that differs in path or name, or at the end of the shorter list. Later
  // differences are not reported, since one missing book shifts all numbers after it.
  std::size_t i = 0;
  while (i < common && listed[i].pathName == counted[i].pathName && listed[i].fullName == counted[i].fullName) ++i;
  if (i == listed.size() && i == counted.size()) return;
  const std::u16string consequence =
      u"; a search in a range of books then searches other books than those picked";
  // With 3 listed and 4 counted books whose first three agree, i is 3: the finding stands at
  // counted[3], is worded as book 4, and says that the book list has only 3. The other branch is
  // reached when the counted list is the shorter one, so listed[i] exists there.
  if (i < counted.size()) {
    std::u16string words = u"from this entry on the search counts the books differently from the book list: its book " +
                           Number(static_cast<long long>(i + 1)) + u" is " + Quoted(counted[i].fullName);
    words += i < listed.size() ? u", the book list's is " + Quoted(listed[i].fullName)
                               : u", the book list has only " + Books(listed.size());
    findings.Add(CheckKind::SearchNumbering, kCatalogueLabel, counted[i].line, words + consequence);
  } else {
    findings.Add(CheckKind::SearchNumbering, kCatalogueLabel, listed[i].line,
                 u"the book list has " + Books(listed.size()) + u" but the search counts only " +
                     Number(static_cast<long long>(counted.size())) + consequence);
  }
}

void ReportRangeLimit(const std::vector<CountedBook>& counted, Findings& findings) {
  // Past this test index kRangeBooks exists; counting from 0, it is the first book beyond the
  // range.
  if (counted.size() <= kRangeBooks) return;
  findings.Add(CheckKind::TooManyBooks, kCatalogueLabel, counted[kRangeBooks].line,
               u"the search counts " + Books(counted.size()) + u"; a range of books names only the first " +
                   Number(static_cast<long long>(kRangeBooks)) + u", so from this entry on a book can be searched "
                   u"only with all books");
}

void ReportSemicolons(const std::vector<ListedBook>& listed, Findings& findings) {
  for (const ListedBook& book : listed) {
    if (book.pathName.find(';') == std::string::npos) continue;
    findings.Add(CheckKind::PathNameSemicolon, kCatalogueLabel, book.line,
                 u"the PathName " + Quoted(book.pathName) + u" of " + Quoted(book.fullName) +
                     u" holds \";\": the book list cuts the file name there and reads the chapter count after it, "
                     u"so the book opens another file and gets the wrong number of chapters");
  }
}

}  // namespace

bool CheckCatalogue(const std::u16string& folder, Findings& findings, CatalogueFacts& facts) {
  // Asked before ReadDeviceFile, so that an oversized catalogue is not loaded into memory. The
  // shift by 20 in the message turns bytes into MB: 4194304 >> 20 is 4.
  if (CatalogueAccessOf(folder.c_str()) == CatalogueAccess::TooLarge) {
    findings.Add(
        CheckKind::CatalogueTooLarge, kCatalogueLabel, 0,
        u"the catalogue is larger than " +
            Number(static_cast<long long>(kMaxCatalogueBytes >> 20)) +
            u" MB, more than any module's: the module is not found and nothing of it is read");
    return false;
  }
  // A path without room for its terminator within kTextUnits is not tried and is reported like a
  // file that cannot be opened.
  const std::u16string path = folder + u"\\" + kCatalogueFileName;
  const std::optional<std::string> bytes =
      path.size() < kTextUnits ? ReadDeviceFile(path) : std::optional<std::string>();
  if (!bytes) {
    findings.Add(CheckKind::NoCatalogue, kCatalogueLabel, 0,
                 u"the catalogue cannot be opened: the module is not found and nothing of it is read");
    return false;
  }
  CheckNameCase(folder, kCatalogueFileName, kCatalogueLabel, 0, findings);
  CheckFolderNameControls(folder, findings);
  CheckFileBytes(*bytes, kCatalogueLabel, FileRules{kCatalogueLineLimit, false}, findings);

  HeaderWalk header(IsCommentaryPath(folder.c_str()));
  BookEntries loader(findings);
  LoaderKeys keys;
  SearchWalk search(findings);
  // All collectors see the same lines under the same numbers, which makes their line numbers
  // comparable. Continue is returned for every line, so no collector can end the walk early for
  // the others.
  const bool walked = WalkCatalogue(folder.c_str(), [&](const CatalogueLine& entry) {
    header.Take(entry, entry.number);
    loader.Take(entry, entry.number);
    keys.Take(entry, entry.number);
    search.Take(entry, entry.number);
    CheckValueControls(entry, findings);
    return CatalogueStep::Continue;
  });
  // The result is still true because the file itself was read; `facts` is left as the caller
  // passed it, and the reports below are skipped.
  if (!walked) return true;
  // Closes the last entry, which no following key has ended. This adds findings only; the list of
  // books is complete without it.
  loader.Finish();

  header.Report(findings);
  keys.Report(findings);
  ReportNumbering(loader.Listed(), search.Counted(), findings);
  ReportRangeLimit(search.Counted(), findings);
  ReportSemicolons(loader.Listed(), findings);

  facts.listed = loader.Listed();
  facts.counted = search.Counted();
  facts.chapterSign = keys.chapterSign;
  facts.chapterZero = keys.chapterZero;
  return true;
}

}  // namespace lct::check
