/*
 * Asks whether a line of a book matches a search text, through each way the matcher can be called.
 * The table test sends every row through MatchLine with plain text, with prepared SearchTokens and
 * with a known line length, then through MatchFoldedLine, and expects one answer from all four.
 * MatchLine folds the line in place, while the search text must arrive folded. Separate tests
 * cover null arguments, the splitting into tokens and the copying of tokens.
 */
#include "search/MatchLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "search/FoldCase.h"
#include "tests/support/Cp1251.h"

namespace lct {
namespace {

using test::Cp1251;

struct MatchCase {
  const char* name;
  const char* line;  // UTF-8, converted to code page 1251
  const char* text;  // UTF-8, already lower case where it must match
  // A plain int, so that rows can carry 3 and -1, which must match nothing.
  int mode;
  bool match;
};

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

// Blank texts depend on the mode. Without tokens, all words and any word match no line, while the
// exact phrase takes the text byte for byte: "" is in every line, and three spaces need three in a
// row, as in "a   b". Tokens may share their place in the line: "бог бог" is satisfied by one
// "бог", and "ab bc" by "abc", where both use the b.
const MatchCase kMatchCases[] = {
    {"AllWordsAnyOrderFolded", "И увидел Свет, и Бог сказал", "бог свет", SearchAllWords, true},
    {"AllWordsOneMissing", "И Бог сказал", "бог свет", SearchAllWords, false},
    {"AllWordsSubstringStart", "рассвет", "свет", SearchAllWords, true},
    {"AllWordsSubstringEnd", "светильник", "свет", SearchAllWords, true},
    {"AllWordsEqualTokensOneOccurrence", "бог", "бог бог", SearchAllWords, true},
    {"AllWordsOverlappingTokens", "abc", "ab bc", SearchAllWords, true},
    {"AllWordsOuterAndInnerSpaces", "бог", "  бог   ", SearchAllWords, true},
    {"AllWordsEmptyText", "anything", "", SearchAllWords, false},
    {"AllWordsSpacesOnly", "a   b", "   ", SearchAllWords, false},
    {"AllWordsTabInsideToken", "a\tb", "a\tb", SearchAllWords, true},
    {"AllWordsTabNotASeparator", "a b", "a\tb", SearchAllWords, false},
    {"AllWordsTabNotSeparatorNoGap", "ab", "a\tb", SearchAllWords, false},
    {"AnyWordOneInsideWord", "светлый", "бог свет", SearchAnyWord, true},
    {"AnyWordSecondToken", "бог", "свет бог", SearchAnyWord, true},
    {"AnyWordNone", "ничего", "бог свет", SearchAnyWord, false},
    {"AnyWordEmptyText", "anything", "", SearchAnyWord, false},
    {"AnyWordSpacesOnly", "a   b", "   ", SearchAnyWord, false},
    {"ExactPhrase", "и рече бог свет да будет", "бог свет", SearchExactPhrase, true},
    {"ExactPhraseTwoSpaces", "бог  свет", "бог свет", SearchExactPhrase, false},
    {"ExactPhraseOtherOrder", "свет бог", "бог свет", SearchExactPhrase, false},
    {"ExactEmptyTextEveryLine", "anything", "", SearchExactPhrase, true},
    {"ExactEmptyTextEmptyLineMarker", "\n", "", SearchExactPhrase, true},
    {"ExactTrailingSpaceFullStop", "свет.", "свет ", SearchExactPhrase, false},
    {"ExactTrailingSpaceWord", "свет и", "свет ", SearchExactPhrase, true},
    {"ExactSpacesOnlyFound", "a   b", "   ", SearchExactPhrase, true},
    {"ExactSpacesOnlyMissing", "a b", "   ", SearchExactPhrase, false},
    {"MarkupIsSearched", "<p>1 Hello", "<p>", SearchExactPhrase, true},
    {"SearchTextIsNotFolded", "Hello", "Hello", SearchAllWords, false},
    {"Mode3", "бог", "бог", 3, false},
    {"ModeNegative", "бог", "бог", -1, false},
};

class MatchTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTable, PlainAndPrepared) {
  const MatchCase& c = GetParam();
  const std::string text = Cp1251(c.text);
  std::string folded = Cp1251(c.line);
  FoldCase(folded.data());

  // Each call that folds gets a fresh copy. A line already folded by the call before would hide a
  // missing fold.
  std::string line = Cp1251(c.line);
  EXPECT_EQ(MatchLine(line.data(), text.c_str(), c.mode), c.match);
  // This holds for a miss too: "И Бог сказал" lacks "свет" but must still come back in small
  // letters.
  EXPECT_EQ(line, folded) << "the line is left folded";

  const SearchTokens tokens(text.c_str());
  std::string again = Cp1251(c.line);
  EXPECT_EQ(MatchLine(again.data(), tokens, c.mode), c.match);
  EXPECT_EQ(again, folded);

  std::string known = Cp1251(c.line);
  EXPECT_EQ(MatchLine(known.data(), known.size(), tokens, c.mode), c.match);
  EXPECT_EQ(known, folded);

  EXPECT_EQ(MatchFoldedLine(folded, tokens, c.mode), c.match);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MatchTable, ::testing::ValuesIn(kMatchCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MatchLine, MissingLineOrText) {
  std::string line = "ABC";
  EXPECT_FALSE(MatchLine(nullptr, "a", SearchAllWords));
  // The cast picks the overload for plain text. A null text matches nothing even as an exact
  // phrase, unlike "", which is found in every line.
  EXPECT_FALSE(MatchLine(line.data(), static_cast<const char*>(nullptr), SearchExactPhrase));
  EXPECT_FALSE(MatchLine(line.data(), SearchTokens(nullptr), SearchExactPhrase));
  EXPECT_EQ(line, "ABC") << "nothing is folded when there is nothing to match";
  EXPECT_FALSE(MatchLine(nullptr, SearchTokens("a"), SearchAllWords));
  EXPECT_FALSE(MatchFoldedLine("abc", SearchTokens(nullptr), SearchExactPhrase));
}

TEST(MatchLine, TokensSplitOnSpacesOnly) {
  // The runs of two spaces and the spaces at both ends give no empty tokens, and the tab stays
  // inside "a\tb". The text itself is kept unchanged for the exact phrase.
  const SearchTokens tokens("  a\tb  c ");
  ASSERT_EQ(tokens.count(), 2u);
  EXPECT_EQ(tokens.token(0), "a\tb");
  EXPECT_EQ(tokens.token(1), "c");
  EXPECT_EQ(tokens.text(), "  a\tb  c ");
  EXPECT_EQ(SearchTokens("").count(), 0u);
  EXPECT_EQ(SearchTokens("   ").count(), 0u);
}

TEST(MatchLine, PreparedTokensSurviveACopy) {
  SearchTokens copy("x");
  {
    // The inner block destroys the original, and the converted string is gone even earlier, at the
    // end of this statement. A copy whose tokens still pointed into either of them would read
    // freed memory below.
    const SearchTokens original(Cp1251("бог свет").c_str());
    copy = original;
  }
  std::string line = Cp1251("Свет и Бог");
  EXPECT_TRUE(MatchLine(line.data(), copy, SearchAllWords));
}

}  // namespace
}  // namespace lct
