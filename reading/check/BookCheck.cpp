/*
 * Opens the book files named in the catalogue facts, has their names and bytes checked, and
 * compares the chapter markers found with ChapterQty. CheckBooks drives the work: Examine yields
 * one BookFile per distinct PathName, and a map local to the call keeps it, so that later books
 * naming the same file reuse it. CompareChapters then runs for listed books whose file opened,
 * while books known from the search walk alone get only the file checks. Results go out as entries
 * in the shared Findings.
 */
#include "reading/check/BookCheck.h"

#include <map>
#include <optional>

#include "library/Limits.h"
#include "platform/core/Strings.h"
#include "reading/TextLine.h"
#include "reading/check/FileBytes.h"

namespace lct::check {

namespace {

constexpr std::size_t kBookLineLimit = kBookLineBytes - 1;

struct BookFile {
  bool opened = false;
  int markers = 0;
};

// Counts the chapter markers as the chapter extraction meets them: every
// line delivered that holds the sign, the empty-line marker included.
int CountMarkers(const char* text, const std::string& sign) {
  // Lines are counted, not occurrences: a line holding the sign twice adds 1. An over-long line
  // arrives in pieces that are searched separately, and counting stops at the first zero byte of
  // the text.
  int markers = 0;
  char line[kBookLineBytes] = {};
  const char* position = text;
  while (position != nullptr && *position != '\0') {
    line[0] = '\0';
    position = NextTextLine(line, sizeof line, position);
    if (line[0] == '\0') continue;
    if (plat::FindText(line, sign.c_str()) != nullptr) ++markers;
  }
  return markers;
}

BookFile Examine(const std::u16string& folder, const std::string& pathName, const std::string& fullName, int line,
                 const std::string& sign, Findings& findings) {
  BookFile book;
  const std::u16string name = FromAnsi(pathName);
  const std::u16string path = folder + u"\\" + name;
  // One unit is kept for the terminator: a path of kTextUnits - 1 units passes, one of kTextUnits
  // does not. `opened` stays false on this return, which keeps CompareChapters from using a marker
  // count that was not taken.
  if (path.size() > kTextUnits - 1) {
    findings.Add(CheckKind::BookFileMissing, kCatalogueLabel, line,
                 u"the path of the book file " + name + u" is longer than the reader's limit of " +
                     Number(static_cast<long long>(kTextUnits - 1)) + u" characters: it is never opened");
    return book;
  }
  const std::optional<std::string> bytes = ReadDeviceFile(path);
  if (!bytes) {
    findings.Add(CheckKind::BookFileMissing, kCatalogueLabel, line,
                 u"the book file " + name + u" of " + Quoted(fullName) +
                     u" cannot be opened: the book shows no chapters and the search finds nothing in it");
    return book;
  }
  book.opened = true;
  CheckNameCase(folder, name, kCatalogueLabel, line, findings);
  CheckFileBytes(*bytes, name, FileRules{kBookLineLimit, true}, findings);
  book.markers = CountMarkers(bytes->c_str(), sign);
  return book;
}

std::u16string ChapterSpan(long first, long last) {
  if (first == last) return u"chapter " + Number(first);
  return u"chapters " + Number(first) + u" to " + Number(last);
}

void CompareChapters(const ListedBook& book, const BookFile& file, const CatalogueFacts& facts,
                     Findings& findings) {
  const long markers = file.markers;
  if (markers == book.chapterQty) return;
  // With ChapterQty 5, 3 markers and numbering from 1, the chapters without text are 1 + 3 = 4 to
  // 1 + 5 - 1 = 5. With ChapterQty 3 and 5 markers, those not offered are 4 to 5, or 3 to 4 when
  // numbering starts at 0.
  const long first = facts.chapterZero ? 0 : 1;
  const std::u16string sign = facts.chapterSign.empty() ? u"an empty ChapterSign" : Quoted(facts.chapterSign);
  std::u16string words = u"ChapterQty of " + Quoted(book.fullName) + u" is " + Number(book.chapterQty) +
                         u" but its file " + FromAnsi(book.pathName) + u" has " + Number(markers) +
                         (markers == 1 ? u" chapter marker (" : u" chapter markers (") + sign + u"): ";
  if (markers < book.chapterQty) {
    const long from = first + markers;
    const long to = first + book.chapterQty - 1;
    words += ChapterSpan(from, to) + (from == to ? u" is offered but shows nothing" : u" are offered but show nothing");
  } else {
    const long from = first + book.chapterQty;
    const long to = first + markers - 1;
    words += ChapterSpan(from, to) + (from == to ? u" is" : u" are") +
             u" never offered (the search still finds text in " + (from == to ? u"it)" : u"them)");
  }
  findings.Add(CheckKind::ChapterCount, kCatalogueLabel, book.qtyLine, std::move(words));
}

}  // namespace

void CheckBooks(const std::u16string& folder, const CatalogueFacts& facts, Findings& findings) {
  std::map<std::string, BookFile> files;
  for (const ListedBook& book : facts.listed) {
    // Its list data is broken already; the semicolon finding says how.
    if (book.pathName.find(';') != std::string::npos) continue;
    auto found = files.find(book.pathName);
    // Findings about a file are made once, under the first book that names it. A second book with
    // the same PathName is still compared below, as its ChapterQty may differ.
    if (found == files.end()) {
      const BookFile file = Examine(folder, book.pathName, book.fullName, book.pathLine, facts.chapterSign, findings);
      found = files.emplace(book.pathName, file).first;
    }
    if (found->second.opened) CompareChapters(book, found->second, facts, findings);
  }
  for (const CountedBook& book : facts.counted) {
    // Files that failed to open are in the map too, so they are not reported twice. A CountedBook
    // carries no ChapterQty, hence no comparison here.
    if (files.count(book.pathName) != 0) continue;
    files.emplace(book.pathName,
                  Examine(folder, book.pathName, book.fullName, book.line, facts.chapterSign, findings));
  }
}

}  // namespace lct::check
