// The two search options over a code page's bytes: "whole words only" (a
// match begins and ends at a word boundary) and "ё as е".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/Types.h"

namespace lct {

// The letters of code page 1251 (Latin, Russian and the other Cyrillic
// letters, and the micro sign) and the digits 0 to 9; every other byte,
// punctuation, white space, marks and markup brackets alike, is a boundary.
constexpr std::array<bool, 256> MakeWordByteTable() {
  std::array<bool, 256> table{};
  for (int b = '0'; b <= '9'; ++b) table[b] = true;
  for (int b = 'A'; b <= 'Z'; ++b) table[b] = table[b + 0x20] = true;
  for (int b = 0xC0; b <= 0xFF; ++b) table[b] = true;
  constexpr unsigned char kOtherLetters[] = {0x80, 0x81, 0x83, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F,
                                             0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA1, 0xA2,
                                             0xA3, 0xA5, 0xA8, 0xAA, 0xAF, 0xB2, 0xB3, 0xB4,
                                             0xB5, 0xB8, 0xBA, 0xBC, 0xBD, 0xBE, 0xBF};
  for (const unsigned char b : kOtherLetters) table[b] = true;
  return table;
}

inline constexpr std::array<bool, 256> kWordByteTable = MakeWordByteTable();

inline bool IsWordByte(char byte) {
  return kWordByteTable[static_cast<unsigned char>(byte)];
}

// The rules of one code page, over the texts as its fold leaves them:
// - code page 1251, and every module that names no code page: the table
//   above, and ё/Ё as the bytes 0xB8/0xA8;
// - another single-byte code page: its bytes of letters, digits and
//   combining marks are word bytes, and its ё and Ё, where it has them,
//   become its е;
// - UTF-8: a word character is a letter, digit or combining mark, read
//   whole from the bytes around the place; ё and Ё become е, two bytes for
//   two. Invalid bytes are boundaries.
class WordRules {
 public:
  // CP_ACP (0), 1251 and a code page the fold does not know give the 1251
  // rules, as TextFold does.
  static const WordRules& ForCodePage(plat::UINT codePage);

  // Whether the `length` bytes at `at` in `text` begin and end at word
  // boundaries: the character before and the one after are no word
  // characters, or the text ends there.
  bool AtWordBoundaries(std::string_view text, std::size_t at, std::size_t length) const;

  // Where `part` first occurs in `text` from `from` on (npos for nowhere),
  // as a whole word when `wholeWords` is set: an occurrence inside a longer
  // word is passed over for the next one.
  std::size_t FindPart(std::string_view text, std::string_view part, std::size_t from,
                       bool wholeWords) const;

  // ё and Ё become е, in place: applied after the case fold to the search
  // text and to every line, so either spelling finds both.
  void FoldYo(char* text, std::size_t length) const;

 private:
  enum class Kind { SingleByte, Utf8 };
  explicit WordRules(Kind kind) : kind_(kind) {}
  static WordRules Cp1251();
  static WordRules SingleByte(plat::UINT codePage);

  bool WordEndsBefore(std::string_view text, std::size_t at) const;
  bool WordStartsAt(std::string_view text, std::size_t at) const;

  Kind kind_;
  std::array<bool, 256> wordBytes_{};    // SingleByte
  std::array<unsigned char, 256> yo_{};  // SingleByte: each byte as "ё as е" leaves it
};

}  // namespace lct
