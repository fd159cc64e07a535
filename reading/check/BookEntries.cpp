/*
 * Follows two views of the same catalogue lines: collected_ holds the keys as the loader would,
 * and entry_ the run of keys as written. Take feeds both with line numbers that must rise, since
 * the reports compare them to tell which entry a key came from. Completing a book empties
 * collected_, while closing an entry empties entry_ alone, so leftover keys carry over into the
 * next entry. Finish has to follow the last Take, or an entry still open goes unreported.
 */
#include "reading/check/BookEntries.h"

#include "platform/core/Strings.h"

namespace lct::check {

namespace {

constexpr unsigned kPathNameBit = 1;
constexpr unsigned kFullNameBit = 2;
constexpr unsigned kShortNameBit = 4;
constexpr unsigned kChapterQtyBit = 8;
// 1 | 2 | 4 | 8 = 15, the value of `seen` once an entry has all four keys, in whatever order they
// came.
constexpr unsigned kAllBookKeys = kPathNameBit | kFullNameBit | kShortNameBit | kChapterQtyBit;

unsigned BookKeyBit(const CatalogueLine& line) {
  if (line.Is("PathName")) return kPathNameBit;
  if (line.Is("FullName")) return kFullNameBit;
  if (line.Is("ShortName")) return kShortNameBit;
  if (line.Is("ChapterQty")) return kChapterQtyBit;
  return 0;
}

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether atol finds digits: white space, an optional sign, then a digit.
bool StartsWithDigits(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && IsNumberSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// "A", "A and B", "A, B and C".
std::u16string JoinWords(const std::vector<std::u16string>& words) {
  std::u16string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Of three words, the second is preceded by a comma and the third by "and"; of two, the second
    // gets "and".
    if (i > 0) joined += i + 1 == words.size() ? u" and " : u", ";
    joined += words[i];
  }
  return joined;
}

}  // namespace

bool BookEntries::Collected::Complete() const {
  return !path.value.empty() && !full.value.empty() && !shortName.value.empty() && qtyValue > 0;
}

void BookEntries::Take(const CatalogueLine& line, int number) {
  const unsigned bit = BookKeyBit(line);
  // A repeated key belongs to the next entry, so the open one is closed before this line touches
  // either state. After PathName, FullName, PathName, the second PathName becomes the first line
  // of a new entry.
  if (bit != 0 && (entry_.seen & bit) != 0) Close(true);
  if (bit != 0) {
    if (entry_.seen == 0) entry_.first = number;
    entry_.seen |= bit;
    entry_.last = number;
    if (bit == kPathNameBit) entry_.ownPath = line.value;
    if (bit == kFullNameBit) entry_.ownFull = line.value;
  }

  // A later value replaces a pending one, and an empty value replaces it as well, which leaves
  // that key unset for Complete.
  const Keyed keyed{line.value, number};
  if (bit == kPathNameBit) collected_.path = keyed;
  if (bit == kFullNameBit) collected_.full = keyed;
  if (bit == kShortNameBit) collected_.shortName = keyed;
  if (bit == kChapterQtyBit) {
    collected_.qty = keyed;
    collected_.qtyValue = plat::TextToLong(line.value);
  }
  // Say an entry leaves its three names pending because its ChapterQty is 0. If the next entry
  // opens with ChapterQty 5, a book is listed at that line under the old names, and the new
  // entry's own names go into the emptied collected_. This happens at most once per entry: after
  // it, four keys are needed and at most three can still come.
  if (collected_.Complete()) {
    listed_.push_back(ListedBook{collected_.path.value, collected_.full.value, collected_.qtyValue, number,
                                 collected_.path.line, collected_.qty.line});
    entry_.listed = true;
    entry_.listedLine = number;
    entry_.used = collected_;
    collected_ = Collected{};
  }
  // Comes after the listing step, so that a book completed by the fourth key is already marked as
  // listed when the entry is closed.
  if (entry_.seen == kAllBookKeys) Close(true);
}

void BookEntries::Finish() { Close(false); }

void BookEntries::Close(bool moreFollow) {
  // No entry is open, as when Finish follows directly on a fourth key.
  if (entry_.seen == 0) return;
  if (entry_.listed) {
    ReportPending(entry_);
  } else {
    ReportNotListed(entry_, moreFollow);
  }
  entry_ = Entry{};
}

void BookEntries::ReportPending(const Entry& entry) {
  std::vector<std::u16string> taken;
  const auto take = [&](const char16_t* key, const Keyed& keyed) {
    // Only keys from before the entry's first line were left over from earlier ones; the entry's
    // own keys need no mention.
    if (keyed.line > 0 && keyed.line < entry.first) {
      taken.push_back(std::u16string(u"the ") + key + u" " + Quoted(keyed.value) + u" of line " + Number(keyed.line));
    }
  };
  take(u"PathName", entry.used.path);
  take(u"FullName", entry.used.full);
  take(u"ShortName", entry.used.shortName);
  take(u"ChapterQty", entry.used.qty);
  if (taken.empty()) return;
  findings_.Add(CheckKind::KeyPending, kCatalogueLabel, entry.listedLine,
                u"the book " + Quoted(entry.used.full.value) + u" is listed here with " + JoinWords(taken) +
                    u", left pending by the entries above");
}

void BookEntries::ReportNotListed(const Entry& entry, bool moreFollow) {
  std::vector<std::u16string> reasons;
  const auto text = [&](const char16_t* key, const Keyed& keyed) {
    if (!keyed.value.empty()) return;
    reasons.push_back(keyed.line == 0 ? std::u16string(u"it has no ") + key : std::u16string(u"its ") + key + u" is empty");
  };
  text(u"PathName", collected_.path);
  text(u"FullName", collected_.full);
  text(u"ShortName", collected_.shortName);
  // The reasons come from collected_, not from the entry's own keys: a name still pending from an
  // earlier entry counts as present. As the entry was not listed, collected_ is incomplete and at
  // least one reason is found.
  if (collected_.qtyValue <= 0) {
    if (collected_.qty.line == 0) {
      reasons.push_back(u"it has no ChapterQty");
    } else if (!StartsWithDigits(collected_.qty.value)) {
      // Text without digits is told apart here from a written 0: "abc" is not a number, "0" is 0
      // and "-3" is below 0.
      reasons.push_back(u"its ChapterQty " + Quoted(collected_.qty.value) + u" is not a number");
    } else {
      reasons.push_back(collected_.qtyValue == 0 ? u"its ChapterQty is 0" : u"its ChapterQty is below 0");
    }
  }

  std::u16string words = u"the book entry ";
  if (!entry.ownFull.empty()) {
    words += Quoted(entry.ownFull) + u" ";
  } else if (!entry.ownPath.empty()) {
    words += u"of " + Quoted(entry.ownPath) + u" ";
  }
  words += u"(" + LineSpan(entry.first, entry.last) + u") will not be listed: " + JoinWords(reasons);

  std::vector<std::u16string> pending;
  const auto pends = [&](const char16_t* key, const Keyed& keyed) {
    // Limits the list to keys this entry itself set; older leftovers lie before entry.first.
    if (keyed.line >= entry.first && keyed.line <= entry.last) pending.push_back(key);
  };
  pends(u"PathName", collected_.path);
  pends(u"FullName", collected_.full);
  pends(u"ShortName", collected_.shortName);
  pends(u"ChapterQty", collected_.qty);
  if (moreFollow && !pending.empty()) {
    words += u"; its " + JoinWords(pending) +
             (pending.size() == 1 ? u" stays pending and joins" : u" stay pending and join") + u" the next entry";
  }
  findings_.Add(CheckKind::EntryNotListed, kCatalogueLabel, entry.first, std::move(words));
}

}  // namespace lct::check
