/*
 * Checks the folds of code page 1251 in a chain, each test resting on the one before it. FoldCase,
 * which stops at a terminator, is held byte by byte to the rule written out in Folded.
 * FoldCaseSpan, which goes by a length, is then compared with FoldCase, and FoldCaseCopy with
 * FoldCaseSpan. When the first test fails, the expectations of the later ones are wrong too, so
 * start with that one.
 */
#include "search/FoldCase.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Cp1251.h"

namespace lct {
namespace {

using test::Cp1251;

// What each byte of code page 1251 becomes.
unsigned char Folded(int b) {
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b - 'A' + 'a');
  if (b == 0xA8) return 0xB8;                                               // Ё to ё
  if (b >= 0xC0 && b <= 0xDF) return static_cast<unsigned char>(b + 0x20);  // А..Я to а..я
  return static_cast<unsigned char>(b);
}

TEST(FoldCase, EveryByte) {
  std::string text;
  // Byte 0 is left out because FoldCase would stop at it. Byte b therefore stands at index b - 1.
  for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  const std::string original = text;
  ASSERT_EQ(FoldCase(text.data()), text.data());
  ASSERT_EQ(text.size(), original.size());
  for (int b = 1; b < 256; ++b) {
    EXPECT_EQ(static_cast<unsigned char>(text[b - 1]), Folded(b)) << "byte 0x" << std::hex << b;
  }
}

// The sixteen-at-a-time fold gives the table's bytes for every byte in
// every place of a block, capital Io among them, and for every tail length.
TEST(FoldCase, SpanFoldsAsTheTable) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  // Byte 0xA8 stands at index 167 plus the shift: place 7 of a block at shift 0, place 6 at shift
  // 15, and each other place in between.
  for (std::size_t shift = 0; shift < 16; ++shift) {
    std::string text = std::string(shift, 'Q') + all + all;
    std::string expected = text;
    FoldCase(expected.data());
    FoldCaseSpan(text.data(), text.size());
    EXPECT_EQ(text, expected) << "shift " << shift;
  }
  // Lengths 0 to 33 run from no whole block to two blocks and one byte over. The phrase has 35
  // bytes in code page 1251, so substr gives the full length each time and XYZ starts exactly
  // where the fold must stop.
  for (std::size_t length = 0; length <= 33; ++length) {
    std::string text = Cp1251("ЁЛКА ЯБЛОНЯ HELLO ЁЛКА ЯБЛОНЯ HELLO").substr(0, length) + "XYZ";
    std::string expected = text;
    FoldCase(expected.data());
    expected.replace(length, 3, "XYZ");  // past the length nothing changes
    FoldCaseSpan(text.data(), length);
    EXPECT_EQ(text, expected) << "length " << length;
  }
}

TEST(FoldCase, CopyFoldsIntoAnotherPlaceAndLeavesTheSource) {
  std::string all;
  // Byte 0 belongs here, since the copy goes by length and must carry a zero byte across.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{16}, std::size_t{37}, all.size()}) {
    const std::string source = all.substr(all.size() - length);
    std::string expected = source;
    FoldCaseSpan(expected.data(), expected.size());
    // The extra '#' shows that nothing is written past the length, not even a terminator.
    std::string out(length + 1, '#');
    FoldCaseCopy(out.data(), source.data(), length);
    EXPECT_EQ(out, expected + "#") << "length " << length;
  }
}

TEST(FoldCase, OtherCapitalsAndSmallLettersStay) {
  const unsigned char unchanged[] = {0x80, 0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0xA1, 0xA3,
                                     0xA5, 0xAA, 0xAF, 0xB2, 0xBD, 0xB8, 0xE0, 0xFF};
  for (unsigned char b : unchanged) {
    char text[2] = {static_cast<char>(b), '\0'};
    FoldCase(text);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), b) << "byte 0x" << std::hex << int{b};
  }
}

TEST(FoldCase, Words) {
  std::string text = Cp1251("ЁЛКА ЫЖ Hello");
  FoldCase(text.data());
  EXPECT_EQ(text, Cp1251("ёлка ыж hello"));

  char empty[1] = {'\0'};
  EXPECT_EQ(FoldCase(empty), empty);
  EXPECT_EQ(empty[0], '\0');
  EXPECT_EQ(FoldCase(nullptr), nullptr);
  EXPECT_EQ(FoldCaseLength(nullptr), 0u);

  // The explicit length keeps the zero byte and "CD" in the string. The fold stops at index 2 and
  // returns 2, so "CD" stays in capitals.
  std::string stopsAtTerminator("AB\0CD", 5);
  EXPECT_EQ(FoldCaseLength(stopsAtTerminator.data()), 2u);
  EXPECT_EQ(stopsAtTerminator, std::string("ab\0CD", 5));
}

TEST(FoldCase, TableIsBuiltAtCompileTime) {
  static_assert(kFoldTable['A'] == 'a' && kFoldTable[0xC0] == 0xE0 && kFoldTable[0xA5] == 0xA5);
  SUCCEED();
}

}  // namespace
}  // namespace lct
