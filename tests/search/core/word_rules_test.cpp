// The whole-word rule and "ё as е" on a table, through the matcher that the
// search and the marks use, and the matcher with both options off agreeing
// with MatchLine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/FoldCase.h"
#include "search/MatchLine.h"
#include "search/WordMatcher.h"
#include "search/WordRules.h"
#include "tests/support/Cp1251.h"

namespace lct {
namespace {

using test::Cp1251;

struct RuleCase {
  const char* name;
  const char* line;  // UTF-8, converted to code page 1251
  const char* text;  // UTF-8, folded as the search folds it
  int mode;
  MatchOptions options;
  bool match;
};

constexpr MatchOptions kWhole{.wholeWords = true, .yoAsYe = false};
constexpr MatchOptions kYo{.wholeWords = false, .yoAsYe = true};
constexpr MatchOptions kBoth{.wholeWords = true, .yoAsYe = true};
constexpr MatchOptions kOff{};

const RuleCase kRuleCases[] = {
    {"SubstringWithoutTheRule", "delight", "light", SearchAllWords, kOff, true},
    {"InsideAWord", "delight", "light", SearchAllWords, kWhole, false},
    {"LineStartAndEnd", "light", "light", SearchAllWords, kWhole, true},
    {"BeforeFullStop", "the light.", "light", SearchAllWords, kWhole, true},
    {"AfterComma", "said,light", "light", SearchAllWords, kWhole, true},
    {"AfterMarkup", "<p>light<br>", "light", SearchAllWords, kWhole, true},
    {"DigitIsPartOfAWord", "light2", "light", SearchAllWords, kWhole, false},
    {"DigitBefore", "2light", "light", SearchAllWords, kWhole, false},
    {"StrongNumberAfterSpace", "light 216", "light", SearchAllWords, kWhole, true},
    {"LaterOccurrenceIsWhole", "delight and light", "light", SearchAllWords, kWhole, true},
    {"CyrillicInsideAWord", "рассвет", "свет", SearchAllWords, kWhole, false},
    {"CyrillicWhole", "и бысть свет;", "свет", SearchAllWords, kWhole, true},
    {"UkrainianLetterIsALetter", "с\xB3", "с", SearchAllWords, kWhole, false},
    {"ApostropheIsABoundary", "Божий'свет", "свет", SearchAllWords, kWhole, true},
    {"AllWordsOneOnlyInside", "светильник бог", "бог свет", SearchAllWords, kWhole, false},
    {"AnyWordOneWhole", "светильник бог", "свет бог", SearchAnyWord, kWhole, true},
    {"ExactPhraseWhole", "бог свет.", "бог свет", SearchExactPhrase, kWhole, true},
    {"ExactPhraseEndsInsideAWord", "бог светлый", "бог свет", SearchExactPhrase, kWhole, false},
    {"ExactEmptyStillEveryLine", "слово", "", SearchExactPhrase, kWhole, true},
    {"YoInLineYeInText", "ещё", "еще", SearchAllWords, kYo, true},
    {"YeInLineYoInText", "еще", "ещё", SearchAllWords, kYo, true},
    {"CapitalYoInLine", "ЁЛКА", "елка", SearchAllWords, kYo, true},
    {"CapitalYoInText", "елка", "ёлка", SearchAllWords, kYo, true},
    {"YoWithoutTheOption", "ещё", "еще", SearchAllWords, kOff, false},
    {"YoAndYoWithoutTheOption", "ещё", "ещё", SearchAllWords, kOff, true},
    {"CapitalYeInLine", "ЕЩЕ", "ещё", SearchAllWords, kYo, true},
    {"BothOptions", "зелёный лес", "зеленый", SearchAnyWord, kBoth, true},
    {"BothOptionsInside", "озелёненный", "зелен", SearchAnyWord, kBoth, false},
};

class RuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTable, Matches) {
  const RuleCase& c = GetParam();
  const WordMatcher matcher(Cp1251(c.text), {}, c.mode, c.options);
  std::string line = Cp1251(c.line);
  FoldCaseSpan(line.data(), line.size());
  EXPECT_EQ(matcher.Matches(line), c.match);
}

INSTANTIATE_TEST_SUITE_P(WordRules, RuleTable, ::testing::ValuesIn(kRuleCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(WordRules, WordBytesOfTheCodePage) {
  std::string letters = Cp1251("azAZ09яЯёЁ");
  for (const char c : letters)
    EXPECT_TRUE(IsWordByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
  for (const char c : std::string(" \t.,;:!?'\"<>()-\x85\x96\x97\xAB\xBB\xA0")) {
    EXPECT_FALSE(IsWordByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
  }
  // Ґ ґ Є є І і Ї ї Ў ў Ђ ђ
  for (const int b : {0xA5, 0xB4, 0xAA, 0xBA, 0xB2, 0xB3, 0xAF, 0xBF, 0xA1, 0xA2, 0x80, 0x90})
    EXPECT_TRUE(IsWordByte(static_cast<char>(b))) << b;
}

// With both options off the matcher finds what MatchLine finds.
TEST(WordRules, OffAgreesWithMatchLine) {
  const std::vector<std::string> lines = {
      "И увидел Свет, и Бог", "рассвет", "бог  свет", "\n", "a\tb", "ab", ""};
  const std::vector<std::string> texts = {"бог свет", "свет",    "",     "   ",
                                          "a\tb",     "бог бог", "ab bc"};
  for (const std::string& lineText : lines) {
    for (const std::string& searchText : texts) {
      for (const int mode : {0, 1, 2, 3}) {
        const std::string text = Cp1251(searchText);
        std::string plain = Cp1251(lineText);
        std::string folded = plain;
        FoldCaseSpan(folded.data(), folded.size());
        const bool expected = MatchLine(plain.data(), text.c_str(), mode);
        EXPECT_EQ(WordMatcher(text, {}, mode, kOff).Matches(folded), expected)
            << lineText << " / " << searchText << " / " << mode;
      }
    }
  }
}

// A word holding a character the code page could not hold: all words and the
// exact phrase find nothing, any word leaves that word out.
TEST(WordRules, LostCharactersMatchNothing) {
  const std::string text = "light ?";
  const std::vector<bool> replaced = {false, false, false, false, false, false, true};
  std::string line = "light? or a question?";
  EXPECT_FALSE(WordMatcher(text, replaced, SearchAllWords, kOff).Matches(line));
  EXPECT_FALSE(WordMatcher(text, replaced, SearchExactPhrase, kOff).Matches(line));
  EXPECT_TRUE(WordMatcher(text, replaced, SearchAnyWord, kOff).Matches(line));
  std::string question = "a question?";
  EXPECT_FALSE(WordMatcher(text, replaced, SearchAnyWord, kOff).Matches(question));
  EXPECT_TRUE(WordMatcher("?", {true}, SearchAnyWord, kOff).MatchesNothing());
  // A question mark typed as such still matches.
  EXPECT_TRUE(WordMatcher("?", {false}, SearchAnyWord, kOff).Matches(question));
}

struct MarkCase {
  const char* name;
  const char16_t* shown;
  const char* text;
  int mode;
  MatchOptions options;
  std::vector<TextRange> marks;
};

const MarkCase kMarkCases[] = {
    {"EveryWordOfAllWords",
     u"Light, and the LIGHT of delight",
     "light the",
     SearchAllWords,
     kOff,
     {{0, 5}, {11, 14}, {15, 20}, {26, 31}}},
    {"WholeWordsOnly",
     u"Light, and the LIGHT of delight",
     "light",
     SearchAllWords,
     kWhole,
     {{0, 5}, {15, 20}}},
    {"ExactPhrase", u"бог свет и бог  свет", "бог свет", SearchExactPhrase, kOff, {{0, 8}}},
    {"OverlapsJoined", u"abcd", "abc bcd", SearchAnyWord, kOff, {{0, 4}}},
    {"YoMarked", u"ещё и еще", "еще", SearchAnyWord, kYo, {{0, 3}, {6, 9}}},
    {"EmptyPhraseMarksNothing", u"text", "", SearchExactPhrase, kOff, {}},
    {"OtherModeMarksNothing", u"text", "text", 3, kOff, {}},
};

class MarkTable : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkTable, Marks) {
  const MarkCase& c = GetParam();
  const WordMatcher matcher(Cp1251(c.text), {}, c.mode, c.options);
  EXPECT_EQ(matcher.Marks(c.shown), c.marks);
}

INSTANTIATE_TEST_SUITE_P(WordRules, MarkTable, ::testing::ValuesIn(kMarkCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lct
