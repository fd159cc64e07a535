// Lower-casing 8-bit text of code page 1251 in place, so that the search can
// compare bytes without regard to letter case.
#pragma once

#include <array>
#include <cstddef>

namespace lct {

// ASCII A to Z, capital Io (0xA8) and the capitals 0xC0 to 0xDF fold; the
// other capitals of the code page (0x80, 0x8A, 0xA5, 0xB2, ...) stay as they
// are, as they always have in this program.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<unsigned char>(b + 0x20);
  table[0xA8] = 0xB8;
  for (int b = 0xC0; b <= 0xDF; ++b) table[b] = static_cast<unsigned char>(b + 0x20);
  return table;
}

inline constexpr std::array<unsigned char, 256> kFoldTable = MakeFoldTable();

inline char FoldByte(char c) {
  return static_cast<char>(kFoldTable[static_cast<unsigned char>(c)]);
}

// Folds a terminated text in place and returns it; nullptr for no text. The
// length never changes.
char* FoldCase(char* text);

// Folds a terminated text in place and returns its length, in one pass.
std::size_t FoldCaseLength(char* text);

// Folds `length` bytes in place, as the table does, sixteen at a time: the
// fold of every line of a search.
void FoldCaseSpan(char* text, std::size_t length);

// Folds `length` bytes of `in` into `out` (the same place, or one that does
// not overlap it), so a line is copied and folded in one pass.
void FoldCaseCopy(char* out, const char* in, std::size_t length);

}  // namespace lct
