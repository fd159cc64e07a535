// References taken apart and books found by name, on tables.
#include "search/Reference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lct {
namespace {

// A row with std::nullopt must be refused. In a Reference the book is followed by the first
// chapter and verse, then the last chapter and verse; a reference to chapters only leaves both
// verses empty.
struct ParseCase {
  const char* name;
  const char16_t* text;
  std::optional<Reference> reference;
};

// What a single number after the dash means depends on the part before it. In "John 3:16-18" a
// verse came first, so 18 is a verse of chapter 3; in "Ps 1-2" the 2 is a chapter. "John 3:16-4"
// is therefore verse 4 after verse 16 and is refused, not read as chapter 4. "John 3-4:2" goes
// from a bare chapter to a verse and is refused too.
const ParseCase kParseCases[] = {
    {"Verse", u"John 3:16", Reference{u"John", 3, 16, 3, 16}},
    {"VerseRange", u"John 3:16-18", Reference{u"John", 3, 16, 3, 18}},
    {"Chapter", u"John 3", Reference{u"John", 3, std::nullopt, 3, std::nullopt}},
    {"AcrossChapters", u"Gen 1:1-2:3", Reference{u"Gen", 1, 1, 2, 3}},
    {"ChapterRange", u"Ps 1-2", Reference{u"Ps", 1, std::nullopt, 2, std::nullopt}},
    {"NumberedBook", u"1 John 4:8", Reference{u"1 John", 4, 8, 4, 8}},
    {"Russian", u"Ин 3:16", Reference{u"Ин", 3, 16, 3, 16}},
    {"RussianFullName", u"Бытие 1:1", Reference{u"Бытие", 1, 1, 1, 1}},
    {"NameWithSpaces", u"  Песнь Песней  2:1 ", Reference{u"Песнь Песней", 2, 1, 2, 1}},
    {"EnDash", u"John 3:16\u201318", Reference{u"John", 3, 16, 3, 18}},
    {"ChapterZero", u"Name 0:3", Reference{u"Name", 0, 3, 0, 3}},
    {"NoPlace", u"John", std::nullopt},
    {"NoBook", u"3:16", std::nullopt},
    {"NotANumber", u"John 3:x", std::nullopt},
    {"Inverted", u"John 3:18-16", std::nullopt},
    {"InvertedChapters", u"Gen 2:3-1:1", std::nullopt},
    {"VerseRangeInverted", u"John 3:16-4", std::nullopt},
    {"ChapterToVerse", u"John 3-4:2", std::nullopt},
    {"Sign", u"John -3", std::nullopt},
    {"TooLarge", u"John 99999999999", std::nullopt},
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, TakesApart) {
  EXPECT_EQ(ParseReference(GetParam().text), GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(Reference, ParseTable, ::testing::ValuesIn(kParseCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The rows of kFindCases expect positions in this list, so a book put in the middle shifts them.
// The order also decides between names with the same beginning: "Jo" fits books 1, 2 and 7 and
// must give 1.
const std::vector<BookNames> kBooks = {
    {u"Genesis", u"Gen Ge Gn"},  // 0
    {u"John", u"Jn Joh"},        // 1
    {u"Job", u"Jb"},             // 2
    {u"1 John", u"1Jn 1John"},   // 3
    {u"Бытие", u"Быт. Бт"},      // 4
    {u"От Иоанна", u"Ин Иоан"},  // 5
    {u"Ґалатам", u"Ґал"},        // 6
    {u"Johnson", u""},           // 7: begins with another book's whole name
};

struct FindCase {
  const char* name;
  const char16_t* book;
  int index;
};

// Spaces and full stops don't count: "1 Jn" finds the short name "1Jn", and "Быт" finds "Быт.". A
// name of nothing else, such as " . ", finds no book, although an empty beginning would fit all of
// them. The typed name may be shorter than the book's but not longer, so "Johns" passes over John
// and finds Johnson.
const FindCase kFindCases[] = {
    {"FullName", u"Genesis", 0},         {"LetterCaseIgnored", u"gENESIS", 0},
    {"ShortNameFirst", u"Gen", 0},       {"ShortNameLater", u"Gn", 0},
    {"ShortNameOfSecondBook", u"Jn", 1}, {"WholeNameBeforePrefix", u"Job", 2},
    {"PrefixFirstInOrder", u"Jo", 1},    {"PrefixOfLaterBook", u"Johns", 7},
    {"NumberedWithSpace", u"1 John", 3}, {"NumberedWithoutSpace", u"1John", 3},
    {"NumberedShort", u"1 Jn", 3},       {"RussianFullName", u"бытие", 4},
    {"FullStopOfShortName", u"Быт", 4},  {"RussianShort", u"Ин", 5},
    {"NameWithSpace", u"от иоанна", 5},  {"GheWithUpturn", u"ґалатам", 6},
    {"Unknown", u"Exodus", -1},          {"Empty", u" . ", -1},
};

class FindTable : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTable, FindsTheBook) {
  EXPECT_EQ(FindBookByName(kBooks, GetParam().book).index, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Reference, FindTable, ::testing::ValuesIn(kFindCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A book whose name is the whole name wins over an earlier one whose name
// only begins with it.
TEST(Reference, WholeNameBeforeEarlierPrefix) {
  const std::vector<BookNames> books = {{u"Johnson", u""}, {u"Epistle", u"John"}};
  // A short name counts as a whole name, so "john" takes the second book. "joh" is only a
  // beginning in both books, and there the earlier one wins.
  EXPECT_EQ(FindBookByName(books, u"john").index, 1);
  EXPECT_EQ(FindBookByName(books, u"joh").index, 0);
}

TEST(Reference, UnknownBookOffersTheNearestNames) {
  // One letter differs from "John", and no name begins with "Jahn", so the index is -1 and the
  // nearest names come back, the closest first.
  const BookMatch match = FindBookByName(kBooks, u"Jahn");
  EXPECT_EQ(match.index, -1);
  // Stops the test before nearest[0] is read from a list that could be empty.
  ASSERT_EQ(match.nearest.size(), kNearestNames);
  EXPECT_EQ(match.nearest[0], u"John");
  const BookMatch typo = FindBookByName(kBooks, u"Genisis");
  ASSERT_FALSE(typo.nearest.empty());
  EXPECT_EQ(typo.nearest[0], u"Genesis");
  EXPECT_TRUE(FindBookByName({}, u"John").nearest.empty());
}

}  // namespace
}  // namespace lct
