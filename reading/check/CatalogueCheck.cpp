#include "reading/check/CatalogueCheck.h"

#include <cstring>
#include <optional>

#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/Discovery.h"
#include "library/Limits.h"
#include "platform/core/Files.h"
#include "reading/check/BookEntries.h"
#include "reading/check/FileBytes.h"

namespace lct::check {

namespace {

constexpr std::size_t kCatalogueLineLimit = kCatalogueLineBytes - 1;
constexpr std::size_t kModuleTextLimit = kModuleTextBytes - 1;
// The header reader stops at the second BibleName or Bible line.
constexpr int kHeaderKeysRead = 2;

std::u16string Books(std::size_t count) {
  return Number(static_cast<long long>(count)) + (count == 1 ? u" book" : u" books");
}

// ChapterSign, VerseSign and DesiredFontName are held in fields of 255 bytes.
std::string ModuleText(const char* value) {
  std::string text(value);
  if (text.size() > kModuleTextLimit) text.resize(kModuleTextLimit);
  return text;
}

// The module header reader: the name and the group the source list files.
class HeaderWalk {
 public:
  explicit HeaderWalk(bool commentaryPath) : group_(commentaryPath ? GroupCommentaries : GroupUndecided) {}

  void Take(const CatalogueLine& line, int number) {
    const bool isName = line.Is("BibleName");
    const bool isBible = line.Is("Bible");
    if (isName && firstNameLine_ == 0) firstNameLine_ = number;
    if (isBible && firstBibleLine_ == 0) firstBibleLine_ = number;
    if (stopLine_ != 0) return;
    if (isName) {
      name_ = line.value;
      nameLine_ = number;
      ++found_;
    }
    if (isBible) {
      ++found_;
      if (group_ == GroupUndecided) group_ = IsYes(line.value) ? GroupBible : GroupOtherBooks;
    }
    if (found_ >= kHeaderKeysRead) stopLine_ = number;
  }

  void Report(Findings& findings) const {
    const std::u16string stopped = u" comes after reading of the module's name and kind stopped at line " +
                                   Number(stopLine_) + u", its second BibleName or Bible line";
    const std::u16string unlisted = u": the module is found but not listed in the source list";
    if (name_.empty()) {
      if (firstNameLine_ == 0) {
        findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, 0, u"no BibleName" + unlisted);
      } else if (nameLine_ == 0) {
        findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, firstNameLine_,
                     u"BibleName" + stopped + unlisted);
      } else {
        findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, nameLine_, u"BibleName is empty" + unlisted);
      }
    }
    if (group_ == GroupUndecided) {
      if (firstBibleLine_ == 0) {
        findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, 0,
                     u"no Bible key, and the folder is not below a \"Commentaries\" path" + unlisted);
      } else {
        findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, firstBibleLine_, u"Bible" + stopped + unlisted);
      }
    }
  }

 private:
  int group_;
  std::string name_;
  int nameLine_ = 0;
  int found_ = 0;
  int stopLine_ = 0;
  int firstNameLine_ = 0;
  int firstBibleLine_ = 0;
};

// The search walk: books counted by PathName and FullName alone, and module
// keys taken from where they stand.
class SearchWalk {
 public:
  explicit SearchWalk(Findings& findings) : findings_(findings) {}

  void Take(const CatalogueLine& line, int number) {
    if (line.Is("ChapterSign")) ChangeText(u"ChapterSign", chapterSign_, line.value, number);
    if (line.Is("VerseSign")) ChangeText(u"VerseSign", verseSign_, line.value, number);
    if (line.Is("ChapterZero")) {
      const bool zero = IsYes(line.value);
      if (zero != chapterZero_) Changed(u"ChapterZero", chapterZero_ ? u"ChapterZero Y" : u"ChapterZero N", number);
      chapterZero_ = zero;
    }
    if (line.Is("PathName")) path_ = line.value;
    if (line.Is("FullName")) full_ = line.value;
    if (!path_.empty() && !full_.empty()) {
      counted_.push_back(CountedBook{path_, full_, number});
      path_.clear();
      full_.clear();
    }
  }

  const std::vector<CountedBook>& Counted() const { return counted_; }

 private:
  void ChangeText(const char16_t* key, std::string& held, const char* value, int number) {
    std::string text = ModuleText(value);
    if (text != held) {
      Changed(key, held.empty() ? u"no " + std::u16string(key) : key + (u" " + Quoted(held)), number);
    }
    held = std::move(text);
  }

  // A module key the search meets after some books applies to the later
  // books only, while the loader takes the last one for every book.
  void Changed(const char16_t* key, const std::u16string& before, int number) {
    if (counted_.empty()) return;
    const std::size_t count = counted_.size();
    const std::u16string entries = Number(static_cast<long long>(count)) + (count == 1 ? u" book entry" : u" book entries");
    const std::u16string above = count == 1 ? u"the book above" : u"the " + Books(count) + u" above";
    findings_.Add(CheckKind::ModuleKeyAfterBooks, kCatalogueLabel, number,
                  key + (u" changes here, after " + entries) + u": the reader shows every book with the catalogue's "
                  u"last " + key + u", but the search takes this one only for the books below it and searches " +
                  above + u" with " + before);
  }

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

  void Take(const CatalogueLine& line, int number) {
    if (line.Is("ChapterSign")) {
      chapterSign = ModuleText(line.value);
      chapterSignLine = number;
    }
    if (line.Is("VerseSign")) {
      verseSign = ModuleText(line.value);
      verseSignLine = number;
    }
    if (line.Is("ChapterZero")) chapterZero = IsYes(line.value);
  }

  void Report(Findings& findings) const {
    if (chapterSign.empty()) {
      findings.Add(CheckKind::ModuleKeyMissing, kCatalogueLabel, chapterSignLine,
                   std::u16string(chapterSignLine == 0 ? u"no ChapterSign" : u"ChapterSign is empty") +
                       u": every line of a book counts as the start of a chapter");
    }
    if (verseSign.empty()) {
      findings.Add(CheckKind::ModuleKeyMissing, kCatalogueLabel, verseSignLine,
                   std::u16string(verseSignLine == 0 ? u"no VerseSign" : u"VerseSign is empty") +
                       u": the search counts no verses, so every result line gets verse 0");
    }
  }
};

class CatalogueFile {
 public:
  explicit CatalogueFile(const std::u16string& path)
      : handle_(plat::CreateFileW(path.c_str(), plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                                  plat::OPEN_EXISTING, plat::FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  CatalogueFile(const CatalogueFile&) = delete;
  CatalogueFile& operator=(const CatalogueFile&) = delete;
  ~CatalogueFile() {
    if (IsOpen()) plat::CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != nullptr && handle_ != plat::INVALID_HANDLE_VALUE; }
  plat::HANDLE Get() const { return handle_; }

 private:
  plat::HANDLE handle_;
};

// Where the book list and the search first disagree about which book has
// which number.
void ReportNumbering(const std::vector<ListedBook>& listed, const std::vector<CountedBook>& counted,
                     Findings& findings) {
  const std::size_t common = listed.size() < counted.size() ? listed.size() : counted.size();
  std::size_t i = 0;
  while (i < common && listed[i].pathName == counted[i].pathName && listed[i].fullName == counted[i].fullName) ++i;
  if (i == listed.size() && i == counted.size()) return;
  const std::u16string consequence =
      u"; a search in a range of books then searches other books than those picked";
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
  const std::u16string path = folder + u"\\" + kCatalogueFileName;
  const std::optional<std::string> bytes =
      path.size() < kTextUnits ? ReadDeviceFile(path) : std::optional<std::string>();
  if (!bytes) {
    findings.Add(CheckKind::NoCatalogue, kCatalogueLabel, 0,
                 u"the catalogue cannot be opened: the module is not found and nothing of it is read");
    return false;
  }
  CheckNameCase(folder, kCatalogueFileName, kCatalogueLabel, 0, findings);
  CheckFileBytes(*bytes, kCatalogueLabel, FileRules{kCatalogueLineLimit, false}, findings);

  CatalogueFile file(path);
  if (!file.IsOpen()) return true;
  plat::SetFilePointer(file.Get(), 0, nullptr, plat::FILE_BEGIN);

  HeaderWalk header(IsCommentaryPath(folder.c_str()));
  BookEntries loader(findings);
  LoaderKeys keys;
  SearchWalk search(findings);

  // The readers' own walk hands over no line numbers, so the same steps are
  // taken here with the same line reader and splitters, counting the lines.
  char line[kCatalogueLineBytes] = {};
  char key[kCatalogueLineBytes] = {};
  char value[kCatalogueLineBytes] = {};
  int number = 0;
  while (ReadCatalogueLine(file.Get(), line, sizeof line) > 0) {
    ++number;
    if (line[0] == '/' && line[1] == '/') continue;
    if (line[0] == '\n') continue;
    std::memset(key, 0, sizeof key);
    std::memset(value, 0, sizeof value);
    const bool hasKey = SplitKey(line, key);
    const bool hasValue = SplitValue(line, value);
    CatalogueLine entry;
    entry.text = line;
    if (hasKey && hasValue) {
      entry.key = key;
      entry.value = value;
      entry.split = true;
    }
    header.Take(entry, number);
    loader.Take(entry, number);
    keys.Take(entry, number);
    search.Take(entry, number);
  }
  loader.Finish();

  header.Report(findings);
  keys.Report(findings);
  ReportNumbering(loader.Listed(), search.Counted(), findings);
  ReportSemicolons(loader.Listed(), findings);

  facts.listed = loader.Listed();
  facts.counted = search.Counted();
  facts.chapterSign = keys.chapterSign;
  facts.chapterZero = keys.chapterZero;
  return true;
}

}  // namespace lct::check
