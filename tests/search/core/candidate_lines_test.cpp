// The search of a UTF-8 book that folds only the lines the unfolded text
// says may match: it finds what folding every line finds.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "reading/TextLine.h"
#include "search/CandidateLines.h"
#include "search/LineMatcher.h"
#include "search/MatchLine.h"
#include "search/SearchBook.h"
#include "search/SearchMode.h"
#include "search/TextFold.h"
#include "search/WordMatcher.h"
#include "tests/support/CoreDevice.h"
#include "tests/support/FilterMatchers.h"

namespace {

constexpr const char16_t* kModule = u"\\Texts\\Bible";
constexpr const char* kBookFile = "Texts/Bible/a.htm";
constexpr std::size_t kLineBytes = lct::kBookLineBytes;
constexpr std::size_t kCut = kLineBytes - 1;  // where a longer line is cut

const lct::TextFold& Utf8Fold() {
  return lct::TextFold::ForCodePage(plat::CP_UTF8);
}

std::string Folded(std::string text) {
  Utf8Fold().Fold(text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

class HitSink final : public lct::SearchSink {
 public:
  void BeginBook(const char16_t*) override {}
  void Place(int chapter, int verse) override {
    calls.push_back("place " + std::to_string(chapter) + ":" + std::to_string(verse));
  }
  void Hit(const char16_t*, int chapter, int verse) override {
    calls.push_back("hit " + std::to_string(chapter) + ":" + std::to_string(verse));
  }
  void BookSearched() override {}
  bool Cancelled() override { return false; }

  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

std::vector<std::string> Hits(const Calls& calls) {
  std::vector<std::string> hits;
  for (const std::string& call : calls) {
    if (call.starts_with("hit ")) hits.push_back(call.substr(4));
  }
  return hits;
}

class CandidateLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(device_.Create("lectaria-candidate-lines")); }

  // The calls of the filtered search and of the one that folds every line.
  std::pair<Calls, Calls> SearchBoth(const std::string& book, const std::string& search, int mode) {
    EXPECT_TRUE(device_.WriteFile(kBookFile, book));
    const std::string folded = Folded(search);
    const lct::SearchTokens tokens(folded.c_str());
    HitSink filtered;
    lct::SearchBook(kModule, u"a.htm", u"A", tokens, "<h4>", "<p>", false, mode, filtered, nullptr,
                    Utf8Fold());
    HitSink everyLine;
    const lct::test::FoldEveryLine matcher(tokens, mode);
    lct::SearchBook(kModule, u"a.htm", u"A", tokens, "<h4>", "<p>", false, mode, everyLine,
                    &matcher, Utf8Fold());
    return {filtered.calls, everyLine.calls};
  }

  // The same with "Whole words only": the words' matcher, filtered, and
  // the same matcher behind one that keeps the filter off.
  std::pair<Calls, Calls> SearchBothWholeWords(const std::string& book, const std::string& search,
                                               int mode) {
    EXPECT_TRUE(device_.WriteFile(kBookFile, book));
    const std::string folded = Folded(search);
    const lct::SearchTokens tokens(folded.c_str());
    const lct::WordMatcher whole(folded, {}, mode, {.wholeWords = true}, plat::CP_UTF8);
    HitSink filtered;
    lct::SearchBook(kModule, u"a.htm", u"A", tokens, "<h4>", "<p>", false, mode, filtered, &whole,
                    Utf8Fold());
    HitSink everyLine;
    const lct::test::Unfiltered unfiltered(whole);
    lct::SearchBook(kModule, u"a.htm", u"A", tokens, "<h4>", "<p>", false, mode, everyLine,
                    &unfiltered, Utf8Fold());
    return {filtered.calls, everyLine.calls};
  }

  lct::test::CoreDevice device_;
};

// A chapter of verses, one a line.
std::string Book(const std::vector<std::string>& verses) {
  std::string book = "<h4>1</h4>\n";
  for (std::size_t i = 0; i < verses.size(); ++i) {
    book += "<p>" + std::to_string(i + 1) + " " + verses[i] + "\n";
  }
  return book;
}

struct FilterCase {
  const char* name;
  std::vector<std::string> verses;
  std::string search;  // not folded
  int mode;
  std::vector<std::string> hits;
};

void PrintTo(const FilterCase& c, std::ostream* out) {
  *out << c.name;
}

class FilteredSearchTest : public CandidateLinesTest,
                           public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilteredSearchTest, FindsWhatFoldingEveryLineFinds) {
  const FilterCase& c = GetParam();
  const auto [filtered, everyLine] = SearchBoth(Book(c.verses), c.search, c.mode);
  EXPECT_EQ(filtered, everyLine);
  EXPECT_EQ(Hits(filtered), c.hits);
}

// Whole words hold to the tokens, so the filter may pass lines over for them
// too; a line of a whole token is still left to the matcher's word rule.
TEST_P(FilteredSearchTest, WithWholeWordsFindsWhatFoldingEveryLineFinds) {
  const FilterCase& c = GetParam();
  const auto [filtered, everyLine] = SearchBothWholeWords(Book(c.verses), c.search, c.mode);
  EXPECT_EQ(filtered, everyLine);
}

const std::string kLongRun(kCut - 4000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, FilteredSearchTest,
    ::testing::Values(
        // A window longer than a short string's own room.
        FilterCase{"long_phrase",
                   {"СЫНА СВОЕГО ЕДИНОРОДНОГО", "сына своего", "Сына Своего Единородного."},
                   "сына своего единородного",
                   lct::SearchExactPhrase,
                   {"1:1", "1:3"}},
        FilterCase{"cyrillic_mixed_case",
                   {"Господь сказал", "ГОСПОДЬ", "господа", "и гОсПоДь"},
                   "ГОСПОДЬ",
                   lct::SearchAllWords,
                   {"1:1", "1:2", "1:4"}},
        FilterCase{"latin_mixed_case",
                   {"Amen", "AMEN.", "amen", "a men"},
                   "amen",
                   lct::SearchAllWords,
                   {"1:1", "1:2", "1:3"}},
        // Σ, σ and the final ς all fold to σ.
        FilterCase{"sigma_three_ways",
                   {"ΚΟΣΜΟΣ", "κοσμος", "κόσμος", "κοσμοσ"},
                   "κοσμος",
                   lct::SearchAllWords,
                   {"1:1", "1:2", "1:4"}},
        // İ folds to the one byte "i": the window leaves "i" out.
        FilterCase{"dotted_capital_i",
                   {"İSTANBUL", "Istanbul", "istanbul", "stanbul"},
                   "istanbul",
                   lct::SearchAllWords,
                   {"1:1", "1:2", "1:3"}},
        FilterCase{
            "only_i_is_not_filtered", {"İ", "I", "abc"}, "i", lct::SearchAllWords, {"1:1", "1:2"}},
        FilterCase{
            "yo_is_not_ye", {"Ёлка", "ёлка", "елка"}, "ЁЛКА", lct::SearchAllWords, {"1:1", "1:2"}},
        // Р and Ÿ fold to letters of another lead byte.
        FilterCase{"lead_changes_in_the_fold",
                   {"РЯД", "ряд", "Ÿ", "ÿ"},
                   "Ряд Ÿ",
                   lct::SearchAnyWord,
                   {"1:1", "1:2", "1:3", "1:4"}},
        FilterCase{"word_at_both_line_ends",
                   {"бог", "Бог\r", "сказал БОГ", "бо г"},
                   "бог",
                   lct::SearchAllWords,
                   {"1:1", "1:2", "1:3"}},
        FilterCase{"all_words_any_order",
                   {"свет и бог", "бог", "Свет Бога"},
                   "бог свет",
                   lct::SearchAllWords,
                   {"1:1", "1:3"}},
        FilterCase{"any_word",
                   {"Иисус", "и МОИСЕЙ", "Илия", ""},
                   "иисус моисей",
                   lct::SearchAnyWord,
                   {"1:1", "1:2"}},
        FilterCase{"exact_phrase",
                   {"И сказал Бог", "и сказал  бог", "сказал Бог"},
                   "и сказал бог",
                   lct::SearchExactPhrase,
                   {"1:1"}},
        FilterCase{"empty_phrase_is_every_line",
                   {"a", "б"},
                   "",
                   lct::SearchExactPhrase,
                   {"1:0", "1:1", "1:2"}},
        // A line of the book is cut at 4095 bytes: its parts are lines of one
        // verse, and a word across the cut is in neither.
        FilterCase{"words_on_both_sides_of_the_cut",
                   {kLongRun + "бог" + std::string(kCut, 'y') + "Бог", "Бог"},
                   "бог",
                   lct::SearchAllWords,
                   {"1:1", "1:1", "1:2"}},
        FilterCase{"word_split_by_the_cut",
                   {std::string(kCut - 10, 'x') + "БОГ" + std::string(10, 'y')},
                   "бог",
                   lct::SearchAllWords,
                   {}},
        FilterCase{"first_part_of_a_cut_word",
                   {std::string(kCut - 10, 'x') + "БОГ" + std::string(10, 'y')},
                   "бо",
                   lct::SearchAllWords,
                   {"1:1"}},
        // A lone lead, a stray continuation: bytes of no character.
        FilterCase{"invalid_utf8",
                   {"\xD0 бог \x80\xC3", "\xD0\xD0\x91ОГ", "\x80\xB1ог", "бо\xD0"},
                   "бог",
                   lct::SearchAllWords,
                   {"1:1", "1:2"}},
        FilterCase{"three_byte_characters",
                   {"мир — Бог", "мир—бог", "мир - бог", "— БОГ"},
                   "— бог",
                   lct::SearchExactPhrase,
                   {"1:1", "1:4"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Lines are told apart without a fold ("-" cannot match, "~" may, "+"
// does), else the filter does no good; a text without a window leaves
// every line to the match.
TEST(CandidateLines, TellLinesFromTheirUnfoldedBytes) {
  const std::string text = "бог\nБОГ\nмир\nsigma\n";
  auto verdicts = [&](const char* search, int mode, const lct::TextFold& fold) {
    const std::string folded = Folded(search);
    const lct::SearchTokens tokens(folded.c_str());
    lct::CandidateLines lines(tokens, mode, fold, text.data(), text.data() + text.size(), true);
    std::string found = lines.filters() ? "filters " : "all ";
    for (const char* at = text.data(); at != text.data() + text.size();) {
      const lct::TextLineSpan line = lct::FindTextLine(kLineBytes, at, text.data() + text.size());
      constexpr char kVerdicts[] = {'-', '~', '+'};
      found += kVerdicts[static_cast<int>(lines.Test(line.line, at))];
      at = line.next;
    }
    return found;
  };
  const lct::TextFold& utf8 = Utf8Fold();
  EXPECT_EQ(verdicts("Бог", lct::SearchAllWords, utf8), "filters ++--");
  EXPECT_EQ(verdicts("бог МИР", lct::SearchAllWords, utf8), "filters ~~--");
  EXPECT_EQ(verdicts("мир бог", lct::SearchAnyWord, utf8), "filters +++-");
  EXPECT_EQ(verdicts("БОГ", lct::SearchExactPhrase, utf8), "filters ++--");
  EXPECT_EQ(verdicts("SIG", lct::SearchExactPhrase, utf8), "filters ---~");
  EXPECT_EQ(verdicts("i бог", lct::SearchAnyWord, utf8), "all ~~~~");
  EXPECT_EQ(verdicts("", lct::SearchExactPhrase, utf8), "all ~~~~");
  EXPECT_EQ(verdicts("бог", lct::SearchAllWords, lct::TextFold::ForCodePage(1251)), "all ~~~~");
}

// A built text of a few hundred lines in the letters the fold treats apart
// (and bytes of no character), each search made of them: the same calls
// with the filter and without.
TEST_F(CandidateLinesTest, RandomTextsAndSearchesFindTheSame) {
  const std::vector<std::string> pieces = {
      "а", "А", "б", "Б", "ё", "Ё",    "е",    "σ", "Σ", "ς", "i", "I",  "İ",       "s",
      "S", "—", " ", " ", "x", "\xD0", "\x80", "ա", "Ա", "ÿ", "Ÿ", "\r", "\xE2\x80"};
  std::mt19937 random(20240518);
  auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  std::string book = "<h4>1</h4>\n";
  constexpr std::size_t kLines = 400;
  constexpr std::size_t kMaxPieces = 24;
  for (std::size_t line = 0; line < kLines; ++line) {
    if (pick(4) == 0) book += "<p>";
    if (pick(50) == 0) book += std::string(kCut - pick(8), 'x');  // cut near a piece
    for (std::size_t n = pick(kMaxPieces); n > 0; --n) book += pieces[pick(pieces.size())];
    book += pick(10) == 0 ? "\r\n" : "\n";
  }
  constexpr int kSearches = 60;
  constexpr std::size_t kMaxSearchPieces = 4;
  for (int search = 0; search < kSearches; ++search) {
    std::string text;
    for (std::size_t n = 1 + pick(kMaxSearchPieces); n > 0; --n)
      text += pieces[pick(pieces.size())];
    const int mode = static_cast<int>(pick(3));
    const auto [filtered, everyLine] = SearchBoth(book, text, mode);
    EXPECT_EQ(filtered, everyLine) << "search \"" << text << "\" mode " << mode;
  }
}

}  // namespace
