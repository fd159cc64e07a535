// SWORD modules beyond the Russian and English Bibles: the Spanish Reina
// Valera (sword-text-sparv) in the code page of its language, and Matthew
// Henry's commentary (sword-comm-mhcc) as a module of book files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/tools/ModuleFiles.h"
#include "tools/import/SwordManager.h"
#include "tools/import/SwordSource.h"

namespace lct::importer {
namespace {

using testing::ChapterLines;
using testing::ReadModule;
using testing::TempFolder;
using testing::VerseLine;

// The name must match exactly, case included, and so must the kind, so a Bible is not taken for a
// commentary of the same name. Tests ask this first and skip when the answer is false, because the
// modules come from system packages and not from the test tree.
bool Installed(const std::string& name, bool commentary) {
  auto modules = ListSwordModules();
  return std::any_of(modules.begin(), modules.end(), [&](const SwordModuleInfo& m) {
    return m.name == name && m.commentary == commentary;
  });
}

// The conversion is asked for "RV1909" while Installed looks for "spaRV1909eb": the converter
// takes a second name for the same module.
TEST(ImportSpanish, TheLanguageChoosesCodePage1252AndTheAccentsStay) {
  if (!Installed("spaRV1909eb", false)) GTEST_SKIP() << "sword-text-sparv is not installed";
  TempFolder temp;
  ConvertOptions options;
  // Zero leaves the choice of code page to the converter, which reports what it chose and why.
  // With default options it is 1251, as the refusal test below shows.
  options.module.codePage = 0;
  auto result = ConvertSwordModule("RV1909", temp / "rv", options, nullptr);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.value->codePage.codePage, 1252u);
  EXPECT_EQ(result.value->codePage.reason, "the language es");
  auto module = ReadModule(temp / "rv");
  EXPECT_EQ(module.Value("CodePage"), "1252");
  ASSERT_EQ(module.books.size(), 66u);
  // The accented letter is one byte of code page 1252, so the book names pass through the encoder
  // as the verses do.
  EXPECT_EQ(module.books[0].fullName, "G\xE9nesis");
  EXPECT_EQ(module.books[42].fullName, "Juan");
  // Index 42 is John: 39 books of the Old Testament, then Matthew, Mark and Luke, counted from
  // zero.
  EXPECT_TRUE(VerseLine(module.books[42], 3, 16)
                  .starts_with("<p>16 Porque de tal manera am\xF3 Dios al mundo"));
  EXPECT_NE(VerseLine(module.books[42], 3, 16).find("unig\xE9nito"), std::string::npos);
  // The later numbers of its Strong lists are no text either.
  EXPECT_EQ(VerseLine(module.books[42], 1, 16),
            "<p>16 Porque de su plenitud tomamos todos, y gracia por gracia.");
  // The whole text is searched for the byte 0x8B, which is a single angle quotation mark in code
  // page 1252. ASSERT ends the test at the first hit, so a fault that runs through the text prints
  // one line and not thousands.
  for (const auto& book : module.books) {
    for (int chapter = 1; chapter <= book.chapterQty; ++chapter) {
      for (const std::string& line : ChapterLines(book, chapter))
        ASSERT_EQ(line.find('\x8B'), std::string::npos) << book.fullName << " " << line;
    }
  }
}

// With default options a text that loses letters is refused. The message must name both the code
// page that fails and one that holds all the characters, and no first book file may be left, so
// the check has to come before the books are written.
TEST(ImportSpanish, InTheDeviceCodePageItIsRefused) {
  if (!Installed("spaRV1909eb", false)) GTEST_SKIP() << "sword-text-sparv is not installed";
  TempFolder temp;
  auto result = ConvertSwordModule("RV1909", temp / "rv", {}, nullptr);
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find("code page 1251 would replace"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("--codepage 1252 holds them all"), std::string::npos) << result.error;
  EXPECT_FALSE(std::filesystem::exists(temp / "rv" / "01.htm"));
}

// The module is asked for in lower case here and in capitals in the next test; both spellings must
// find it.
TEST(ImportCommentary, MhccBecomesBookFilesWithItsEntriesAtTheirVerses) {
  if (!Installed("MHCC", true)) GTEST_SKIP() << "sword-comm-mhcc is not installed";
  TempFolder temp;
  ConvertOptions options;
  options.module.codePage = 0;
  auto result = ConvertSwordModule("mhcc", temp / "Commentaries" / "MHCC", options, nullptr);
  ASSERT_TRUE(result) << result.error;
  // The folder above the output is named "Commentaries", so the first warning, if there is one,
  // must be about something else. The test for empty comes first, since element 0 does not exist
  // in an empty list.
  EXPECT_TRUE(result.value->warnings.empty() ||
              result.value->warnings[0].find("Commentaries") == std::string::npos);
  auto module = ReadModule(temp / "Commentaries" / "MHCC");
  EXPECT_EQ(module.Value("Bible"), "N");
  EXPECT_EQ(module.Value("CodePage"), "1252");
  EXPECT_EQ(module.Value("BibleName"), "Matthew Henry's Concise Commentary on the Whole Bible");
  ASSERT_EQ(module.books.size(), 66u);
  const auto& john = module.books[42];
  EXPECT_EQ(john.fullName, "John");
  EXPECT_EQ(john.chapterQty, 21);
  std::vector<std::string> chapter = ChapterLines(john, 3);
  ASSERT_FALSE(chapter.empty());
  EXPECT_EQ(chapter[0], "<h4>John 3</h4>");
  // A note spans verses 1 to 21: its text stands at verse 1, and every
  // verse up to the next note keeps its marker, so that the search counts
  // the verses right.
  std::string text;
  // The lines are joined only to measure the chapter as a whole in the last check.
  for (const std::string& line : chapter) text += line;
  EXPECT_NE(VerseLine(john, 3, 1).find("Nicodemus"), std::string::npos) << VerseLine(john, 3, 1);
  // The search compares whole lines, so it finds verse 2 only if nothing follows its marker;
  // "<p>21" or a verse 2 with a copy of the note would not match.
  EXPECT_NE(std::find(chapter.begin(), chapter.end(), "<p>2"), chapter.end());
  EXPECT_NE(std::find(chapter.begin(), chapter.end(), "<p>21"), chapter.end());
  EXPECT_NE(VerseLine(john, 3, 22).find("Verses 22-36"), std::string::npos);
  // Verses 1 to 21 under the first note and verse 22 with the second make 22 lines. Nothing
  // follows the last note, so verses 23 to 36 get no marker.
  EXPECT_EQ(std::count_if(chapter.begin(), chapter.end(),
                          [](const std::string& l) { return l.starts_with("<p>"); }),
            22);
  // Each note once: the chapter is far shorter than 36 copies of it.
  EXPECT_LT(text.size(), 40000u);
}

// The folder name matters only for a warning: the conversion itself must still succeed.
TEST(ImportCommentary, OutsideACommentariesFolderItWarns) {
  if (!Installed("MHCC", true)) GTEST_SKIP() << "sword-comm-mhcc is not installed";
  TempFolder temp;
  ConvertOptions options;
  options.module.codePage = 0;
  auto result = ConvertSwordModule("MHCC", temp / "notes", options, nullptr);
  ASSERT_TRUE(result) << result.error;
  // This has to stop the test, because the next line reads the first warning.
  ASSERT_FALSE(result.value->warnings.empty());
  EXPECT_NE(result.value->warnings[0].find("\"Commentaries\""), std::string::npos);
}

// One pair of index sizes, Old and New Testament, with the driver they should point to.
struct IndexCase {
  std::uintmax_t ot;
  std::uintmax_t nt;
  const char* driver;  // empty: none decided
};

TEST(ImportCommentary, TheIndexSizesTellTheDriver) {
  // In the first row both sizes divide by 10 and neither by 12; in the second it is the other way
  // round. 120 and 60 divide by both, so they decide nothing. In the last row 241150 divides only
  // by 10 and 95484 only by 12, so the testaments disagree.
  const IndexCase cases[] = {
      {241150, 82460, "zCom"},  // Debian's MHCC, which says zCom4
      {289356, 82452, "zCom4"},
      {120, 60, ""},        // both fit
      {241150, 95484, ""},  // neither for both
  };
  for (const IndexCase& c : cases) {
    auto driver = CommentaryDriverForIndex(c.ot, c.nt);
    // A missing driver becomes the empty string, which the table uses for undecided, so one
    // comparison serves both outcomes.
    EXPECT_EQ(driver.value_or(""), c.driver) << c.ot << " " << c.nt;
  }
}

}  // namespace
}  // namespace lct::importer
