#include "search/PlaceText.h"

#include <climits>
#include <string_view>

namespace lct {

namespace {

constexpr char16_t kNullName[] = u"(null)";
constexpr unsigned kDecimalBase = 10;
constexpr std::size_t kMaxDigits = 10;  // of a 32-bit number
// A number has more than n digits when it is at least the nth of these.
constexpr unsigned kPowersOfTen[kMaxDigits] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

PlaceText::PlaceText(std::span<char16_t> buffer, const char16_t* bookName) : buffer_(buffer) {
  const std::u16string_view name = bookName != nullptr ? bookName : kNullName;
  const std::size_t room = buffer_.size() - 1;
  const std::size_t at = name.size() < room ? name.size() : room;
  name.copy(buffer_.data(), at);
  prefix_ = Put(at, u' ');
}

const char16_t* PlaceText::Format(int chapter, int verse) {
  if (!haveChapter_ || chapter != chapter_) {
    verseAt_ = Put(PutNumber(prefix_, chapter), u':');
    chapter_ = chapter;
    haveChapter_ = true;
    haveVerse_ = false;
  }
  // The verses of a chapter mostly come one after the other.
  const bool next = haveVerse_ && verse_ >= 0 && verse_ != INT_MAX && verse == verse_ + 1;
  if (!next || !IncrementVerse()) verseEnd_ = PutNumber(verseAt_, verse);
  verse_ = verse;
  // Nothing was cut when room is left.
  haveVerse_ = verseEnd_ + 1 < buffer_.size();
  buffer_[verseEnd_] = u'\0';
  return buffer_.data();
}

// Adds one to the verse's digits in place; false when they are all nines
// and the number grows by a digit.
bool PlaceText::IncrementVerse() {
  for (std::size_t i = verseEnd_; i > verseAt_;) {
    --i;
    if (buffer_[i] != u'9') {
      ++buffer_[i];
      return true;
    }
    buffer_[i] = u'0';
  }
  return false;
}

std::size_t PlaceText::Put(std::size_t at, char16_t unit) {
  if (at + 1 < buffer_.size()) buffer_[at++] = unit;
  return at;
}

std::size_t PlaceText::PutNumber(std::size_t at, int number) {
  // In unsigned arithmetic, so the most negative number has its digits too.
  unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
  std::size_t length = 1;
  while (length < kMaxDigits && magnitude >= kPowersOfTen[length]) ++length;
  if (number < 0) ++length;
  const std::size_t room = buffer_.size() - 1 - at;  // at < buffer_.size() always
  if (length > room) {
    // Cut: the first digits that fit, one at a time.
    char16_t units[kMaxDigits + 1];
    std::size_t i = length;
    do {
      units[--i] = static_cast<char16_t>(u'0' + magnitude % kDecimalBase);
      magnitude /= kDecimalBase;
    } while (magnitude != 0);
    if (number < 0) units[0] = u'-';
    for (i = 0; i < room; ++i) buffer_[at + i] = units[i];
    return at + room;
  }
  // Written in place from the last digit back.
  const std::size_t end = at + length;
  std::size_t i = end;
  do {
    buffer_[--i] = static_cast<char16_t>(u'0' + magnitude % kDecimalBase);
    magnitude /= kDecimalBase;
  } while (magnitude != 0);
  if (number < 0) buffer_[at] = u'-';
  return end;
}

}  // namespace lct
