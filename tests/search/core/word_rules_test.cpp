// The whole-word rule and "ё as е" on a table, through the matcher that the
// search and the marks use, and the matcher with both options off agreeing
// with MatchLine; the same rules for modules in other code pages and UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CharClass.h"
#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "search/FoldCase.h"
#include "search/MatchLine.h"
#include "search/TextFold.h"
#include "search/WordMatcher.h"
#include "search/WordRules.h"
#include "tests/support/Cp1251.h"

namespace lct {
namespace {

using test::Cp1251;

// A row for the matcher in code page 1251. The options stand beside the mode because the same line
// and text can give different answers under them, as "delight" and "light" do.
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

// A hit inside a word doesn't end the search of the line: in "delight and light" the hit at index
// 2 has an e before it, and the one at 12 is whole. Reading ё as е works both ways, so either
// spelling in the text finds either one in the line. With both options on, "озелёненный" does
// contain "зелен", but letters stand on both sides and the row must fail.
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
  // The empty braces say that no character of the text was lost in conversion.
  const WordMatcher matcher(Cp1251(c.text), {}, c.mode, c.options);
  std::string line = Cp1251(c.line);
  // The matcher compares folded bytes with folded bytes. "ЁЛКА" first becomes "ёлка", and only
  // then does yoAsYe let it meet "елка".
  FoldCaseSpan(line.data(), line.size());
  EXPECT_EQ(matcher.Matches(line), c.match);
}

INSTANTIATE_TEST_SUITE_P(WordRules, RuleTable, ::testing::ValuesIn(kRuleCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(WordRules, WordBytesOfTheCodePage) {
  std::string letters = Cp1251("azAZ09яЯёЁ");
  for (const char c : letters)
    EXPECT_TRUE(IsWordByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
  // Bytes above 0x7F fall on both sides of the rule: 0x96 is no word byte, while 0x90 in the list
  // below is one. The apostrophe and the hyphen are boundaries, so each half of a hyphenated word
  // counts as a whole word.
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
      // Mode 3 is included because an unknown mode must match nothing in both matchers. Seven
      // lines, seven texts and four modes make 196 comparisons.
      for (const int mode : {0, 1, 2, 3}) {
        const std::string text = Cp1251(searchText);
        std::string plain = Cp1251(lineText);
        // Two copies are needed, because MatchLine folds the line it is given, while the matcher
        // gets one folded beforehand.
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
  // One flag for each byte of the text. Only the question mark at index 6 stands for a lost
  // character.
  const std::vector<bool> replaced = {false, false, false, false, false, false, true};
  // The line holds real question marks on purpose: comparing bytes alone would find the lost "?"
  // here.
  std::string line = "light? or a question?";
  EXPECT_FALSE(WordMatcher(text, replaced, SearchAllWords, kOff).Matches(line));
  EXPECT_FALSE(WordMatcher(text, replaced, SearchExactPhrase, kOff).Matches(line));
  // "light" is still a word to look for and is in the line, so leaving out the lost word doesn't
  // spoil the search.
  EXPECT_TRUE(WordMatcher(text, replaced, SearchAnyWord, kOff).Matches(line));
  // Without "light" in the line, only the lost "?" could match, and it must not.
  std::string question = "a question?";
  EXPECT_FALSE(WordMatcher(text, replaced, SearchAnyWord, kOff).Matches(question));
  // When its only word is lost, the matcher can say so before it is given any line.
  EXPECT_TRUE(WordMatcher("?", {true}, SearchAnyWord, kOff).MatchesNothing());
  // A question mark typed as such still matches.
  EXPECT_TRUE(WordMatcher("?", {false}, SearchAnyWord, kOff).Matches(question));
}

// A row for the places to mark in a shown text. Each range runs from its first UTF-16 unit to the
// one after its last, so "Light" at the start is {0, 5}.
struct MarkCase {
  const char* name;
  const char16_t* shown;
  const char* text;
  int mode;
  MatchOptions options;
  std::vector<TextRange> marks;
};

// Marks come in the order of the shown text, not of the search words: for "light the", the mark of
// "the" at 11 stands between two marks of "light". Ranges that overlap become one: "abc" covers 0
// to 3 of "abcd" and "bcd" covers 1 to 4, which gives {0, 4}. An empty exact phrase matches every
// line but has no characters to mark.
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
  // The shown text goes in unfolded, and the ranges must fit it as it stands.
  EXPECT_EQ(matcher.Marks(c.shown), c.marks);
}

// The prefix WordRules can serve several tables, because the suite's name is also part of the full
// test name, as in WordRules/MarkTable.Marks/OverlapsJoined.
INSTANTIATE_TEST_SUITE_P(WordRules, MarkTable, ::testing::ValuesIn(kMarkCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The letters and digits of the character classes are the word bytes of
// code page 1251, byte for byte.
TEST(WordRules, CharacterClassesAgreeWithTheCodePageTable) {
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    char16_t unit = 0;
    // The flag makes a byte without a character fail to convert. Such a byte counts as no word
    // byte, whatever is left in unit.
    const bool decoded =
        plat::MultiByteToWideChar(1251, plat::MB_ERR_INVALID_CHARS, &byte, 1, &unit, 1) == 1;
    // Combining marks count as part of a word here, as they do in the UTF-8 rows, where an accent
    // after "сло" keeps the word going.
    const bool word = decoded && (plat::IsLetterOrDigit(unit) || plat::IsCombiningMark(unit));
    EXPECT_EQ(word, IsWordByte(byte)) << b;
  }
}

// A text of UTF-8 in the bytes of `codePage` (as is for UTF-8).
std::string InCodePage(std::string_view utf8, plat::UINT codePage) {
  // UTF-8 passes through byte for byte, so rows with invalid or cut characters reach the matcher
  // as written.
  if (codePage == plat::CP_UTF8) return std::string(utf8);
  const std::u16string wide = plat::Utf8ToUtf16Lossy(utf8);
  // Two bytes for each unit leave room for double-byte code pages, and the one extra byte keeps
  // the buffer from being empty when the text is.
  std::string bytes(wide.size() * 2 + 1, '\0');
  const int written =
      plat::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  // A failed conversion returns 0 and leaves an empty string. The buffer's unused tail must go in
  // any case, or its zero bytes would become part of the line or the text.
  bytes.resize(static_cast<std::size_t>(written > 0 ? written : 0));
  return bytes;
}

std::string Folded(std::string bytes, plat::UINT codePage) {
  // Copy folds the bytes onto themselves and returns the folded length, which can be smaller: "İ"
  // takes two bytes in UTF-8 and its fold "i" takes one. Without the resize, old bytes would
  // remain at the end.
  bytes.resize(TextFold::ForCodePage(codePage).Copy(bytes.data(), bytes.data(), bytes.size()));
  return bytes;
}

struct CodePageCase {
  const char* name;
  plat::UINT codePage;
  const char* line;  // UTF-8 (raw bytes where `raw` is set), in the code page
  const char* text;  // UTF-8, in the code page and folded
  int mode;
  MatchOptions options;
  bool match;
  bool raw = false;
};

constexpr plat::UINT kUtf8 = plat::CP_UTF8;
constexpr plat::UINT kWestern = 1252;
// Cyrillic again, but with the letters at other bytes than in 1251. Its rows would fail if the
// fold, the word rule or the bytes of ё and е were taken from 1251 for every single-byte code
// page.
constexpr plat::UINT kKoi8 = 20866;

// In UTF-8 the neighbours of a hit must be read as characters, not bytes. In "Dios amó" the hit
// "am" is followed by 0xC3, the first of the two bytes of ó, and only the whole character shows
// that the word goes on. Bytes that form no character are boundaries, such as the lone 0xD0 after
// "бог". The Greek row's text ends in σ because the fold turns the final ς into σ.
const CodePageCase kCodePageCases[] = {
    {"Utf8InsideAWord", kUtf8, "рассвет", "свет", SearchAllWords, kWhole, false},
    {"Utf8Whole", kUtf8, "И бысть СВЕТ;", "свет", SearchAllWords, kWhole, true},
    {"Utf8SubstringWithoutTheRule", kUtf8, "рассвет", "свет", SearchAllWords, kOff, true},
    {"Utf8AccentedLetterIsALetter", kUtf8, "Dios amó", "am", SearchAllWords, kWhole, false},
    {"Utf8AccentedWordWhole", kUtf8, "Dios AMÓ al mundo", "amó", SearchAllWords, kWhole, true},
    {"Utf8DashIsABoundary", kUtf8, "свет—тьма", "тьма", SearchAllWords, kWhole, true},
    {"Utf8NoBreakSpaceIsABoundary", kUtf8, "свет\u00A0и", "свет", SearchAllWords, kWhole, true},
    {"Utf8GuillemetsAreBoundaries", kUtf8, "«свет»", "свет", SearchAllWords, kWhole, true},
    {"Utf8CombiningAccentBelongsToTheWord", kUtf8, "сло\u0301во", "сло", SearchAllWords, kWhole,
     false},
    {"Utf8GreekFinalSigma", kUtf8, "ὁ ΛΌΓΟΣ καὶ λόγος", "λόγοσ", SearchAllWords, kWhole, true},
    {"Utf8UkrainianLetterIsALetter", kUtf8, "сї", "с", SearchAllWords, kWhole, false},
    {"Utf8ExactPhraseWhole", kUtf8, "бог свет.", "бог свет", SearchExactPhrase, kWhole, true},
    {"Utf8ExactPhraseEndsInsideAWord", kUtf8, "бог светлый", "бог свет", SearchExactPhrase, kWhole,
     false},
    {"Utf8AnyWordOneWhole", kUtf8, "светильник бог", "свет бог", SearchAnyWord, kWhole, true},
    {"Utf8InvalidBytesAreBoundaries", kUtf8, "\xFF\xD0\xB1\xD0\xBE\xD0\xB3\x80", "бог",
     SearchAllWords, kWhole, true, true},
    {"Utf8CutCharacterIsABoundary", kUtf8, "\xD0\xB1\xD0\xBE\xD0\xB3\xD0", "бог", SearchAllWords,
     kWhole, true, true},
    {"Utf8YoInLineYeInText", kUtf8, "ещё", "еще", SearchAllWords, kYo, true},
    {"Utf8YeInLineYoInText", kUtf8, "еще", "ещё", SearchAllWords, kYo, true},
    {"Utf8CapitalYoInLine", kUtf8, "ЁЛКА", "елка", SearchAllWords, kYo, true},
    {"Utf8YoWithoutTheOption", kUtf8, "ещё", "еще", SearchAllWords, kOff, false},
    {"Utf8BothOptions", kUtf8, "зелёный лес", "зеленый", SearchAnyWord, kBoth, true},
    {"Utf8BothOptionsInside", kUtf8, "озелёненный", "зелен", SearchAnyWord, kBoth, false},
    {"WesternAccentedLetterIsALetter", kWestern, "Dios amó", "am", SearchAllWords, kWhole, false},
    {"WesternWhole", kWestern, "¿DÓNDE? Él amó", "dónde", SearchAllWords, kWhole, true},
    {"WesternEnyeIsALetter", kWestern, "año", "a", SearchAnyWord, kWhole, false},
    {"WesternInvertedMarkIsABoundary", kWestern, "¡Él!", "él", SearchAllWords, kWhole, true},
    {"Koi8YoAsYe", kKoi8, "ЕЩЁ", "еще", SearchAllWords, kYo, true},
    {"Koi8YoWithoutTheOption", kKoi8, "ещё", "еще", SearchAllWords, kOff, false},
    {"Koi8Whole", kKoi8, "рассвет и свет", "свет", SearchAllWords, kWhole, true},
    {"Koi8Inside", kKoi8, "рассвет", "свет", SearchAllWords, kWhole, false},
};

class CodePageRuleTable : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageRuleTable, Matches) {
  const CodePageCase& c = GetParam();
  // The code page is used three times for the text: to convert it, to fold it and to tell the
  // matcher how to read letters and ё. All three must agree with each other and with the line
  // below.
  const WordMatcher matcher(Folded(InCodePage(c.text, c.codePage), c.codePage), {}, c.mode,
                            c.options, c.codePage);
  std::string line =
      Folded(c.raw ? std::string(c.line) : InCodePage(c.line, c.codePage), c.codePage);
  EXPECT_EQ(matcher.Matches(line), c.match);
}

INSTANTIATE_TEST_SUITE_P(WordRules, CodePageRuleTable, ::testing::ValuesIn(kCodePageCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Differs from MarkCase in the code page, and in that the text may hold capitals, because
// MakeWordMatcher folds it.
struct CodePageMarkCase {
  const char* name;
  plat::UINT codePage;
  const char16_t* shown;
  const char* text;  // UTF-8
  int mode;
  MatchOptions options;
  std::vector<TextRange> marks;
};

// Matching works on folded bytes, but the marks count units of the shown text, so the two can
// drift apart. U+1D504 takes two units, so after it and a space "слово" starts at 3; a lone
// surrogate takes one, and the word starts at 2. In "İSTANBUL, istanbul" the fold drops a byte,
// yet the second mark must still start at unit 10.
const CodePageMarkCase kCodePageMarkCases[] = {
    {"Utf8PlacesAreUnits",
     kUtf8,
     u"Свет и СВЕТильник",
     "свет",
     SearchAllWords,
     kOff,
     {{0, 4}, {7, 11}}},
    {"Utf8WholeWords", kUtf8, u"Свет и светильник", "свет", SearchAllWords, kWhole, {{0, 4}}},
    {"Utf8AfterAPairOfSurrogates",
     kUtf8,
     u"\U0001D504 слово",
     "слово",
     SearchAllWords,
     kOff,
     {{3, 8}}},
    {"Utf8AfterALoneSurrogate", kUtf8, u"\xD800 слово", "слово", SearchAllWords, kOff, {{2, 7}}},
    {"Utf8AfterAFoldThatShortens",
     kUtf8,
     u"İSTANBUL, istanbul",
     "istanbul",
     SearchAllWords,
     kOff,
     {{0, 8}, {10, 18}}},
    {"Utf8YoMarked", kUtf8, u"ещё и ЕЩЕ", "еще", SearchAnyWord, kYo, {{0, 3}, {6, 9}}},
    {"Utf8Phrase", kUtf8, u"amó al mundo", "AMÓ AL", SearchExactPhrase, kOff, {{0, 6}}},
    {"WesternLetters", kWestern, u"Él amó; ÉL", "él", SearchAnyWord, kWhole, {{0, 2}, {8, 10}}},
    {"Koi8YoMarked", kKoi8, u"ЁЖ и еж", "еж", SearchAnyWord, kYo, {{0, 2}, {5, 7}}},
};

class CodePageMarkTable : public ::testing::TestWithParam<CodePageMarkCase> {};

TEST_P(CodePageMarkTable, Marks) {
  const CodePageMarkCase& c = GetParam();
  // Unlike the constructor used above, this takes the text in UTF-16, as typed, and does the
  // conversion and the fold itself. "AMÓ AL" can therefore find "amó al".
  const std::unique_ptr<WordMatcher> matcher =
      MakeWordMatcher(plat::Utf8ToUtf16Lossy(c.text), c.mode, c.options, c.codePage);
  // The result is a pointer that may be empty, so the test must stop here before it is followed.
  ASSERT_TRUE(matcher);
  EXPECT_EQ(matcher->Marks(c.shown), c.marks);
}

INSTANTIATE_TEST_SUITE_P(WordRules, CodePageMarkTable, ::testing::ValuesIn(kCodePageMarkCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lct
