/*
 * Checks how a book turns into marked lines, how lines turn into encoded bytes, and how the writer
 * puts both on disk with a catalogue. One sample book feeds the book and writer tests, so their
 * expected counts depend on its contents. A writer takes its books first and is finished last, and
 * only then are its files compared. The smaller text helpers and the progress line are tested on
 * plain strings.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/tools/ModuleFiles.h"
#include "tools/import/ModuleWriter.h"
#include "tools/import/PlainText.h"
#include "tools/import/TerminalProgress.h"

namespace lct::importer {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Two chapters with three verses in all, and a preface with a title and one text line. The second
// verse contains "<", and the last verse has no text; both are cases the tests below look for.
// Changing the sample changes their expected lines and totals.
Book SampleBook() {
  Book book;
  book.code = "GEN";
  book.fullName = "Бытие";
  book.shortName = "Быт";
  book.longName = "Первая книга";
  book.preface = {{LineKind::Title, {}, "Title"}, {LineKind::Text, {}, "Introduction."}};
  book.chapters = {
      {"1",
       {{LineKind::Heading, {}, "A heading"},
        {LineKind::Verse, "1", "First."},
        {LineKind::Verse, "2", "a < b"}}},
      {"2", {{LineKind::Text, {}, "Title line"}, {LineKind::Verse, "1", ""}}},
  };
  return book;
}

// With default options the introduction's text is left out, but its title moves under the first
// chapter marker. The "<" in a verse becomes U+2039 so that it cannot start a tag, and the counter
// reports that one change. A verse without text is written as "<p>1" with no space after it.
TEST(ImportBookFile, WritesChapterMarkersVersesAndHeadings) {
  std::size_t angles = 0;
  EXPECT_EQ(BookFileLines(SampleBook(), {}, "Module", &angles), (std::vector<std::string>{
                                                                    "<h4>Бытие 1</h4>",
                                                                    "<h3>Title</h3>",
                                                                    "<h5>A heading</h5>",
                                                                    "<p>1 First.",
                                                                    "<p>2 a \u2039 b",
                                                                    "<h4>Бытие 2</h4>",
                                                                    "<br>Title line",
                                                                    "<p>1",
                                                                }));
  EXPECT_EQ(angles, 1u);
}

// The preface gets a chapter of its own, whose marker has the book's name but no number. Its title
// is then not repeated under chapter 1, where the heading follows the marker directly.
TEST(ImportBookFile, ChapterZeroHoldsTheIntroduction) {
  ModuleOptions options;
  options.chapterZero = true;
  auto lines = BookFileLines(SampleBook(), options, "Module");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "<h4>Бытие</h4>");
  EXPECT_EQ(lines[1], "<h5>Module</h5>");
  EXPECT_EQ(lines[2], "<h3>Title</h3>");
  EXPECT_EQ(lines[3], "<br>Introduction.");
  EXPECT_EQ(lines[4], "<h4>Бытие 1</h4>");
  EXPECT_EQ(lines[5], "<h5>A heading</h5>");
}

// ReadModule counts a chapter or verse for a line that holds a marker anywhere, so a heading that
// kept "<h4>" in its text would shift every chapter after it.
TEST(ImportBookFile, NoLineButTheMarkersCarriesAMarker) {
  Book book = SampleBook();
  book.chapters[0].lines.push_back({LineKind::Heading, {}, "<h4> and <p> in a heading"});
  for (const std::string& line : BookFileLines(book, {}, "Module")) {
    bool marker = line.starts_with("<h4>");
    EXPECT_EQ(line.find("<h4>") != std::string::npos, marker) << line;
    EXPECT_EQ(line.find("<p>") != std::string::npos, line.starts_with("<p>")) << line;
  }
}

TEST(ImportCatalogue, BytesWithCrLfAndKeysInOrder) {
  TempFolder temp;
  auto encoder = TextEncoder::Create(1251);
  ASSERT_TRUE(encoder.has_value());
  ModuleOptions options;
  options.strong = true;
  options.chapterZero = true;
  ModuleWriter writer(temp.Path(), "Библия", options, *encoder);
  ASSERT_TRUE(writer.AddBook(SampleBook()));
  // A book with no chapters is no error: the result succeeds, but its value is false and no file
  // is made for it.
  Book empty;
  empty.fullName = "Empty";
  auto skipped = writer.AddBook(empty);
  ASSERT_TRUE(skipped);
  EXPECT_FALSE(*skipped.value);
  ASSERT_TRUE(writer.Finish("From a test"));

  EXPECT_EQ(ReadBytes(temp / "lectcat.ini"),
            "// From a test\r\n"
            "CodePage=1251\r\n"
            "BibleName=\xC1\xE8\xE1\xEB\xE8\xFF\r\n"
            "Bible=Y\r\n"
            "ChapterSign=<h4>\r\n"
            "VerseSign=<p>\r\n"
            "StrongNumbers=Y\r\n"
            "ChapterZero=Y\r\n"
            "\r\n"
            "PathName=01.htm\r\n"
            "FullName=\xC1\xFB\xF2\xE8\xE5\r\n"
            "ShortName=\xC1\xFB\xF2\r\n"
            "ChapterQty=3\r\n");
  std::string book = ReadBytes(temp / "01.htm");
  EXPECT_TRUE(book.starts_with("<h4>\xC1\xFB\xF2\xE8\xE5</h4>\r\n")) << book;
  EXPECT_TRUE(book.ends_with("<p>1\r\n"));
  EXPECT_FALSE(std::filesystem::exists(temp / "02.htm"));
  EXPECT_EQ(writer.Totals().books, 1u);
  // The totals count 2 chapters although the catalogue says ChapterQty=3, because the introduction
  // counts as a chapter only in the catalogue.
  EXPECT_EQ(writer.Totals().chapters, 2u);
  EXPECT_EQ(writer.Totals().verses, 3u);
}

// Options that are off leave their keys out of the catalogue altogether, and Finish without text
// writes no comment line. The introduction is not written either, so ChapterQty is 2 and the
// totals count one introduction left out.
TEST(ImportCatalogue, PlainModuleWithLfLineEnds) {
  TempFolder temp;
  auto encoder = TextEncoder::Create(1251);
  ASSERT_TRUE(encoder.has_value());
  ModuleOptions options;
  options.lf = true;
  ModuleWriter writer(temp.Path(), "Bible", options, *encoder);
  ASSERT_TRUE(writer.AddBook(SampleBook()));
  ASSERT_TRUE(writer.Finish());
  std::string catalogue = ReadBytes(temp / "lectcat.ini");
  EXPECT_TRUE(
      catalogue.starts_with("CodePage=1251\nBibleName=Bible\nBible=Y\nChapterSign=<h4>\nVerseSign=<p>\n\n"
                            "PathName=01.htm\n"))
      << catalogue;
  EXPECT_EQ(catalogue.find('\r'), std::string::npos);
  EXPECT_EQ(catalogue.find("Strong"), std::string::npos);
  EXPECT_NE(catalogue.find("ChapterQty=2\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(temp / "01.htm").find('\r'), std::string::npos);
  EXPECT_EQ(writer.Totals().introductionsLeftOut, 1u);
}

TEST(ImportEncodeLines, WrapsLongBookLinesAfterASpaceAndTruncatesCatalogueLines) {
  auto encoder = TextEncoder::Create(1251);
  ASSERT_TRUE(encoder.has_value());
  std::string verse = "<p>1 " + std::string(6, 'x');
  for (int i = 0; i < 3; ++i) verse += " " + std::string(6, 'y');
  // "<p>1 xxxxxx yyyyyy yyyyyy yyyyyy" cut at 16 bytes.
  std::string wrapped = EncodeLines({verse}, *encoder, false, 16, LongLines::Wrap);
  // The first line stops after 12 bytes, since the next word would bring it to 18; the second
  // takes 14. The space stays at the end of its line, so removing the line ends gives the verse
  // back unchanged.
  EXPECT_EQ(wrapped, "<p>1 xxxxxx \r\nyyyyyy yyyyyy \r\nyyyyyy\r\n");
  std::string joined = wrapped;
  std::erase(joined, '\r');
  std::erase(joined, '\n');
  EXPECT_EQ(joined, verse);
  // Without a space the cut falls at the limit: 20 letters give 8, 8 and 4. The line end is not
  // counted in the limit.
  EXPECT_EQ(EncodeLines({std::string(20, 'z')}, *encoder, true, 8, LongLines::Wrap),
            "zzzzzzzz\nzzzzzzzz\nzzzz\n");
  // A catalogue value has to fit on one line, as the rest would have no key. The nine bytes of
  // "FullName=" leave three of the 12 for the name.
  EXPECT_EQ(
      EncodeLines({"FullName=" + std::string(20, 'n')}, *encoder, true, 12, LongLines::Truncate),
      "FullName=nnn\n");
}

// The index starts at 0 and the number at 1, padded to two digits; index 99 simply grows to three.
TEST(ImportBookFileName, NumbersFromOne) {
  EXPECT_EQ(BookFileName(0), "01.htm");
  EXPECT_EQ(BookFileName(65), "66.htm");
  EXPECT_EQ(BookFileName(99), "100.htm");
}

struct StrongCase {
  const char* in;
  const char* out;
};

// Test names show the case, not its bytes.
void PrintTo(const StrongCase& c, std::ostream* os) {
  *os << c.in;
}

class ImportStrongTokens : public ::testing::TestWithParam<StrongCase> {};

TEST_P(ImportStrongTokens, BecomeNumbers) {
  EXPECT_EQ(StrongTokensToNumbers(GetParam().in), GetParam().out);
}

// The letter, leading zeros and a suffix are dropped, so "<H0430>" gives 430 and "<H1234a>" gives
// 1234. A token with no digit right after its letter, or with no closing bracket, stays as text.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportStrongTokens,
    ::testing::Values(StrongCase{"In the beginning <H7225> God <H0430> created <H1254>",
                                 "In the beginning 7225 God 430 created 1254"},
                      StrongCase{"earth <H0776>.", "earth 776."},
                      StrongCase{"loved <G0025> <G5207>", "loved 25 5207"},
                      StrongCase{"suffix <H1234a> x", "suffix 1234 x"},
                      StrongCase{"a < b > c <H> <Hx1> <G12", "a < b > c <H> <Hx1> <G12"}));

TEST(ImportPlainText, StrongNumberOf) {
  EXPECT_EQ(StrongNumberOf("strong:H07225"), "7225");
  EXPECT_EQ(StrongNumberOf("G25a"), "25");
  // One zero is kept, because an empty result means that there is no number.
  EXPECT_EQ(StrongNumberOf("H0"), "0");
  EXPECT_EQ(StrongNumberOf("x"), "");
}

// White space collapses across calls too: the space that ends the first piece and the one that
// starts the second become one.
TEST(ImportPlainText, CollapsesWhiteSpace) {
  std::string line;
  AppendCollapsed(line, "  one\t\n two  ");
  AppendCollapsed(line, " three");
  TrimSpaces(line);
  EXPECT_EQ(line, "one two three");
}

// The bar has 30 cells, so 2 of 4 fills 15. A count past the total, 5 of 4, is held at 100%, and
// the percentage is padded to three places so that the bar does not move.
TEST(ImportProgress, DrawsPercentBarAndLabel) {
  EXPECT_EQ(TerminalProgress::Line(0, 4, "Genesis 1"),
            "  0% [------------------------------] Genesis 1");
  EXPECT_EQ(TerminalProgress::Line(2, 4, "x"), " 50% [###############---------------] x");
  EXPECT_EQ(TerminalProgress::Line(5, 4, ""), "100% [##############################] ");
  // A long label is cut without splitting a UTF-8 character.
  std::string line = TerminalProgress::Line(1, 1, std::string(31, 'a') + "\xD0\x91zz");
  EXPECT_EQ(line.substr(line.find("] ") + 2), std::string(31, 'a'));
}

}  // namespace
}  // namespace lct::importer
