#include "search/ByteSearch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lct {
namespace {

bool Reference(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

struct BytesCase {
  const char* name;
  std::string text;
  std::string part;
  bool found;
};

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

const std::string kPad(40, '.');

const BytesCase kBytesCases[] = {
    {"EmptyPartInEmptyText", "", "", true},
    {"EmptyPartInText", "lord", "", true},
    {"PartLongerThanText", "lor", "lord", false},
    {"WholeText", "lord", "lord", true},
    {"OneByte", kPad + "x" + kPad, "x", true},
    {"OneByteMissing", kPad + kPad, "x", false},
    {"AtTheStartOfALongText", "lord" + kPad, "lord", true},
    {"AtTheVeryEndOfALongText", kPad + "lord", "lord", true},
    {"CutByTheEnd", kPad + "lor", "lord", false},
    {"FirstAndLastBytesWithoutTheMiddle", kPad + "lxxd" + kPad, "lord", false},
    {"ManyFirstBytesBeforeTheFind", std::string(33, 'l') + "lord", "lord", true},
    {"OverlappingRepeats", kPad + "aaab" + kPad, "aab", true},
    {"TwoBytes", kPad + "ab", "ab", true},
    {"HighBytes", kPad + "\xe3\xee\xf1\xef\xee\xe4\xfc" + kPad, "\xe3\xee\xf1\xef\xee\xe4\xfc", true},
    {"HighBytesDiffer", kPad + "\xe3\xee\xf1\xef\xee\xe4\xfd" + kPad, "\xe3\xee\xf1\xef\xee\xe4\xfc", false},
    {"TabInsideThePart", kPad + "a\tb" + kPad, "a\tb", true},
    {"PartAsLongAsAWholeBlock", kPad + "abcdefghijklmnopq", "abcdefghijklmnopq", true},
};

class ContainsBytesCases : public ::testing::TestWithParam<BytesCase> {};

TEST_P(ContainsBytesCases, FindsAsASubstringSearch) {
  const BytesCase& c = GetParam();
  EXPECT_EQ(ContainsBytes(c.text, c.part), c.found);
  EXPECT_EQ(Reference(c.text, c.part), c.found);
  EXPECT_EQ(FindBytes(c.text, c.part), std::string_view(c.text).find(c.part));
  EXPECT_EQ(StartsWithBytes(c.text, c.part), std::string_view(c.text).starts_with(c.part));
}

INSTANTIATE_TEST_SUITE_P(Table, ContainsBytesCases, ::testing::ValuesIn(kBytesCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Every place of a part in texts of every length up to a few blocks, and
// random texts over a small alphabet, where near misses and repeats are
// common: the answer and the first place are the plain substring search's.
TEST(ContainsBytes, AgreesWithASubstringSearchEverywhere) {
  for (std::size_t length = 0; length <= 50; ++length) {
    for (std::size_t at = 0; at + 3 <= length; ++at) {
      std::string text(length, '-');
      text.replace(at, 3, "xyz");
      EXPECT_TRUE(ContainsBytes(text, "xyz")) << length << " " << at;
      EXPECT_EQ(FindBytes(text, "xyz"), at) << length;
      EXPECT_FALSE(ContainsBytes(text, "xyw")) << length << " " << at;
    }
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<int> letter(0, 2);
  std::uniform_int_distribution<std::size_t> size(0, 70);
  for (int round = 0; round < 20000; ++round) {
    std::string text(size(random), 'a');
    for (char& c : text) c = static_cast<char>('a' + letter(random));
    std::string part(size(random) % 6, 'a');
    for (char& c : part) c = static_cast<char>('a' + letter(random));
    // In a block of exactly its size, so a read past it is caught under
    // the address sanitizer.
    const std::vector<char> exact(text.begin(), text.end());
    const std::string_view view(exact.data(), exact.size());
    ASSERT_EQ(ContainsBytes(view, part), Reference(text, part)) << text << " / " << part;
    ASSERT_EQ(FindBytes(view, part), std::string_view(text).find(part)) << text << " / " << part;
  }
}

// Only the bytes of the text given count, not those around it.
TEST(ContainsBytes, AnswersForItsTextOnly) {
  const std::string memory = "lord" + std::string(30, '.') + "lord";
  const std::string_view inner(memory.data() + 1, memory.size() - 2);
  EXPECT_FALSE(ContainsBytes(inner, "lord"));
  EXPECT_TRUE(ContainsBytes(inner, "ord"));
  EXPECT_TRUE(ContainsBytes(inner, "lor"));
}

}  // namespace
}  // namespace lct
