/*
 * Replays a catalogue line by line as three different readers would take its module keys, and
 * reports where their results leave a module unlisted, searched differently or without its signs.
 * All three walks are fed through Take with the line and its number, in file order. SearchWalk
 * reports during the walk, because its findings depend on the books counted so far; HeaderWalk and
 * LoaderKeys only collect, so their Report belongs after the last line.
 */
#include "reading/check/ModuleKeys.h"

#include "library/Catalogue.h"
#include "library/ModuleHeader.h"
#include "library/Limits.h"

namespace lct::check {

namespace {

constexpr std::size_t kModuleTextLimit = kModuleTextBytes - 1;
// The header reader stops at the second BibleName or Bible line.
constexpr int kHeaderKeysRead = 2;

// ChapterSign, VerseSign and DesiredFontName are held in fields of 255 bytes.
std::string ModuleText(const char* value) {
  // A longer value is cut, not refused, so the checks compare and show what the reader would hold.
  std::string text(value);
  if (text.size() > kModuleTextLimit) text.resize(kModuleTextLimit);
  return text;
}

}  // namespace

// Below a commentary path the group is decided from the start: a Bible line then still counts
// towards the stop but no longer changes the group.
HeaderWalk::HeaderWalk(bool commentaryPath) : group_(commentaryPath ? GroupCommentaries : GroupUndecided) {}

void HeaderWalk::Take(const CatalogueLine& line, int number) {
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
    // Only the first Bible line decides, while a second BibleName before the stop replaces the
    // name.
    if (group_ == GroupUndecided) group_ = IsYes(line.value) ? GroupBible : GroupOtherBooks;
  }
  if (found_ >= kHeaderKeysRead) stopLine_ = number;
}

// Name and group are judged separately, so a module can get two findings. The text in stopped is
// used only for a key that was seen but not taken, which happens only after a stop, so stopLine_
// is not 0 there.
void HeaderWalk::Report(Findings& findings) const {
  const std::u16string stopped = u" comes after reading of the module's name and kind stopped at line " +
                                 Number(stopLine_) + u", its second BibleName or Bible line";
  const std::u16string unlisted = u": the module is found but not listed in the source list";
  if (name_.empty()) {
    if (firstNameLine_ == 0) {
      findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, 0, u"no BibleName" + unlisted);
    } else if (nameLine_ == 0) {
      findings.Add(CheckKind::ModuleNotListed, kCatalogueLabel, firstNameLine_, u"BibleName" + stopped + unlisted);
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

void SearchWalk::Take(const CatalogueLine& line, int number) {
  if (line.Is("ChapterSign")) ChangeText(u"ChapterSign", chapterSign_, line.value, number);
  if (line.Is("VerseSign")) ChangeText(u"VerseSign", verseSign_, line.value, number);
  if (line.Is("ChapterZero")) {
    // The walk starts with false, so a first ChapterZero that is not a yes is no change. The old
    // value is replaced only after Changed has been given its wording.
    const bool zero = IsYes(line.value);
    if (zero != chapterZero_) Changed(u"ChapterZero", chapterZero_ ? u"ChapterZero Y" : u"ChapterZero N", number);
    chapterZero_ = zero;
  }
  if (line.Is("PathName")) path_ = line.value;
  if (line.Is("FullName")) full_ = line.value;
  // The two keys may come in either order, and the book gets the number of the line that completes
  // the pair. Clearing both makes the next book bring its own; a PathName repeated before its
  // FullName simply replaces the earlier one.
  if (!path_.empty() && !full_.empty()) {
    counted_.push_back(CountedBook{path_, full_, number});
    path_.clear();
    full_.clear();
  }
}

void SearchWalk::ChangeText(const char16_t* key, std::string& held, const char* value, int number) {
  std::string text = ModuleText(value);
  // Compares the values after cutting, so a difference past the limit is no change. The message is
  // built from held and must therefore come before the move.
  if (text != held) Changed(key, held.empty() ? u"no " + std::u16string(key) : key + (u" " + Quoted(held)), number);
  held = std::move(text);
}

// A module key the search meets after some books applies to the later books
// only, while the loader takes the last one for every book.
void SearchWalk::Changed(const char16_t* key, const std::u16string& before, int number) {
  // A key set before the first counted book holds for all of them, so there is no difference to
  // report.
  if (counted_.empty()) return;
  const std::size_t count = counted_.size();
  const std::u16string entries = Number(static_cast<long long>(count)) + (count == 1 ? u" book entry" : u" book entries");
  const std::u16string above = count == 1 ? u"the book above" : u"the " + Books(count) + u" above";
  findings_.Add(CheckKind::ModuleKeyAfterBooks, kCatalogueLabel, number,
                key + (u" changes here, after " + entries) + u": the reader shows every book with the catalogue's "
                u"last " + key + u", but the search takes this one only for the books below it and searches " +
                above + u" with " + before);
}

// The line number is replaced together with the text, so Report points at the value that won.
void LoaderKeys::Take(const CatalogueLine& line, int number) {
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

void LoaderKeys::Report(Findings& findings) const {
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

}  // namespace lct::check
