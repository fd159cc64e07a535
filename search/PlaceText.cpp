#include "search/PlaceText.h"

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
  std::size_t at = PutNumber(prefix_, chapter);
  at = Put(at, u':');
  at = PutNumber(at, verse);
  buffer_[at] = u'\0';
  return buffer_.data();
}

std::size_t PlaceText::Put(std::size_t at, char16_t unit) {
  if (at + 1 < buffer_.size()) buffer_[at++] = unit;
  return at;
}

std::size_t PlaceText::PutNumber(std::size_t at, int number) {
  char16_t digits[kMaxDigits];
  std::size_t count = 0;
  // In unsigned arithmetic, so the most negative number has its digits too.
  unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
  do {
    digits[count++] = static_cast<char16_t>(u'0' + magnitude % kDecimalBase);
    magnitude /= kDecimalBase;
  } while (magnitude != 0);
  if (number < 0) at = Put(at, u'-');
  while (count > 0) at = Put(at, digits[--count]);
  return at;
}

}  // namespace lct
