/*
 * Checks the import of SWORD Bibles at two levels. Tables of raw and expected markup exercise two
 * text repairs by themselves: the space after a note that joins two words, and the prefix on bare
 * Strong numbers. The other tests convert a module into a temporary folder, read the written files
 * back and compare settings, counts and known lines. Those on the King James Version need it
 * installed and skip without it; the tables and the test of an unknown module need no module.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/tools/ModuleFiles.h"
#include "tools/import/SwordEntries.h"
#include "tools/import/SwordSource.h"

namespace lct::importer {
namespace {

using testing::ReadModule;
using testing::TempFolder;
using testing::VerseLine;

// Where both strings are equal, the case shows markup that must come through unchanged.
struct NoteCase {
  const char* raw;
  const char* mended;
};

// Test names show the case, not its bytes.
void PrintTo(const NoteCase& c, std::ostream* os) {
  *os << c.raw;
}

// The fixture is empty and only ties the suite to its parameter type; the body below runs once for
// each row of the table.
class ImportSwordNotes : public ::testing::TestWithParam<NoteCase> {};

// Without the space, "God" and "created" would run together as "Godcreated" once the note between
// them is left out.
TEST_P(ImportSwordNotes, GetASpace) {
  EXPECT_EQ(SpaceAfterJoiningNotes(GetParam().raw), GetParam().mended);
}

// A space goes in right after the closing note tag when a word stands on both sides. Other tags
// are looked through: after "born</q>" and before "<q x=\"y\"><w>Son" it is still needed. A space
// or comma after the note, no word before it, or a note that never closes leaves the text as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportSwordNotes,
    ::testing::Values(NoteCase{"God<note>n</note>created", "God<note>n</note> created"},
                      NoteCase{"<w>God</w><note>n</note><w>created</w>",
                               "<w>God</w><note>n</note> <w>created</w>"},
                      NoteCase{"born</q><note a=\"1\">n</note><q x=\"y\"><w>Son</w>",
                               "born</q><note a=\"1\">n</note> <q x=\"y\"><w>Son</w>"},
                      NoteCase{"earth.<note>n</note> And", "earth.<note>n</note> And"},
                      NoteCase{"word<note>n</note>, more", "word<note>n</note>, more"},
                      NoteCase{"<note>n</note>Start", "<note>n</note>Start"},
                      NoteCase{"a<note>unclosed", "a<note>unclosed"},
                      NoteCase{"no notes", "no notes"}));

// As with the notes, equal strings mark input that the repair must leave alone.
struct LemmaCase {
  const char* raw;
  const char* mended;
};

// Keeps these cases in a suite of their own, apart from the notes, with their own parameter type.
class ImportSwordLemmas : public ::testing::TestWithParam<LemmaCase> {};

// In "strong:G2249 G3956" only the first number carries the prefix, and the second must get one to
// be known as a Strong number too.
TEST_P(ImportSwordLemmas, EveryStrongNumberGetsItsPrefix) {
  EXPECT_EQ(PrefixStrongLemmas(GetParam().raw), GetParam().mended);
}

// The place of the prefixed number does not matter: in "G3056 strong:G1" the bare one comes first
// and is still mended. Numbers that have the prefix do not get a second one. A list with a
// "lemma.TR:" word and no "strong:" stays as it is, and so does an attribute cut off before its
// closing quote, even with a bare G2 in it.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportSwordLemmas,
    ::testing::Values(
        LemmaCase{"<w lemma=\"strong:G2249 G3956\">todos</w>",
                  "<w lemma=\"strong:G2249 strong:G3956\">todos</w>"},
        LemmaCase{"<w lemma=\"strong:G1 strong:G2\">a</w> <w lemma=\"strong:H3 H4 H5\">b</w>",
                  "<w lemma=\"strong:G1 strong:G2\">a</w> <w lemma=\"strong:H3 strong:H4 "
                  "strong:H5\">b</w>"},
        LemmaCase{"<w lemma=\"lemma.TR:logos G3056\">x</w>", "<w lemma=\"lemma.TR:logos G3056\">x</w>"},
        LemmaCase{"<w lemma=\"G3056 strong:G1\">x</w>", "<w lemma=\"strong:G3056 strong:G1\">x</w>"},
        LemmaCase{"<w lemma=\"strong:G1\">unclosed", "<w lemma=\"strong:G1\">unclosed"},
        LemmaCase{"<w lemma=\"strong:G1 G2", "<w lemma=\"strong:G1 G2"},
        LemmaCase{"no lemmas", "no lemmas"}));

// King James Version from the Debian package sword-text-kjv.
class ImportKjv : public ::testing::Test {
 protected:
  // This is the name in the list of installed modules; the first test below asks for "kjv" instead
  // and must reach the same module.
  static constexpr const char* kModule = "engKJV2006eb";

  // A skip in SetUp also keeps the test body from running, so the tests of this fixture need no
  // check of their own.
  void SetUp() override {
    auto bibles = ListSwordBibles();
    bool installed = std::any_of(bibles.begin(), bibles.end(),
                                 [](const SwordModuleInfo& m) { return m.name == kModule; });
    if (!installed) GTEST_SKIP() << "sword-text-kjv is not installed";
  }

  // Google Test builds a new fixture object for each test, so the two conversions do not write
  // into the same folder.
  TempFolder temp_;
};

// In code page 1251 the KJV's few accented and Hebrew letters are replaced.
TEST_F(ImportKjv, ConvertsToAModuleOfAllBooksAndChapters) {
  ConvertOptions options;
  // Without this the converter would refuse the text because of those letters.
  options.module.lossy = true;
  auto result = ConvertSwordModule("kjv", temp_ / "kjv", options, nullptr);
  ASSERT_TRUE(result) << result.error;
  auto module = ReadModule(temp_ / "kjv");
  EXPECT_EQ(module.Value("BibleName"), "King James Version");
  EXPECT_EQ(module.Value("StrongNumbers"), "");
  ASSERT_EQ(module.books.size(), 66u);
  // The 1189 chapters and 31102 verses are the usual counts for the King James Version, so a lost
  // or doubled verse shows here at once.
  EXPECT_EQ(module.chapters, 1189);
  EXPECT_EQ(module.verses, 31102);
  // The converter's own tally must agree with what was counted in the files it wrote.
  EXPECT_EQ(result.value->totals.verses, 31102u);
  for (const auto& book : module.books) EXPECT_EQ(book.chapterQty, book.chapters) << book.fullName;
  EXPECT_EQ(module.books[0].fullName, "Genesis");
  EXPECT_EQ(module.books[0].shortName, "Gen");
  EXPECT_EQ(module.books[0].lines[0], "<h4>Genesis 1</h4>");
  EXPECT_EQ(VerseLine(module.books[0], 1, 1),
            "<p>1 In the beginning God created the heaven and the earth.");
  EXPECT_EQ(module.books[42].fullName, "John");
  EXPECT_EQ(VerseLine(module.books[42], 3, 16),
            "<p>16 For God so loved the world, that he gave his only begotten Son, that "
            "whosoever believeth in him should not perish, but have everlasting life.");
  // The psalm's title stands on its own heading line before verse 1.
  auto psalm = testing::ChapterLines(module.books[18], 3);
  // Elements 1 and 2 are read next, so a shorter chapter has to end the test here.
  ASSERT_GE(psalm.size(), 3u);
  EXPECT_EQ(psalm[1], "<h5>A Psalm of David, when he fled from Absalom his son.</h5>");
  EXPECT_TRUE(psalm[2].starts_with("<p>1 LORD, how are they increased")) << psalm[2];
}

TEST_F(ImportKjv, StrongNumbersFollowTheirWords) {
  ConvertOptions options;
  options.module.strong = true;
  options.module.chapterZero = true;
  options.module.lossy = true;
  // A name in the options takes the place of the module's own, "King James Version".
  options.name = "KJV with Strong";
  auto result = ConvertSwordModule(kModule, temp_ / "kjvs", options, nullptr);
  ASSERT_TRUE(result) << result.error;
  auto module = ReadModule(temp_ / "kjvs");
  EXPECT_EQ(module.Value("BibleName"), "KJV with Strong");
  EXPECT_EQ(module.Value("StrongNumbers"), "Y");
  EXPECT_EQ(module.Value("ChapterZero"), "Y");
  ASSERT_EQ(module.books.size(), 66u);
  // Genesis has 50 chapters, and chapter 0 counts as one more.
  EXPECT_EQ(module.books[0].chapterQty, 51);
  EXPECT_EQ(module.books[0].lines[0], "<h4>Genesis</h4>");
  // Chapter 1 is the second chapter of the file when chapter 0 comes first.
  EXPECT_EQ(VerseLine(module.books[0], 2, 1),
            "<p>1 In the beginning 7225 God 430 created 1254 the heaven 8064 and 853 the "
            "earth 776.");
  // Heading lines carry no numbers: the reader would show them. Psalm 3 is
  // the file's fourth chapter after chapter 0.
  auto psalm = testing::ChapterLines(module.books[18], 4);
  ASSERT_GE(psalm.size(), 3u);
  EXPECT_EQ(psalm[1], "<h5>A Psalm of David, when he fled from Absalom his son.</h5>");
  // The number stands between the word and its comma, so punctuation has to move behind the
  // number.
  EXPECT_TRUE(psalm[2].starts_with("<p>1 LORD 3068, how")) << psalm[2];
}

// The error must repeat the name that was asked for, and the output folder must not exist
// afterwards, so the module has to be found before anything is created.
TEST(ImportSword, UnknownModuleIsAnError) {
  TempFolder temp;
  auto result = ConvertSwordModule("NoSuchModule", temp / "out", {}, nullptr);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("NoSuchModule"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(temp / "out"));
}

}  // namespace
}  // namespace lct::importer
