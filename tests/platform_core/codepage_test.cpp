/*
 * Checks the conversions between code page bytes and UTF-16, and how the process settles on its
 * ANSI code page. Most tests go through ToWide and ToBytes, which first ask for the needed size
 * and then convert, so both forms of each call are exercised and must agree. The chosen code page
 * is process-wide state: it is taken from LECTARIA_CODEPAGE when first needed and then kept until
 * SetAnsiCodePage or a reset. The fixture therefore clears the variable and resets the choice
 * before a test, and a test that changes the variable must reset again for it to count.
 */
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace plat {
namespace {

constexpr const char* kVariable = "LECTARIA_CODEPAGE";

// Every test starts from an unset LECTARIA_CODEPAGE and a code page not yet
// chosen, and gives the process back what it found.
class CodePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string at once, because the pointer from getenv may not outlive the unsetenv
    // below. An unset variable leaves saved_ empty, which TearDown tells apart from one set to an
    // empty text.
    if (const char* v = std::getenv(kVariable)) saved_ = v;
    unsetenv(kVariable);
    ResetAnsiCodePageForTesting();
  }
  void TearDown() override {
    if (saved_) {
      setenv(kVariable, saved_->c_str(), 1);
    } else {
      unsetenv(kVariable);
    }
    // Comes after the variable is restored, so the next use of the code page reads the restored
    // value.
    ResetAnsiCodePageForTesting();
  }

 private:
  std::optional<std::string> saved_;
};

// Converts in two calls, the first with no buffer to learn the size. Empty input and refused input
// both give 0 units and so an empty string; a test that cares which one it was has to call the
// function directly.
std::u16string ToWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
  const int size = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  std::u16string out(static_cast<std::size_t>(needed), u'\0');
  if (needed > 0) {
    // The converting call must report the same count as the measuring one, or the buffer was sized
    // wrongly.
    EXPECT_EQ(needed, MultiByteToWideChar(codePage, flags, bytes.data(), size, out.data(), needed));
  }
  return out;
}

// The reverse of ToWide, with the same two calls. Both calls get used, so what the caller sees is
// the answer of the last one made. Leave used null for CP_UTF8, which refuses it.
std::string ToBytes(UINT codePage, const std::u16string& text, BOOL* used = nullptr,
                    const char* defaultChar = nullptr) {
  const int size = static_cast<int>(text.size());
  const int needed =
      WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, defaultChar, used);
  std::string out(static_cast<std::size_t>(needed), '\0');
  if (needed > 0) {
    EXPECT_EQ(needed, WideCharToMultiByte(codePage, 0, text.data(), size, out.data(), needed,
                                          defaultChar, used));
  }
  return out;
}

// Proves that 1251 maps its bytes one to one. Byte 0 takes part as well, since ToWide passes a
// length of 1 and the zero is not taken as a terminator.
TEST_F(CodePageTest, Cp1251EveryByteRoundTrips) {
  std::set<char16_t> seen;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::u16string wide = ToWide(1251, byte);
    ASSERT_EQ(wide.size(), 1u) << "byte " << b;
    // 0x98 is the one undefined byte. Without the strict flag it becomes U+FFFD, which has no way
    // back, so the rest of the loop is skipped.
    if (b == 0x98) {
      EXPECT_EQ(wide[0], u'\uFFFD');
      continue;
    }
    EXPECT_NE(wide[0], u'\uFFFD') << "byte " << b;
    EXPECT_TRUE(seen.insert(wide[0]).second) << "byte " << b << " shares its character";
    // Starts as TRUE so that the FALSE below shows the call wrote it.
    BOOL used = TRUE;
    EXPECT_EQ(ToBytes(1251, wide, &used), byte) << "byte " << b;
    EXPECT_EQ(used, FALSE);
  }
}

struct Letter {
  UINT codePage;
  unsigned char byte;
  char16_t unit;
};

// Fixed pairs catch a wrong table that a round trip would miss, since two wrong directions can
// still agree with each other.
TEST_F(CodePageTest, KnownLettersOfEachCodePage) {
  const Letter letters[] = {
      {1251, 0xC0, u'А'}, {1251, 0xE0, u'а'}, {1251, 0xA8, u'Ё'}, {1251, 0xB8, u'ё'},
      {1251, 0xB9, u'№'}, {1251, 0xFF, u'я'}, {1251, 0x88, u'€'}, {1251, 0x41, u'A'},
      {866, 0x80, u'А'},  {866, 0xA0, u'а'},  {866, 0xE0, u'р'},  {866, 0xF0, u'Ё'},
      {866, 0xF1, u'ё'},  {20866, 0xE1, u'А'}, {20866, 0xC1, u'а'}, {20866, 0xB3, u'Ё'},
      {20866, 0xA3, u'ё'}, {20866, 0xFF, u'Ъ'}, {1250, 0x8A, u'Š'}, {1252, 0xE9, u'é'},
      {1252, 0x80, u'€'}, {1253, 0xC1, u'Α'}, {1254, 0xD0, u'Ğ'}, {1255, 0xE0, u'א'},
      {1256, 0xC7, u'ا'}, {1257, 0xC0, u'Ą'}, {1258, 0xC3, u'Ă'},
  };
  // A byte such as 0xE0 recurs with different letters (а in 1251, р in 866, א in 1255), so using
  // the table of another code page fails here.
  for (const Letter& l : letters) {
    const std::string byte(1, static_cast<char>(l.byte));
    EXPECT_EQ(ToWide(l.codePage, byte), std::u16string(1, l.unit))
        << "code page " << l.codePage << " byte " << int(l.byte);
    EXPECT_EQ(ToBytes(l.codePage, std::u16string(1, l.unit)), byte)
        << "code page " << l.codePage << " byte " << int(l.byte);
  }
}

TEST_F(CodePageTest, UnmappableCharactersBecomeTheDefault) {
  struct Case {
    std::u16string text;
    const char* defaultChar;
    std::string expected;
    BOOL used;
  };
  // The pair U+1F600 takes one default character, not two, and a lone surrogate takes one as well.
  // U+FFFD has no byte in 1251 and is treated like any other missing character. The literal with
  // \xD800 is split in two because the b after it would otherwise be read as one more hex digit.
  const Case cases[] = {
      {u"Мир", nullptr, "\xCC\xE8\xF0", FALSE},
      {u"Aα", nullptr, "A?", TRUE},
      {u"Aα", "*", "A*", TRUE},
      {u"x\U0001F600y", nullptr, "x?y", TRUE},  // a pair is one character
      {std::u16string(u"a\xD800" u"b"), nullptr, "a?b", TRUE},
      {std::u16string(1, u'\uFFFD'), nullptr, "?", TRUE},
  };
  for (const Case& c : cases) {
    // Neither TRUE nor FALSE, so a call that leaves it unwritten fails for both kinds of row.
    BOOL used = -1;
    EXPECT_EQ(ToBytes(1251, c.text, &used, c.defaultChar), c.expected);
    EXPECT_EQ(used, c.used);
  }
}

// CP_ACP stands for 1251 here, because the fixture has cleared the variable. The # fillers show
// whether a call wrote to the buffer.
TEST_F(CodePageTest, LengthAndBufferConventions) {
  char16_t wide[8] = {u'#', u'#', u'#', u'#', u'#', u'#', u'#', u'#'};
  // -1 converts the terminator and counts it; an explicit length does not.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xC0\xE1", -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xC0\xE1", -1, wide, 8), 3);
  EXPECT_EQ(std::u16string(wide, 3), std::u16string(u"Аб\0", 3));
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 2, nullptr, 0), 2);

  char16_t small[2] = {u'#', u'#'};
  SetLastError(0);
  // "abc" with -1 needs four units and only two are given. The call fails as a whole and does not
  // deliver the part that fits, so small keeps its fillers.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, small, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(small[0], u'#');

  char bytes[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"Аб", -1, nullptr, 0, nullptr, nullptr), 3);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"Аб", -1, bytes, 4, nullptr, nullptr), 3);
  EXPECT_EQ(std::string(bytes, 3), std::string("\xC0\xE1\0", 3));
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"abc", 3, bytes, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // 0xC0 is left from the successful conversion of "Аб" above; a partial write would have put an a
  // there.
  EXPECT_EQ(bytes[0], '\xC0');  // nothing written

  struct BadCall {
    const char* source;
    int sourceLength;
    bool withOutput;
    int outputSize;
  };
  // Each row breaks one rule and is tried in both directions. A length of 0 is an error, not an
  // empty result, which is why callers cannot pass an empty text through without checking.
  const BadCall bad[] = {
      {nullptr, -1, true, 8},  // no source
      {"abc", 0, true, 8},     // empty source
      {"abc", -2, true, 8},    // length below -1
      {"abc", 3, true, -1},    // negative output size
      {"abc", 3, false, 8},    // no output but a size
  };
  for (const BadCall& b : bad) {
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, b.source, b.sourceLength,
                                  b.withOutput ? wide : nullptr, b.outputSize),
              0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    const std::u16string source = b.source ? u"abc" : u"";
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, b.source ? source.c_str() : nullptr, b.sourceLength,
                                  b.withOutput ? bytes : nullptr, b.outputSize, nullptr, nullptr),
              0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
}

TEST_F(CodePageTest, RequiredCodePagesAreSupportedAndOthersRefused) {
  for (UINT cp : {1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u, 866u, 20866u,
                  65001u}) {
    EXPECT_TRUE(IsSupportedCodePage(cp)) << cp;
  }
  // 0 is not a code page of its own but the value of CP_ACP, so it is refused as a setting, yet it
  // would work in a conversion. The conversion below replaces it with 12345 for that reason.
  for (UINT cp : {0u, 1u, 932u, 1200u, 1249u, 1259u, 12345u}) {
    EXPECT_FALSE(IsSupportedCodePage(cp)) << cp;
    EXPECT_FALSE(SetAnsiCodePage(cp)) << cp;
    SetLastError(0);
    char16_t out[4];
    EXPECT_EQ(MultiByteToWideChar(cp == 0 ? 12345 : cp, 0, "a", 1, out, 4), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  EXPECT_EQ(GetACP(), 1251u);  // the refused calls kept the default
}

TEST_F(CodePageTest, AnsiCodePageFollowsTheSetting) {
  EXPECT_EQ(GetACP(), 1251u);
  // CP_ACP has to follow the new setting: byte 0x80 is А in 866, but € in 1251.
  ASSERT_TRUE(SetAnsiCodePage(866));
  EXPECT_EQ(GetACP(), 866u);
  EXPECT_EQ(ToWide(CP_ACP, "\x80"), u"А");
  EXPECT_EQ(ToBytes(CP_ACP, u"а"), "\xA0");
}

TEST_F(CodePageTest, EnvironmentChoosesTheCodePageOnce) {
  struct Case {
    const char* value;
    UINT expected;
  };
  // A value counts only as a whole: "866x" does not become 866 but falls back to 1251, as do an
  // empty text, a negative number and an unknown one.
  const Case cases[] = {
      {"866", 866}, {"20866", 20866}, {"1252", 1252}, {"", 1251},
      {"abc", 1251}, {"866x", 1251}, {"-1", 1251}, {"99999", 1251},
  };
  for (const Case& c : cases) {
    setenv(kVariable, c.value, 1);
    // The choice is kept once made, so without this reset each row would see the code page of the
    // row before.
    ResetAnsiCodePageForTesting();
    EXPECT_EQ(GetACP(), c.expected) << "\"" << c.value << "\"";
  }
  setenv(kVariable, "866", 1);
  ResetAnsiCodePageForTesting();
  EXPECT_EQ(ToWide(CP_ACP, "\xE0"), u"р");
  setenv(kVariable, "1250", 1);  // read once: a later change is not seen
  EXPECT_EQ(GetACP(), 866u);
  ASSERT_TRUE(SetAnsiCodePage(1251));  // an explicit choice wins
  EXPECT_EQ(GetACP(), 1251u);
}

TEST_F(CodePageTest, Utf8InvalidPartsBecomeReplacements) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // The number of replacements follows how far a sequence could be valid. In E0 80 80 the second
  // byte is already impossible after E0, so each of the three bytes is replaced. E2 82 is a proper
  // beginning that is merely cut off, so both bytes share one replacement. After C3 the byte 28 is
  // no continuation and survives as an opening bracket.
  const Case cases[] = {
      {"plain", u"plain"},
      {"\xD0\x9C\xD0\xB8\xD1\x80", u"Мир"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xC3\x28", u"\uFFFD("},
      {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},       // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},       // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"a\xE2\x82", u"a\uFFFD"},                    // cut short
      {"\xFF\xFE", u"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWide(CP_UTF8, c.bytes), c.expected) << c.bytes;
  }
  SetLastError(0);
  char16_t out[8];
  // The strict flag turns the same bytes from a replacement into a failure, for UTF-8 and for a
  // single-byte code page alike.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xC3\x28", 2, out, 8), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, "a\x98", 2, out, 8), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

TEST_F(CodePageTest, Utf16ToUtf8) {
  EXPECT_EQ(ToBytes(CP_UTF8, u"Мир"), "\xD0\x9C\xD0\xB8\xD1\x80");
  EXPECT_EQ(ToBytes(CP_UTF8, u"\U0001F600"), "\xF0\x9F\x98\x80");
  // A lone surrogate becomes EF BF BD, the UTF-8 form of U+FFFD.
  EXPECT_EQ(ToBytes(CP_UTF8, std::u16string(u"a\xDC00")), "a\xEF\xBF\xBD");
  const std::u16string lone(1, u'\xD800');
  char out[8];
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 1, out, 8, nullptr,
                                nullptr),
            0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  BOOL used = FALSE;
  SetLastError(0);
  // UTF-8 has a form for each character, so asking whether a default was used is refused as a bad
  // parameter, even for a plain a.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, out, 8, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace plat
