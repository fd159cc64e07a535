/*
 * Encodes UTF-8 text into single-byte code pages and checks both the bytes and the account of what
 * was changed. A character the code page holds is written as itself; another is replaced by a near
 * equivalent, dropped or written as a question mark, and is counted under one kind of
 * substitution. The encoder adds up these counts while it encodes, so each test creates a new one,
 * encodes, and only then reads the counts or the report.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/import/TextEncoder.h"

namespace lct::importer {
namespace {

// One text with the bytes expected for a code page. The name also becomes part of the test's name,
// so it must be unique and made of letters, digits and underscores. With a count of 0, kind says
// which substitution must not have happened.
struct MapCase {
  const char* name;
  unsigned codePage;
  const char* utf8;
  const char* bytes;
  Substitution kind;  // what was counted once per replaced character
  std::size_t count;
};

// Test names show the case, not its bytes.
void PrintTo(const MapCase& c, std::ostream* os) {
  *os << c.name;
}

// Empty on purpose: each test creates its own encoder, since the code page changes from row to
// row.
class ImportCharacterMap : public ::testing::TestWithParam<MapCase> {};

// The count is of characters replaced, not of bytes written: an ellipsis that becomes three dots
// counts once, and so does a ligature that becomes "ae". Marks are composed first where the code
// page has the letter: U+0438 with U+0306 gives the one byte 0xE9 and counts nothing. A stress
// mark on U+0443 has no such letter, so it is dropped and counted as an accent.
TEST_P(ImportCharacterMap, MapsToTheNearestEquivalent) {
  const MapCase& c = GetParam();
  auto encoder = TextEncoder::Create(c.codePage);
  // Create gives an empty optional for a code page it does not know, so this must hold before the
  // encoder is used.
  ASSERT_TRUE(encoder.has_value());
  EXPECT_EQ(encoder->Encode(std::string_view(c.utf8)), c.bytes);
  EXPECT_EQ(encoder->CountOf(c.kind), c.count);
  // The total equals the count of the one expected kind, which proves that no other kind was
  // counted.
  EXPECT_EQ(encoder->TotalSubstitutions(), c.count);
}

// Held characters are kept and counted as nothing (count 0).
INSTANTIATE_TEST_SUITE_P(
    Table, ImportCharacterMap,
    ::testing::Values(
        MapCase{"cyrillic_kept", 1251, "Бог", "\xC1\xEE\xE3", Substitution::Unknown, 0},
        MapCase{"hyphen_u2010", 1251, "a\u2010b", "a-b", Substitution::Dash, 1},
        MapCase{"figure_dash_and_minus", 1251, "\u2012\u2015\u2212", "---", Substitution::Dash, 3},
        MapCase{"em_dash_held_in_1251", 1251, "a \u2014 b", "a \x97 b", Substitution::Dash, 0},
        MapCase{"em_dash_not_in_866", 866, "\u2014", "-", Substitution::Dash, 1},
        MapCase{"quotes_held_in_1251", 1251, "\u00AB\u00BB\u201E\u201C\u201D\u2018\u2019",
                "\xAB\xBB\x84\x93\x94\x91\x92", Substitution::Quote, 0},
        MapCase{"reversed_quote_to_own", 1251, "\u201F\u201B", "\x93\x91", Substitution::Quote, 2},
        MapCase{"quotes_to_plain_in_866", 866, "\u00ABx\u00BB \u2018y\u2019", "\"x\" 'y'",
                Substitution::Quote, 4},
        MapCase{"no_break_space_held", 1251, "a\u00A0b",
                "a\xA0"
                "b",
                Substitution::Space, 0},
        MapCase{"narrow_no_break_to_own", 1251, "a\u202Fb",
                "a\xA0"
                "b",
                Substitution::Space, 1},
        MapCase{"em_space_to_space", 1251, "a\u2003b", "a b", Substitution::Space, 1},
        MapCase{"ellipsis_held_in_1251", 1251, "a\u2026", "a\x85", Substitution::Ellipsis, 0},
        MapCase{"ellipsis_to_dots_in_866", 866, "a\u2026", "a...", Substitution::Ellipsis, 1},
        MapCase{"stress_mark_dropped", 1251, "му\u0301ка", "\xEC\xF3\xEA\xE0", Substitution::Accent,
                1},
        MapCase{"decomposed_short_i_composed", 1251, "\u0438\u0306", "\xE9", Substitution::Accent,
                0},
        MapCase{"decomposed_yo_composed", 1251, "\u0435\u0308", "\xB8", Substitution::Accent, 0},
        MapCase{"latin_ligature", 1251, "C\u00E6sar", "Caesar", Substitution::Letter, 1},
        MapCase{"accented_latin", 1251, "caf\u00E9 \u0141\u00F3d\u017A", "cafe Lodz",
                Substitution::Letter, 4},
        MapCase{"accented_latin_held_in_1252", 1252, "C\u00E6sar", "C\xE6sar", Substitution::Letter,
                0},
        MapCase{"zero_width_dropped", 1251, "a\u200Bb\uFEFF", "ab", Substitution::Invisible, 2},
        MapCase{"hebrew_unknown", 1251, "\u05D0 ALEPH", "? ALEPH", Substitution::Unknown, 1},
        MapCase{"outside_bmp_one_question_mark", 1251, "a\U0001F600b", "a?b", Substitution::Unknown,
                1},
        MapCase{"invalid_utf8_unknown", 1251,
                "a\xFF"
                "b",
                "a?b", Substitution::Unknown, 1},
        MapCase{"cyrillic_in_koi8", 20866, "Бог", "\xE2\xCF\xC7", Substitution::Unknown, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// 65001 is the number of UTF-8 and is accepted beside the single-byte pages. An unknown number
// must give no encoder at all, and not one that falls back to another page.
TEST(ImportEncoder, RefusesCodePagesItCannotWrite) {
  EXPECT_TRUE(TextEncoder::Create(65001).has_value());
  EXPECT_FALSE(TextEncoder::Create(12345).has_value());
  EXPECT_TRUE(TextEncoder::Create(1251).has_value());
}

TEST(ImportEncoder, ReportsEachKindAndNamesUnknownCharacters) {
  auto encoder = TextEncoder::Create(1251);
  ASSERT_TRUE(encoder.has_value());
  // Six characters: two hyphens, an accent, and three Hebrew letters of which the first two are
  // the same. The accent follows a hyphen, with which it forms no letter, so it is dropped.
  encoder->Encode(std::string_view("\u2010\u2010\u0301\u05D0\u05D0\u05D1"));
  auto report = encoder->Report();
  // Kinds that never occurred get no line, and the rest come in a fixed order: dashes, accents,
  // unknown characters.
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0], "2 dashes written as \"-\"");
  EXPECT_EQ(report[1], "1 combining accents dropped");
  // The line gives the sum first and then each character with its own count, 2 + 1 = 3.
  EXPECT_EQ(report[2],
            "3 characters the code page cannot hold written as \"?\": U+05D0 (2), U+05D1 (1)");
  // The unknown characters are kept by code point, so a caller can look one up without reading the
  // report's text.
  EXPECT_EQ(encoder->Unknowns().at(0x05D0), 2u);
}

// A default string view has a null pointer and length 0, so the encoder must go by the length and
// not touch the data.
TEST(ImportEncoder, EmptyTextGivesNothing) {
  auto encoder = TextEncoder::Create(1251);
  ASSERT_TRUE(encoder.has_value());
  EXPECT_EQ(encoder->Encode(std::string_view()), "");
  EXPECT_TRUE(encoder->Report().empty());
}

}  // namespace
}  // namespace lct::importer
