/*
 * Checks how a folder of USFM files becomes a module. Small tests first cover the two sources of
 * book names: entries read from BookNames.xml, and the markers inside a book that stand in when
 * there is no entry. The folder tests then write tiny files into a temporary folder, convert them
 * and read the result back, including the cases where nothing may be converted. The last test
 * converts the shared Russian corpus and compares its full counts; it skips when the corpus is
 * absent.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/SharedCorpus.h"
#include "tests/tools/ModuleFiles.h"
#include "tools/import/UsfmFolder.h"

namespace lct::importer {
namespace {

using testing::ReadModule;
using testing::TempFolder;
using testing::WriteBytes;

// The code 'exo' is in lower case and single quotes, yet its entry is found under "EXO". The book
// without a code cannot be looked up, so it is left out.
TEST(ImportBookNames, ReadsEntriesByCode) {
  auto names = ParseBookNames(
      "<?xml version=\"1.0\"?>\n<BookNames>\n"
      "<book code=\"GEN\" abbr=\"Gen\" short=\"Genesis\" long=\"The First Book\" />\n"
      "<book code='exo' abbr=\"Ex\" short=\"Exodus &amp; more\" long=\"&#1041;&#x431;\"/>\n"
      "<book abbr=\"none\" />\n</BookNames>\n");
  // The size is checked before the lookups, because operator[] on a map adds an entry for a key it
  // does not find.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names["GEN"].abbr, "Gen");
  EXPECT_EQ(names["GEN"].shortName, "Genesis");
  EXPECT_EQ(names["GEN"].longName, "The First Book");
  EXPECT_EQ(names["EXO"].shortName, "Exodus & more");
  // The two character references, one decimal and one hexadecimal, are U+0411 and U+0431, given
  // here as UTF-8.
  EXPECT_EQ(names["EXO"].longName, "\xD0\x91\xD0\xB1");
}

// One book's markers with the two names that must come out of them.
struct NamesCase {
  const char* name;
  const char* usfm;
  bool listed;  // BookNames.xml has the book
  const char* fullName;
  const char* shortName;
};

// Test names show the case, not its bytes.
void PrintTo(const NamesCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row is resolved by itself, with a map of names built anew in the test.
class ImportUsfmNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ImportUsfmNames, Resolve) {
  std::map<std::string, BookNameEntry> names;
  // The fields shift by one step: the entry's short name becomes the book's full name and its
  // abbreviation the short name, while the long name is not used in these cases.
  if (GetParam().listed) names["TST"] = {"Lst", "Listed", "The Listed Book"};
  UsfmBook parsed = ParseUsfm(GetParam().usfm);
  // The last argument is the name to fall back on when the book gives not even a code.
  ResolveBookNames(parsed, names, "07-file");
  EXPECT_EQ(parsed.book.fullName, GetParam().fullName);
  EXPECT_EQ(parsed.book.shortName, GetParam().shortName);
}

// The full name comes from the first source that has one: the BookNames.xml entry, \toc2, \h, the
// main title, the code, the file name. The short name goes from the entry to \toc3, then the code,
// then the file name. In the last row \toc2 holds a zero width space with an accent, \h an em
// space and \toc3 a soft hyphen; none of them would leave a readable name, so the code is used.
INSTANTIATE_TEST_SUITE_P(
    Sources, ImportUsfmNames,
    ::testing::Values(
        NamesCase{"book_names_file_first", "\\id TST\n\\toc2 Own\n\\toc3 Ow\n", true, "Listed",
                  "Lst"},
        NamesCase{"toc2_and_toc3", "\\id TST\n\\h Head\n\\toc2 Own\n\\toc3 Ow\n", false, "Own",
                  "Ow"},
        NamesCase{"running_header", "\\id TST\n\\h Head\n\\mt Title\n", false, "Head", "TST"},
        NamesCase{"main_title", "\\id TST\n\\mt2 Sub\n\\mt Title\n", false, "Title", "TST"},
        NamesCase{"code_only", "\\id TST\n", false, "TST", "TST"},
        NamesCase{"no_id", "\\c 1\n", false, "07-file", "07-file"},
        // Names a code page would write as nothing or as a space.
        NamesCase{"byte_order_mark_for_a_code", "\\id\xEF\xBB\xBF TST\n", false, "07-file",
                  "07-file"},
        NamesCase{"invisible_accented_and_spaced_names",
                  "\\id TST\n\\toc2 \xE2\x80\x8B\xCC\x81\n\\h \xE2\x80\x83\n"
                  "\\toc3 \xC2\xAD\n",
                  false, "TST", "TST"}),
    [](const auto& p) { return std::string(p.param.name); });

// The files are written out of order to show that their names decide. The extension counts in
// capitals too.
TEST(ImportUsfmFolder, ConvertsFilesInNameOrderAndSkipsBooksWithoutChapters) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "in");
  WriteBytes(temp / "in" / "02-b.usfm", "\\id BBB\n\\toc2 Second\n\\c 1\n\\p \\v 1 B one.\n");
  WriteBytes(temp / "in" / "01-a.SFM",
             "\\id AAA\n\\toc2 First\n\\c 1\n\\p \\v 1 A one.\n\\v 2 A two.\n\\c 2\n\\p \\v 1 x\n");
  WriteBytes(temp / "in" / "00-glo.usfm", "\\id GLO\n\\p Glossary.\n");
  WriteBytes(temp / "in" / "notes.txt", "not a book");
  ConvertOptions options;
  options.name = "Fixture";
  auto result = ConvertUsfmFolder(temp / "in", temp / "out", options, nullptr);
  ASSERT_TRUE(result) << result.error;
  // "01-a.SFM" brings two chapters with three verses and "02-b.usfm" one chapter with one verse,
  // which makes 3 chapters and 4 verses. The glossary adds to none of the totals.
  EXPECT_EQ(result.value->totals.books, 2u);
  EXPECT_EQ(result.value->totals.chapters, 3u);
  EXPECT_EQ(result.value->totals.verses, 4u);
  // Only the glossary is worth a warning; a file with another extension, such as notes.txt, is
  // passed over in silence.
  ASSERT_EQ(result.value->warnings.size(), 1u);
  EXPECT_NE(result.value->warnings[0].find("00-glo.usfm"), std::string::npos);

  auto module = ReadModule(temp / "out");
  EXPECT_EQ(module.Value("BibleName"), "Fixture");
  ASSERT_EQ(module.books.size(), 2u);
  EXPECT_EQ(module.books[0].fullName, "First");
  // The glossary sorts before this book, but a skipped file uses up no number, so the first book
  // written is still 01.htm.
  EXPECT_EQ(module.books[0].pathName, "01.htm");
  EXPECT_EQ(module.books[0].chapterQty, 2);
  EXPECT_EQ(module.books[1].fullName, "Second");
  EXPECT_EQ(module.books[1].lines, (std::vector<std::string>{"<h4>Second 1</h4>", "<p>1 B one."}));
}

// A folder without books and a folder that does not exist both fail, and neither may leave an
// output folder behind.
TEST(ImportUsfmFolder, RefusesAFolderWithoutBooksAndANonEmptyOutput) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "empty");
  EXPECT_FALSE(ConvertUsfmFolder(temp / "empty", temp / "out", {}, nullptr));
  EXPECT_FALSE(ConvertUsfmFolder(temp / "missing", temp / "out", {}, nullptr));
  EXPECT_FALSE(std::filesystem::exists(temp / "out"));

  std::filesystem::create_directories(temp / "in");
  WriteBytes(temp / "in" / "a.usfm", "\\id AAA\n\\c 1\n\\p \\v 1 a\n");
  std::filesystem::create_directories(temp / "full");
  // One file of any kind is enough to make the output folder count as not empty.
  WriteBytes(temp / "full" / "keep.txt", "x");
  auto refused = ConvertUsfmFolder(temp / "in", temp / "full", {}, nullptr);
  EXPECT_FALSE(refused);
  // The message must name the switch that lifts the refusal. The same call with force set then
  // succeeds, which shows that nothing else stood in its way.
  EXPECT_NE(refused.error.find("--force"), std::string::npos);
  ConvertOptions forced;
  forced.force = true;
  EXPECT_TRUE(ConvertUsfmFolder(temp / "in", temp / "full", forced, nullptr));
}

// The Russian Synodal text of the shared corpus, built into a module at test time.
class ImportRst66 : public ::testing::Test {
 protected:
  // The search returns an empty path when the corpus is not there, along with the reason that is
  // shown for the skip.
  void SetUp() override {
    const lct::test::SharedFolder corpus = lct::test::FindSharedFolder("corpus/russian/rst66");
    if (corpus.path.empty()) GTEST_SKIP() << corpus.absent;
    source_ = corpus.path;
  }

  // Set only when the corpus was found; a skipped test never gets to read it.
  std::filesystem::path source_;
  TempFolder temp_;
};

// No code page is set, so the default 1251 applies: the name given in UTF-8 must come back as the
// bytes of that page.
TEST_F(ImportRst66, ConvertsToAModuleOfTheFullCounts) {
  ConvertOptions options;
  options.name = "Синодальный перевод";
  auto result = ConvertUsfmFolder(source_, temp_ / "rst", options, nullptr);
  ASSERT_TRUE(result) << result.error;

  auto module = ReadModule(temp_ / "rst");
  EXPECT_EQ(module.books.size(), 66u);
  EXPECT_EQ(module.chapters, 1189);
  // This is 60 more than the 31102 verses of the King James test, because the two texts do not
  // divide their verses alike. The figure belongs to this corpus and changes with it.
  EXPECT_EQ(module.verses, 31162);
  EXPECT_EQ(module.Value("BibleName"),
            "\xD1\xE8\xED\xEE\xE4\xE0\xEB\xFC\xED\xFB\xE9 \xEF\xE5\xF0\xE5\xE2\xEE\xE4");
  for (const auto& book : module.books) {
    // A book's chapterQty has to match the chapters counted in it, and this holds for each book,
    // not just for the sum above.
    EXPECT_EQ(book.chapterQty, book.chapters) << book.pathName;
    EXPECT_FALSE(book.shortName.empty()) << book.pathName;
  }
  // Бытие 1:1, "В начале сотворил Бог небо и землю." in code page 1251.
  EXPECT_EQ(module.books[0].fullName, "\xC1\xFB\xF2\xE8\xE5");
  EXPECT_EQ(testing::VerseLine(module.books[0], 1, 1),
            "<p>1 \xC2\x20\xED\xE0\xF7\xE0\xEB\xE5\x20\xF1\xEE\xF2\xE2\xEE\xF0\xE8\xEB\x20\xC1"
            "\xEE\xE3\x20\xED\xE5\xE1\xEE\x20\xE8\x20\xE7\xE5\xEC\xEB\xFE\x2E");
  // The corpus's hyphens and stress marks are outside the code page.
  const auto& report = *result.value;
  // Exactly two kinds may appear, so a corpus change that brings in a character of another kind
  // fails here.
  ASSERT_EQ(report.substitutions.size(), 2u);
  EXPECT_NE(report.substitutions[0].find("dashes"), std::string::npos);
  EXPECT_NE(report.substitutions[1].find("427 combining accents"), std::string::npos);
}

}  // namespace
}  // namespace lct::importer
