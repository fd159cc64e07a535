#include "search/FoldCase.h"

#include <cstdint>
#include <cstring>

namespace lct {

namespace {

using Word = std::uint64_t;

constexpr Word Repeat(unsigned char byte) {
  return Word{0x0101010101010101u} * byte;
}

constexpr Word kHighBits = Repeat(0x80);
constexpr Word kLowSeven = Repeat(0x7F);
constexpr Word kCapitalIo = Repeat(0xA8);
// Added to a byte's low seven bits, these set its high bit when the byte is
// at least "A", and when it is past "Z"; neither sum carries into the next
// byte.
constexpr Word kFromA = Repeat(0x80 - 'A');
constexpr Word kPastZ = Repeat(0x7F - 'Z');
// Bit 5 of a byte, set by folding: "A" + 0x20 is "a", 0xC0 + 0x20 is 0xE0.
constexpr int kHighToCaseBit = 2;

bool HasByte(Word word, Word repeated) {
  const Word v = word ^ repeated;
  return ((v - Repeat(0x01)) & ~v & kHighBits) != 0;
}

// Eight bytes folded at once: A to Z (high bit clear) and 0xC0 to 0xDF (bits
// 7 and 6 set, bit 5 clear) get bit 5. Capital Io is left to the table.
Word FoldWord(Word word) {
  const Word low = word & kLowSeven;
  const Word ascii = (low + kFromA) & ~(low + kPastZ) & ~word & kHighBits;
  const Word cyrillic = word & (word << 1) & ~(word << 2) & kHighBits;
  return word | ((ascii | cyrillic) >> kHighToCaseBit);
}

}  // namespace

char* FoldCase(char* text) {
  if (text != nullptr) FoldCaseLength(text);
  return text;
}

std::size_t FoldCaseLength(char* text) {
  if (text == nullptr) return 0;
  char* p = text;
  for (; *p != '\0'; ++p) *p = FoldByte(*p);
  return static_cast<std::size_t>(p - text);
}

void FoldCaseSpan(char* text, std::size_t length) {
  if (text == nullptr) return;
  std::size_t i = 0;
  for (; i + sizeof(Word) <= length; i += sizeof(Word)) {
    Word word;
    std::memcpy(&word, text + i, sizeof word);
    if (HasByte(word, kCapitalIo)) {
      for (std::size_t k = 0; k < sizeof(Word); ++k) text[i + k] = FoldByte(text[i + k]);
      continue;
    }
    word = FoldWord(word);
    std::memcpy(text + i, &word, sizeof word);
  }
  for (; i < length; ++i) text[i] = FoldByte(text[i]);
}

}  // namespace lct
