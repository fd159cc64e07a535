/*
 * Checks the text helpers of plat against tables of inputs, asking the 8-bit and the UTF-16 form
 * of a helper for the same answer. Widen builds the wide form of a table entry from its 8-bit
 * text, so one expected value serves both. Null pointers, empty texts and too small buffers are
 * tried beside ordinary input. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "platform/core/Strings.h"

namespace plat {
namespace {

// Numbers out of range are clamped to these limits: "2147483648" reads as kMax, one less than
// written.
constexpr LONG kMax = std::numeric_limits<LONG>::max();
constexpr LONG kMin = std::numeric_limits<LONG>::min();

// Each byte as the UTF-16 unit of the same value.
std::u16string Widen(const char* text) {
  std::u16string wide;
  // The step through unsigned char keeps byte 0xA0 at 0x00A0; where char is signed, a direct cast
  // would give 0xFFA0.
  for (const char* p = text; *p; ++p) wide += static_cast<char16_t>(static_cast<unsigned char>(*p));
  return wide;
}

TEST(Strings, NumbersReadAsAtolReadsThem) {
  struct Case {
    const char* text;
    LONG value;
    std::size_t taken;  // units wcstol takes
  };
  const Case cases[] = {
      {"150", 150, 3},
      {"  42abc", 42, 4},
      {"\t\n\v\f\r 7", 7, 7},
      {"-12", -12, 3},
      {"+12", 12, 3},
      {"- 12", 0, 0},
      {"--1", 0, 0},
      {"abc", 0, 0},
      {"", 0, 0},
      {"12:31", 12, 2},
      {"0009", 9, 4},
      {"2147483647", kMax, 10},
      {"2147483648", kMax, 10},
      {"-2147483648", kMin, 11},
      {"-99999999999999999999", kMin, 21},
      {"99999999999999999999", kMax, 20},
      {"\xA0" "5", 0, 0},  // not one of the six white-space bytes
  };
  for (const Case& test : cases) {
    const std::u16string wide = Widen(test.text);
    EXPECT_EQ(TextToLong(test.text), test.value) << test.text;
    EXPECT_EQ(WideTextToLong(wide.c_str()), test.value) << test.text;
    LPCWSTR end = nullptr;
    EXPECT_EQ(WideTextToLongEnd(wide.c_str(), &end, 10), test.value) << test.text;
    // The end lies behind all the digits even when the value was clamped, so 20 units are taken
    // for the long overflowing number. When no number is found it points at the start again,
    // before any space or sign: "- 12" takes 0.
    EXPECT_EQ(static_cast<std::size_t>(end - wide.c_str()), test.taken) << test.text;
  }
  EXPECT_EQ(TextToLong(nullptr), 0);
  EXPECT_EQ(WideTextToLong(nullptr), 0);
  EXPECT_EQ(WideTextToLongEnd(u"ff", nullptr, 16), 255);
  // Base 1 is not a valid base, so the digits are not read.
  EXPECT_EQ(WideTextToLongEnd(u"12", nullptr, 1), 0);
}

TEST(Strings, FindingText) {
  struct Case {
    const char* text;
    const char* needle;
    int at;  // -1: not found
  };
  const Case cases[] = {
      {"in the beginning", "the", 3}, {"in the beginning", "", 0}, {"", "", 0},
      {"", "a", -1},                  {"abc", "abcd", -1},         {"aaab", "aab", 1},
      {"Case", "case", -1},
  };
  for (const Case& test : cases) {
    const char* found = FindText(test.text, test.needle);
    // Pointers become offsets so that both widths compare with one number. In "aaab" the match for
    // "aab" begins at 1, inside a failed attempt at 0.
    EXPECT_EQ(found ? static_cast<int>(found - test.text) : -1, test.at) << test.text << "/" << test.needle;
    const std::u16string text = Widen(test.text);
    const std::u16string needle = Widen(test.needle);
    const char16_t* wideFound = FindWideText(text.c_str(), needle.c_str());
    EXPECT_EQ(wideFound ? static_cast<int>(wideFound - text.c_str()) : -1, test.at) << test.text;
  }
  EXPECT_NE(FindWideText(u"\\Card\\Commentaries\\X", u"Commentaries"), nullptr);
  // A null text has no match even for the empty needle, which matches at 0 in a real text.
  EXPECT_EQ(FindText(static_cast<const char*>(nullptr), ""), nullptr);
  EXPECT_EQ(FindWideText(u"x", nullptr), nullptr);
}

TEST(Strings, LowerAsciiOnly) {
  // '@' and '[' are the neighbours of 'A' and 'Z', so a range that is one too wide would change
  // them.
  std::string text = "ABC xyz \xC0\xDF Z[@";  // 8-bit capitals stay
  EXPECT_EQ(LowerAscii(text.data()), text.data());
  EXPECT_EQ(text, "abc xyz \xC0\xDF z[@");
  EXPECT_EQ(LowerAscii(nullptr), nullptr);
}

TEST(Strings, LengthsAndBoundedCopies) {
  EXPECT_EQ(TextLength("abc"), 3u);
  EXPECT_EQ(TextLength(nullptr), 0u);
  EXPECT_EQ(WideTextLength(u"абв"), 3u);
  EXPECT_EQ(WideTextLength(nullptr), 0u);
  std::array<char16_t, 4> wide{u'#', u'#', u'#', u'#'};
  // Four units hold three characters and the terminator. The result is the number copied, not the
  // length of the source.
  EXPECT_EQ(CopyWideText(wide, u"Genesis"), 3u);
  EXPECT_EQ(std::u16string(wide.data()), u"Gen");
  EXPECT_EQ(CopyWideText(wide, u"ab"), 2u);
  EXPECT_EQ(std::u16string(wide.data()), u"ab");
  std::array<char, 1> one{'#'};
  EXPECT_EQ(CopyText(one, "abc"), 0u);
  EXPECT_EQ(one[0], '\0');
  // An empty span has no room even for a terminator, so nothing may be written.
  EXPECT_EQ(CopyText(std::span<char>(), "abc"), 0u);
}

}  // namespace
}  // namespace plat
