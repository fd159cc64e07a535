// The module's code page: chosen from the language, asked for, or UTF-8;
// and the refusal of a conversion that would replace letters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/tools/ModuleFiles.h"
#include "tools/import/CodePageChoice.h"
#include "tools/import/ModuleWriter.h"
#include "tools/import/UsfmFolder.h"
#include "tools/import/UsfmLanguage.h"

namespace lct::importer {
namespace {

using testing::ReadBytes;
using testing::ReadModule;
using testing::TempFolder;
using testing::WriteBytes;

// One row of the table: a language tag and the code page expected for it, with 0 where the tag
// leads to no choice.
struct LanguageCase {
  const char* tag;
  unsigned codePage;
};

// GoogleTest finds this overload through the type's namespace and prints the tag in failures
// instead of the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << '"' << c.tag << '"';
}

class ImportLanguageTable : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ImportLanguageTable, GivesTheCodePageOfTheScript) {
  EXPECT_EQ(CodePageForLanguage(GetParam().tag), GetParam().codePage);
}

// The rows mix two-letter and three-letter codes, upper case, and regions after a hyphen or an
// underscore: "pt-BR" and "de_CH" both give 1252. A script in the tag outweighs the language, so
// "sr" gives 1251 but "sr-Latn" 1250. Languages whose letters no single-byte page here holds, such
// as "grc" and "vi", go to UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportLanguageTable,
    ::testing::Values(LanguageCase{"ru", 1251}, LanguageCase{"uk", 1251}, LanguageCase{"be", 1251},
                      LanguageCase{"bg", 1251}, LanguageCase{"sr", 1251}, LanguageCase{"mk", 1251},
                      LanguageCase{"rus", 1251}, LanguageCase{"en", 1252}, LanguageCase{"es", 1252},
                      LanguageCase{"spa", 1252}, LanguageCase{"ES", 1252},
                      LanguageCase{"pt-BR", 1252}, LanguageCase{"de_CH", 1252},
                      LanguageCase{"fr", 1252}, LanguageCase{"pl", 1250}, LanguageCase{"cze", 1250},
                      LanguageCase{"sr-Latn", 1250}, LanguageCase{"az-Cyrl", 1251},
                      LanguageCase{"el", 1253}, LanguageCase{"tr", 1254}, LanguageCase{"he", 1255},
                      LanguageCase{"ar", 1256}, LanguageCase{"lt", 1257}, LanguageCase{"th", 874},
                      LanguageCase{"grc", 65001}, LanguageCase{"vi", 65001},
                      LanguageCase{"zh", 65001}, LanguageCase{"", 0}));

// The three sources are tried in order. A request for 866 wins although "es" alone would give
// 1252; kCodePageFromLanguage means that nothing was asked for. With an empty tag the language
// table gives 0, and the choice then falls to kDeviceCodePage instead of passing the 0 on.
TEST(ImportCodePageChoice, AskedForWinsThenTheLanguageThenTheDevice) {
  EXPECT_EQ(ChooseCodePage(866, "es").codePage, 866u);
  EXPECT_EQ(ChooseCodePage(866, "es").reason, "asked for");
  EXPECT_EQ(ChooseCodePage(kCodePageFromLanguage, "es").codePage, 1252u);
  EXPECT_EQ(ChooseCodePage(kCodePageFromLanguage, "es").reason, "the language es");
  EXPECT_EQ(ChooseCodePage(kCodePageFromLanguage, "").codePage, kDeviceCodePage);
}

// Two metadata forms are read: an iso element inside language, and LanguageIsoCode, whose value
// ends at the first colon, so "rus:::" gives "rus". Some samples leave their root element open, so
// the reader must not insist on well-formed XML.
TEST(ImportUsfmLanguage, ReadsTheMetadataThatNamesIt) {
  EXPECT_EQ(LanguageOfMetadata("<language>\n  <iso>spa</iso>\n  <name>Español</name></language>"),
            "spa");
  EXPECT_EQ(LanguageOfMetadata("<ScriptureText><LanguageIsoCode>rus:::</LanguageIsoCode>"), "rus");
  EXPECT_EQ(LanguageOfMetadata("<ScriptureText><Name>x</Name>"), "");
  TempFolder temp;
  std::filesystem::create_directories(temp / "in");
  // A folder without metadata gives an empty tag, not an error; the same folder gives "ell" once
  // the file is there.
  EXPECT_EQ(UsfmFolderLanguage(temp / "in"), "");
  WriteBytes(temp / "in" / "metadata.xml", "<DBLMetadata><language><iso>ell</iso></language>");
  EXPECT_EQ(UsfmFolderLanguage(temp / "in"), "ell");
}

// One row: the character, the code page, and whether writing it there counts as replacing a
// letter. The name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct LetterCase {
  const char* name;
  unsigned codePage;
  char32_t c;
  bool replaced;
};

class ImportReplacesLetter : public ::testing::TestWithParam<LetterCase> {};

// Letters count, punctuation and marks with a near equivalent do not.
TEST_P(ImportReplacesLetter, AsTheTableSays) {
  auto encoder = TextEncoder::Create(GetParam().codePage);
  // An ASSERT, because the next line dereferences the optional, which must not be empty.
  ASSERT_TRUE(encoder.has_value());
  EXPECT_EQ(encoder->ReplacesLetter(GetParam().c), GetParam().replaced);
}

// The en dash is in 1251 itself. The figure dash is not, but it has a near equivalent, so it does
// not count either. The emoji counts in 1252 although it is no letter, since nothing there comes
// close to it. In UTF-8 nothing is replaced, so its rows are false.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportReplacesLetter,
    ::testing::Values(LetterCase{"o_acute_in_1251", 1251, U'ó', true},
                      LetterCase{"o_acute_in_1252", 1252, U'ó', false},
                      LetterCase{"hebrew_in_1252", 1252, U'א', true},
                      LetterCase{"cyrillic_in_1252", 1252, U'б', true},
                      LetterCase{"en_dash_in_1251", 1251, U'\u2013', false},
                      LetterCase{"figure_dash_in_1251", 1251, U'\u2012', false},
                      LetterCase{"curly_quote_in_1253", 1253, U'\u201F', false},
                      LetterCase{"inverted_question_in_1251", 1251, U'¿', false},
                      LetterCase{"stress_mark_in_1251", 1251, U'\u0301', false},
                      LetterCase{"emoji_in_1252", 1252, U'\U0001F600', true},
                      LetterCase{"emoji_in_utf8", 65001, U'\U0001F600', false},
                      LetterCase{"hebrew_in_utf8", 65001, U'א', false}),
    [](const auto& p) { return std::string(p.param.name); });

// Each test writes its sources into "in" and converts them with Convert. GoogleTest builds a new
// fixture for each test, so the folders of two tests never mix.
class ImportLossy : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(temp_ / "in"); }

  // Sets only the code page and the lossy switch, leaving the other options at their defaults. A
  // test that converts more than once names a new output folder each time.
  Result<ConvertReport> Convert(unsigned codePage, bool lossy, const std::string& out = "out") {
    ConvertOptions options;
    options.module.codePage = codePage;
    options.module.lossy = lossy;
    return ConvertUsfmFolder(temp_ / "in", temp_ / out, options, nullptr);
  }

  TempFolder temp_;
};

// Each book has one letter that 1251 lacks, ó and ñ, and the message counts them over the whole
// module, giving 2. The ¿ is missing from 1251 as well but is punctuation, so it is not in the
// count.
TEST_F(ImportLossy, RefusesToReplaceLettersAndNamesACodePageThatHoldsThem) {
  WriteBytes(temp_ / "in" / "01.usfm", "\\id AAA\n\\toc2 Uno\n\\c 1\n\\p \\v 1 Dios amó.\n");
  WriteBytes(temp_ / "in" / "02.usfm", "\\id BBB\n\\toc2 Dos\n\\c 1\n\\p \\v 1 ¿Año?\n");
  auto refused = Convert(1251, false);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error.find("code page 1251 would replace 2 letters"), std::string::npos)
      << refused.error;
  EXPECT_NE(refused.error.find("ó U+00F3 (1)"), std::string::npos) << refused.error;
  EXPECT_NE(refused.error.find("--codepage 1252 holds them all"), std::string::npos)
      << refused.error;
  EXPECT_NE(refused.error.find("--lossy"), std::string::npos) << refused.error;
  EXPECT_FALSE(std::filesystem::exists(temp_ / "out" / "01.htm"));
  EXPECT_FALSE(std::filesystem::exists(temp_ / "out" / "lectcat.ini"));

  auto replaced = Convert(1251, true, "lossy");
  ASSERT_TRUE(replaced) << replaced.error;
  EXPECT_EQ(ReadModule(temp_ / "lossy").books[0].lines[1], "<p>1 Dios amo.");
  EXPECT_EQ(ReadModule(temp_ / "lossy").books[1].lines[1], "<p>1 ?Ano?");

  auto held = Convert(1252, false, "held");
  ASSERT_TRUE(held) << held.error;
  EXPECT_EQ(ReadModule(temp_ / "held").Value("CodePage"), "1252");
  EXPECT_EQ(ReadModule(temp_ / "held").books[0].lines[1], "<p>1 Dios am\xF3.");
}

// The first book converts without loss, and the Greek letters come only in the second. By then
// 01.htm may already be on disk, so a refusal has to remove it as well as leave the catalogue
// unwritten.
TEST_F(ImportLossy, AFileWrittenBeforeTheFirstReplacedLetterIsRemoved) {
  WriteBytes(temp_ / "in" / "01.usfm", "\\id AAA\n\\toc2 One\n\\c 1\n\\p \\v 1 plain\n");
  WriteBytes(temp_ / "in" / "02.usfm", "\\id BBB\n\\toc2 Two\n\\c 1\n\\p \\v 1 Καλή\n");
  auto refused = Convert(1252, false);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error.find("--codepage 1253 holds them all"), std::string::npos)
      << refused.error;
  EXPECT_FALSE(std::filesystem::exists(temp_ / "out" / "01.htm"));
  EXPECT_FALSE(std::filesystem::exists(temp_ / "out" / "lectcat.ini"));
}

TEST_F(ImportLossy, PunctuationIsReplacedAndCountedWithoutARefusal) {
  WriteBytes(temp_ / "in" / "01.usfm",
             "\\id AAA\n\\toc2 Один\n\\c 1\n\\p \\v 1 Слово\u2010слово \u201Fда\u201D\u2026\n");
  // Lossy is off and the conversion still passes. U+2010 becomes "-" and U+201F becomes byte 93,
  // the nearest quote in 1251, while U+201D and U+2026 are in the page as bytes 94 and 85.
  auto result = Convert(1251, false);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(ReadModule(temp_ / "out").books[0].lines[1],
            "<p>1 \xD1\xEB\xEE\xE2\xEE-\xF1\xEB\xEE\xE2\xEE \x93\xE4\xE0\x94\x85");
}

// The verse mixes Cyrillic, Greek and Hebrew, and no single-byte page holds all three, so the only
// advice left is UTF-8.
TEST_F(ImportLossy, LettersNoSingleByteCodePageHoldsAskForUtf8) {
  WriteBytes(temp_ / "in" / "01.usfm", "\\id AAA\n\\c 1\n\\p \\v 1 Бог θεός אֱלֹהִים\n");
  auto refused = Convert(1251, false);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error.find("--codepage 65001 (UTF-8) holds them all"), std::string::npos)
      << refused.error;
}

TEST_F(ImportLossy, TheLanguageOfTheMetadataChoosesTheCodePage) {
  WriteBytes(temp_ / "in" / "01.usfm", "\\id AAA\n\\toc2 Uno\n\\c 1\n\\p \\v 1 Dios amó.\n");
  WriteBytes(temp_ / "in" / "metadata.xml", "<language><iso>spa</iso></language>");
  auto result = Convert(kCodePageFromLanguage, false);
  ASSERT_TRUE(result) << result.error;
  // The tag "spa" leads to 1252, and the reason repeats the tag as the metadata spells it.
  EXPECT_EQ(result.value->codePage.codePage, 1252u);
  EXPECT_EQ(result.value->codePage.reason, "the language spa");
  EXPECT_EQ(ReadModule(temp_ / "out").books[0].lines[1], "<p>1 Dios am\xF3.");
}

// UTF-8 modules hold every character as the source has it; a long line is
// wrapped after a space or, without one, between two characters.
TEST_F(ImportLossy, Utf8ModulesKeepEveryCharacter) {
  const std::string verse = "Бог θεός אֱלֹהִים \U0001F600 amó «x»";
  WriteBytes(temp_ / "in" / "01.usfm", "\\id AAA\n\\toc2 Книга\n\\c 1\n\\p \\v 1 " + verse + "\n");
  auto result = Convert(kUtf8CodePage, false);
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.value->substitutions.empty());
  auto module = ReadModule(temp_ / "out");
  EXPECT_EQ(module.catalogue[1], "CodePage=65001");
  EXPECT_EQ(module.books[0].fullName, "Книга");
  EXPECT_EQ(module.books[0].lines, (std::vector<std::string>{"<h4>Книга 1</h4>", "<p>1 " + verse}));

  auto encoder = TextEncoder::Create(kUtf8CodePage);
  ASSERT_TRUE(encoder.has_value());
  // "ббббб" is ten bytes; a cut at 5 would split the third letter.
  EXPECT_EQ(EncodeLines({"ббббб"}, *encoder, true, 5, LongLines::Wrap), "бб\nбб\nб\n");
  // "FullName=" takes nine of the 12 bytes and leaves three. One Cyrillic letter takes two, and
  // the byte left over would split the next, so a single letter stays.
  EXPECT_EQ(EncodeLines({"FullName=ббб"}, *encoder, true, 12, LongLines::Truncate), "FullName=б\n");
}

}  // namespace
}  // namespace lct::importer
