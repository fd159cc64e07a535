// Bytes checked against a code page, and the code pages a module may name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/CodePageCheck.h"

namespace plat {
namespace {

// One row of the table. The offset counts from the start of bytes, not from the position in from:
// "\x80 \x80" searched from 1 gives 2. The length matters only when an offset is given.
struct InvalidCase {
  const char* name;
  UINT codePage;
  std::string bytes;
  std::size_t from;
  std::optional<std::size_t> offset;  // none: the bytes are valid
  std::size_t length;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name in place
// of a dump of the struct.
void PrintTo(const InvalidCase& c, std::ostream* os) {
  *os << c.name;
}

class FindInvalidBytesTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(FindInvalidBytesTest, FindsTheFirstInvalidPart) {
  const InvalidCase& c = GetParam();
  const std::optional<InvalidBytes> found = FindInvalidBytes(c.codePage, c.bytes, c.from);
  // Has to be an ASSERT: past it, a found part means the row has an offset too, so *c.offset below
  // is never taken from an empty optional.
  ASSERT_EQ(found.has_value(), c.offset.has_value());
  if (found) {
    EXPECT_EQ(found->offset, *c.offset);
    EXPECT_EQ(found->length, c.length);
  }
}

// The lengths tell two kinds of UTF-8 damage apart. "\xE2\x80" is the start of a three-byte
// sequence that ends too soon and counts as one part of length 2, while the 0xC0 of "\xC0\xAF" can
// start no sequence and counts alone with length 1. The last argument turns each row's name into
// the test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FindInvalidBytesTest,
    ::testing::Values(InvalidCase{"cp1251_all_defined_but_0x98", 1251, "\xC0\xFF\x80\x98", 0, 3, 1},
                      InvalidCase{"cp1252_undefined_0x81", 1252, "ab\x81", 0, 2, 1},
                      InvalidCase{"cp1252_clean", 1252, "am\xF3", 0, std::nullopt, 0},
                      InvalidCase{"utf8_clean", CP_UTF8,
                                  "\xD0\x91\xD0\xBE\xD0\xB3 am\xC3\xB3 \xF0\x9F\x98\x80", 0,
                                  std::nullopt, 0},
                      InvalidCase{"utf8_lone_continuation", CP_UTF8, "a\x80z", 0, 1, 1},
                      InvalidCase{"utf8_cut_at_the_end", CP_UTF8, "ab\xD0", 0, 2, 1},
                      InvalidCase{"utf8_cut_three_bytes", CP_UTF8, "\xE2\x80", 0, 0, 2},
                      InvalidCase{"utf8_overlong", CP_UTF8, "\xC0\xAF", 0, 0, 1},
                      InvalidCase{"utf8_latin1_byte", CP_UTF8, "am\xF3 x", 0, 2, 1},
                      InvalidCase{"utf8_from_after_the_first", CP_UTF8, "\x80 \x80", 1, 2, 1},
                      InvalidCase{"unsupported_finds_nothing", 12345, "\x80", 0, std::nullopt, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// Uses the strict conversion as the judge for each byte: where it fails, FindInvalidBytes must
// report the byte, and where it succeeds, the byte must pass and come back unchanged. Neither
// table of defined bytes is repeated here.
TEST(CodePageCheckTest, EverySingleByteCodePageAModuleMayNameRoundTrips) {
  for (UINT codePage :
       {1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u, 874u, 866u}) {
    SCOPED_TRACE(codePage);
    ASSERT_TRUE(IsSingleByteCodePage(codePage));
    ASSERT_TRUE(IsSupportedCodePage(codePage));
    for (int value = 1; value < 256; ++value) {
      const char byte = static_cast<char>(value);
      char16_t unit = 0;
      // MB_ERR_INVALID_CHARS makes an undefined byte fail; without it the byte would come out as a
      // replacement character and be taken for a defined one.
      if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &unit, 1) != 1) {
        EXPECT_TRUE(FindInvalidBytes(codePage, std::string_view(&byte, 1)).has_value()) << value;
        continue;
      }
      EXPECT_FALSE(FindInvalidBytes(codePage, std::string_view(&byte, 1)).has_value()) << value;
      char back = 0;
      EXPECT_EQ(WideCharToMultiByte(codePage, 0, &unit, 1, &back, 1, nullptr, nullptr), 1);
      EXPECT_EQ(back, byte) << value;
    }
  }
  EXPECT_FALSE(IsSingleByteCodePage(CP_UTF8));
  EXPECT_TRUE(IsSupportedCodePage(CP_UTF8));
}

// The text mixes characters of one, two and four UTF-8 bytes: 15 UTF-16 units, the last two a
// surrogate pair, become 25 bytes. Both lengths are passed explicitly, so no terminator is counted
// in n or m.
TEST(CodePageCheckTest, Utf8BothWaysWithoutAnySetting) {
  const std::u16string text = u"Бог amó θεός \U0001F600";
  const std::string utf8 =
      "\xD0\x91\xD0\xBE\xD0\xB3 am\xC3\xB3 \xCE\xB8\xCE\xB5\xCF\x8C\xCF\x82 \xF0\x9F\x98\x80";
  char bytes[64] = {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes,
                                    sizeof bytes, nullptr, nullptr);
  // Stops here on a wrong count, since a failed conversion returns 0 and the string built from n
  // would say nothing useful.
  ASSERT_EQ(n, static_cast<int>(utf8.size()));
  EXPECT_EQ(std::string(bytes, n), utf8);
  char16_t units[32] = {};
  const int m =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), units, 32);
  ASSERT_EQ(m, static_cast<int>(text.size()));
  EXPECT_EQ(std::u16string(units, m), text);
}

// One byte for one character and back, only where the code page has both.
TEST(CodePageCheck, ByteAndCharacterOfASingleByteCodePage) {
  // The same letter has a different byte in each code page: U+0451 is 0xB8 in 1251 and 0xA3 in
  // 20866, so a lookup in the wrong table shows.
  EXPECT_EQ(CharacterOfByte(1252, '\xE9'), u'\u00E9');
  EXPECT_EQ(ByteOfCharacter(1252, u'\u00E9'), '\xE9');
  EXPECT_EQ(CharacterOfByte(1251, '\xB8'), u'\u0451');
  EXPECT_EQ(ByteOfCharacter(20866, u'\u0451'), '\xA3');
  EXPECT_EQ(CharacterOfByte(1251, '\x98'), std::nullopt);     // undefined there
  EXPECT_EQ(ByteOfCharacter(1252, u'\u044F'), std::nullopt);  // я: no byte, no default
}

}  // namespace
}  // namespace plat
