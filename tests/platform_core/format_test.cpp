/*
 * Checks the formatters against fixed strings, covering mismatched or missing arguments and
 * truncation. The wide tests share a helper that returns both the text and the result, so each
 * case can check that the count equals the length of the text really written.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "platform/core/Format.h"

namespace plat {
namespace {

struct Formatted {
  std::u16string text;
  int result;
};

template <typename... Args>
Formatted Wide(std::size_t size, LPCWSTR format, const Args&... args) {
  // The span passed on leaves the guard unit out, so even a terminator written one place too far
  // changes the '#'.
  std::vector<WCHAR> buffer(size + 1, u'#');  // one guard unit past the end
  int result = wsprintfW(std::span<WCHAR>(buffer.data(), size), format, args...);
  EXPECT_EQ(buffer[size], u'#') << "wrote past the buffer";
  // With size 0 there is no room even for a terminator, so the buffer must not be read as a
  // string.
  return {size ? std::u16string(buffer.data()) : std::u16string(), result};
}

// Cuts each unit to one byte, which garbles Cyrillic; the result is used only in failure messages.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(Format, EachFormatOfTheProgram) {
  constexpr std::size_t kRoom = 1024;
  const std::u16string owned = u"owned";
  struct Case {
    Formatted got;
    std::u16string expected;
  };
  // Unknown conversions such as %x and a lone % at the end are copied as they stand. %d follows
  // the argument's own width and sign, so ULLONG_MAX does not turn into -1.
  const Case cases[] = {
      {Wide(kRoom, u"%s\\%s", u"\\Card\\Bible", u"01.htm"), u"\\Card\\Bible\\01.htm"},
      {Wide(kRoom, u"%s\\*.*", u""), u"\\*.*"},
      {Wide(kRoom, u"%d", 0), u"0"},
      {Wide(kRoom, u"%d", INT_MIN), u"-2147483648"},
      {Wide(kRoom, u";%d", 150), u";150"},
      {Wide(kRoom, u"%s %d:%d", u"Бытие", 1, 31), u"Бытие 1:31"},
      {Wide(kRoom, u"%s*.*", u"\\"), u"\\*.*"},
      {Wide(kRoom, u"%s%s\\", u"\\Card\\", u"Texts"), u"\\Card\\Texts\\"},
      {Wide(kRoom, u"100%% %x %"), u"100% %x %"},
      {Wide(kRoom, u"[%s]", static_cast<LPCWSTR>(nullptr)), u"[(null)]"},
      {Wide(kRoom, u"[%s|%d]", 5, u"text"), u"[|]"},  // kinds swapped
      {Wide(kRoom, u"[%s|%d]"), u"[|]"},              // arguments missing
      {Wide(kRoom, u"%s", owned), u"owned"},
      {Wide(kRoom, u"%i %d", LLONG_MIN, ULLONG_MAX), u"-9223372036854775808 18446744073709551615"},
      {Wide(kRoom, nullptr), u""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.got.text, test.expected) << Narrow(test.expected);
    EXPECT_EQ(test.got.result, static_cast<int>(test.expected.size())) << Narrow(test.expected);
  }
}

TEST(Format, TruncatesAndAlwaysTerminates) {
  struct Case {
    std::size_t size;
    std::u16string expected;
  };
  // The result counts the units written, not those the whole text would need: size 8 holds the 7
  // units of "Genesis" and the terminator, and gives 7.
  const Case cases[] = {
      {0, u""}, {1, u""}, {2, u"G"}, {8, u"Genesis"}, {9, u"Genesis "}, {11, u"Genesis 12"}, {100, u"Genesis 12:3"},
  };
  for (const Case& test : cases) {
    Formatted got = Wide(test.size, u"%s %d:%d", u"Genesis", 12, 3);
    EXPECT_EQ(got.text, test.expected) << test.size;
    EXPECT_EQ(got.result, static_cast<int>(test.expected.size())) << test.size;
  }
}

TEST(Format, EightBitTwin) {
  std::array<char, 12> out{};
  // The whole text has 15 characters; the 12 bytes hold 11 and the terminator, so ".htm" is cut
  // off.
  EXPECT_EQ(wsprintfA(out, "%s\\%s", "folder", std::string("file.htm")), 11);
  EXPECT_STREQ(out.data(), "folder\\file");
  EXPECT_EQ(wsprintfA(out, "%d;%s", -7, u"wide"), 3);  // UTF-16 text is not 8-bit text
  EXPECT_STREQ(out.data(), "-7;");
}

}  // namespace
}  // namespace plat
