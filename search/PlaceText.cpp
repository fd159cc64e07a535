#include "search/PlaceText.h"

#include <algorithm>

namespace lct {

namespace {

constexpr char16_t kNullName[] = u"(null)";
constexpr unsigned kDecimalBase = 10;
constexpr std::size_t kMaxDigits = 10;  // of a 32-bit number

}  // namespace

PlaceText::PlaceText(std::span<char16_t> buffer, const char16_t* bookName) : buffer_(buffer) {
  const char16_t* name = bookName != nullptr ? bookName : kNullName;
  std::size_t at = 0;
  for (; name[at] != u'\0' && at + 1 < buffer_.size(); ++at) buffer_[at] = name[at];
  prefix_ = Put(at, u' ');
}

const char16_t* PlaceText::Format(int chapter, int verse) {
  if (!haveChapter_ || chapter != chapter_) {
    verseAt_ = Put(PutNumber(prefix_, chapter), u':');
    chapter_ = chapter;
    haveChapter_ = true;
  }
  buffer_[PutNumber(verseAt_, verse)] = u'\0';
  return buffer_.data();
}

std::size_t PlaceText::Put(std::size_t at, char16_t unit) {
  if (at + 1 < buffer_.size()) buffer_[at++] = unit;
  return at;
}

std::size_t PlaceText::PutNumber(std::size_t at, int number) {
  // The sign and the digits from the end of a scratch buffer, then as many
  // of them as fit.
  char16_t units[kMaxDigits + 1];
  std::size_t first = sizeof units / sizeof units[0];
  // In unsigned arithmetic, so the most negative number has its digits too.
  unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
  do {
    units[--first] = static_cast<char16_t>(u'0' + magnitude % kDecimalBase);
    magnitude /= kDecimalBase;
  } while (magnitude != 0);
  if (number < 0) units[--first] = u'-';
  const std::size_t room = buffer_.size() - 1 - at;  // at < buffer_.size() always
  std::size_t count = sizeof units / sizeof units[0] - first;
  if (count > room) count = room;
  std::copy_n(units + first, count, buffer_.data() + at);
  return at + count;
}

}  // namespace lct
