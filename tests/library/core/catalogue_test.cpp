/*
 * Checks how one catalogue line is taken apart and how its values are read, on strings in memory.
 * SplitKey and SplitValue each look at the whole line on their own, so either can succeed where
 * the other fails. IsYes and TextToLong then turn a value's text into a flag or a number, with a
 * fixed answer for text that fits neither.
 */
#include "library/Catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Strings.h"

namespace lct {
namespace {

struct SplitCase {
  const char* name;
  std::string line;
  std::optional<std::string> key;    // none: SplitKey fails
  std::optional<std::string> value;  // none: SplitValue fails
};

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

// A key ends at the first white space or "=" after its first character, and a value starts behind
// the first "=". So "=a=b" has the key "=a" but the value "a=b", and "=" has an empty value but no
// key, as nothing ends the key. The byte A0 is not trimmed as white space.
const SplitCase kSplitCases[] = {
    {"Plain", "BibleName=My Bible", "BibleName", "My Bible"},
    {"SpacesAndTabsAround", " \t BibleName \t=  \tMy  Bible \t ", "BibleName", "My  Bible"},
    {"EmptyValue", "Bible=", "Bible", ""},
    {"SpacesOnlyValue", "Bible=   ", "Bible", ""},
    {"WordOnly", "PathName", std::nullopt, std::nullopt},
    {"WordThenSpaceNoEquals", "PathName x", "PathName", std::nullopt},
    {"TextBetweenKeyAndEqualsIgnored", "Bible Name=X", "Bible", "X"},
    {"FurtherEqualsBelongToValue", "Key=V=W", "Key", "V=W"},
    {"IndentedCommentIsAKey", "  //BibleName=X", "//BibleName", "X"},
    {"EqualsFirstIsTakenAsKeyStart", "=a=b", "=a", "a=b"},
    {"EqualsOnly", "=", std::nullopt, ""},
    {"OnlyWhiteSpace", " \t\v\f ", std::nullopt, std::nullopt},
    {"EmptyLine", "", std::nullopt, std::nullopt},
    {"CrLeftByCrCrLfIsTrimmed", "VerseSign=<p>\r", "VerseSign", "<p>"},
    {"NbspAtEndStays", "FullName=\xC1\xFB\xF2\xE8\xE5\xA0", "FullName", "\xC1\xFB\xF2\xE8\xE5\xA0"},
    {"CyrillicAtBothEnds", "FullName=\xC1 \xFF", "FullName", "\xC1 \xFF"},
    {"Utf8BomStaysInKey",
     "\xEF\xBB\xBF"
     "BibleName=X",
     "\xEF\xBB\xBF"
     "BibleName",
     "X"},
    {"KeyCaseKept", "biblename=X", "biblename", "X"},
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, KeyAndValue) {
  const SplitCase& c = GetParam();
  // Filled beforehand to show that a failed SplitKey leaves its buffer alone.
  char key[kCatalogueLineBytes] = "untouched";
  char value[kCatalogueLineBytes] = "untouched";
  const bool hasKey = SplitKey(c.line.c_str(), key);
  const bool hasValue = SplitValue(c.line.c_str(), value);
  ASSERT_EQ(hasKey, c.key.has_value());
  ASSERT_EQ(hasValue, c.value.has_value());
  EXPECT_EQ(std::string(key), c.key.value_or("untouched"));
  // The value buffer is compared only after success, so its content after a failure is not
  // promised.
  if (c.value) {
    EXPECT_EQ(std::string(value), *c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Split, ::testing::ValuesIn(kSplitCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Split, CutsToTheBuffer) {
  // Four bytes hold three characters and the terminator. A cut text still counts as success, so a
  // caller cannot tell from the result that something is missing.
  char key[4] = {};
  char value[4] = {};
  EXPECT_TRUE(SplitKey("LongKey=LongValue", key));
  EXPECT_TRUE(SplitValue("LongKey=LongValue", value));
  EXPECT_STREQ(key, "Lon");
  EXPECT_STREQ(value, "Lon");
  EXPECT_FALSE(SplitKey(nullptr, key));
  EXPECT_FALSE(SplitValue(nullptr, value));
}

struct FlagCase {
  const char* value;
  bool yes;
};

TEST(Values, Flags) {
  // Leading white space is not skipped, so " Y" means no, and so does anything not starting with
  // the letter in either case.
  const FlagCase cases[] = {{"Y", true},   {"y", true},  {"Yes", true}, {"yes", true}, {"N", false},
                            {"no", false}, {"1", false}, {"", false},   {" Y", false}};
  for (const FlagCase& c : cases) EXPECT_EQ(IsYes(c.value), c.yes) << '"' << c.value << '"';
  EXPECT_FALSE(IsYes(nullptr));
}

struct NumberCase {
  const char* value;
  plat::LONG number;
};

TEST(Values, Numbers) {
  // White space and one sign may come first, and the digits end at the first other byte: "0x10"
  // stops at the x and gives 0, and "- 5" has no digit next to its sign. Text without digits gives
  // 0 as well, so it cannot be told from a real zero. Numbers out of range stop at the limits and
  // do not wrap.
  const NumberCase cases[] = {
      {"50", 50},
      {"  \t42", 42},
      {"+7", 7},
      {"-3", -3},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"0x10", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"99999999999999999999", 2147483647},
      {"-99999999999999999999", -2147483647 - 1},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(plat::TextToLong(c.value), c.number) << '"' << c.value << '"';
  }
}

}  // namespace
}  // namespace lct
