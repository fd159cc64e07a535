// The fold of each code page a module may name: the 1251 table for modules
// that name none, a table from the platform's UTF-16 fold for the other
// single-byte code pages, and that fold on UTF-8 bytes.
#include "search/TextFold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"

namespace {

using lct::TextFold;

std::string Folded(unsigned codePage, std::string text) {
  TextFold::ForCodePage(codePage).Fold(text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

struct FoldCase {
  const char* name;
  unsigned codePage;
  std::string in;
  std::string out;
};

class TextFoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(TextFoldTest, FoldsAsTheTableSays) {
  EXPECT_EQ(Folded(GetParam().codePage, GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextFoldTest,
    ::testing::Values(
        // 1251 and no code page: the search's old table, Ґ and Ї left alone.
        FoldCase{"cp1251_table", 1251, "\xA8\xCB\xCA\xC0 Hi \xA5\xAF",
                 "\xB8\xEB\xEA\xE0 hi \xA5\xAF"},
        FoldCase{"none_is_1251", 0, "\xC0\xDF", "\xE0\xFF"},
        // 1252: À..Þ but not ×, Ÿ to ÿ, Š to š; ß has no capital.
        FoldCase{"cp1252", 1252, "\xC0\xC9\xD1\xD7\xDE\x9F\x8A\xDF",
                 "\xE0\xE9\xF1\xD7\xFE\xFF\x9A\xDF"},
        // 1253: Σ and the capitals with tonos.
        FoldCase{"cp1253", 1253, "\xD3\xA2\xC1", "\xF3\xDC\xE1"},
        // 1250: Ł and Ž.
        FoldCase{"cp1250", 1250, "\xA3\x8E", "\xB3\x9E"},
        // UTF-8: every letter the UTF-16 fold folds, ς as σ, İ as i.
        FoldCase{"utf8_cyrillic", 65001, "ЁЛКА Ґ Ї Ѣ", "ёлка ґ ї ѣ"},
        FoldCase{"utf8_latin_greek", 65001, "ÀÉÑ Ÿ Ł ΣΆ ς Hi", "àéñ ÿ ł σά σ hi"},
        FoldCase{"utf8_dotted_i_shortens", 65001, "İZ", "iz"},
        FoldCase{"utf8_other_scripts_stay", 65001, "אב 中文 😀", "אב 中文 😀"},
        FoldCase{"utf8_invalid_bytes_stay", 65001, "A\xD0 \x80\xC3", "a\xD0 \x80\xC3"}),
    [](const auto& p) { return std::string(p.param.name); });

// A module that names no code page folds with the 1251 table whatever
// CP_ACP stands for, as the search always has.
TEST(TextFoldChoice, CpAcpIsThe1251FoldWhateverItStandsFor) {
  ASSERT_TRUE(plat::SetAnsiCodePage(1252));
  EXPECT_EQ(TextFold::ForCodePage(plat::CP_ACP).kind(), TextFold::Kind::Cp1251);
  plat::ResetAnsiCodePageForTesting();
  EXPECT_EQ(TextFold::ForCodePage(65001).kind(), TextFold::Kind::Utf8);
  EXPECT_EQ(TextFold::ForCodePage(1252).kind(), TextFold::Kind::SingleByte);
  EXPECT_EQ(&TextFold::ForCodePage(1252), &TextFold::ForCodePage(1252));
}

TEST(TextFoldChoice, CopyLeavesTheSourceAndGivesTheFoldedLength) {
  const std::string in = "İİ Бог";
  std::string out(in.size(), '\0');
  const std::size_t n = TextFold::ForCodePage(65001).Copy(out.data(), in.data(), in.size());
  EXPECT_EQ(out.substr(0, n), "ii бог");
  EXPECT_EQ(in, "İİ Бог");
}

// What may stand unfolded where a folded text holds a character: the
// fold's table read backwards.
TEST(TextFoldPreimages, AreAllThatFoldToTheCharacter) {
  struct Case {
    unsigned codePage;
    std::string character;
    std::vector<std::string> preimages;
  };
  const Case cases[] = {
      {65001, "a", {"A", "a"}},
      {65001, "i", {"I", "i", "İ"}},  // the one letter that shortens
      {65001, "σ", {"Σ", "ς", "σ"}},
      {65001, "ё", {"Ё", "ё"}},
      {65001, "ÿ", {"ÿ", "Ÿ"}},
      {65001, "р", {"Р", "р"}},
      {65001, "—", {"—"}},
      {65001, "Б", {}},  // no capital is left after the fold
      {65001, "\xD0", {}},
      {65001, "ab", {}},
      {1251, "\xE0", {"\xC0", "\xE0"}},
      {1252, "\xE9", {"\xC9", "\xE9"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found = TextFold::ForCodePage(c.codePage).Preimages(c.character);
    std::sort(found.begin(), found.end());
    std::vector<std::string> expected = c.preimages;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.codePage << " " << c.character;
  }
}

}  // namespace
