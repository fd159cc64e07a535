/*
 * Parses short USFM texts from memory and compares the book that results: its names, its preface
 * and the lines of its chapters. Each line has a kind, a label and a text, which the Show helpers
 * turn into one string so that a whole chapter can be compared at once. One sample book covers the
 * common markers together, a table tries the markers inside a verse one by one, and the remaining
 * tests cover where one line ends and the next begins.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/import/UsfmParser.h"

namespace lct::importer {
namespace {

// One line of a parsed book as "kind|label|text", for compact expectations.
std::string Show(const TextLine& line) {
  // X stands for every kind that has no letter of its own, so two such kinds would look the same
  // in a failed comparison.
  const char* kind = line.kind == LineKind::Title     ? "T"
                     : line.kind == LineKind::Heading ? "H"
                     : line.kind == LineKind::Verse   ? "V"
                                                      : "X";
  return std::string(kind) + "|" + line.label + "|" + line.text;
}

// Calls the overload above for each line and keeps their order, so a comparison also checks which
// line comes first.
std::vector<std::string> Show(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& line : lines) out.push_back(Show(line));
  return out;
}

// The sample for the next two tests. It starts with a byte order mark, breaks verse 1 across two
// lines of the file and puts a footnote and a cross reference in the middle of sentences.
constexpr const char* kBook =
    "\xEF\xBB\xBF\\id TST Test book, made for tests\n"
    "\\ide UTF-8\n"
    "\\h Testing\n"
    "\\toc1 The Book of Testing\n"
    "\\toc2 Testing\n"
    "\\toc3 Tst\n"
    "\\mt2 The First Book\n"
    "\\mt1 Testing\n"
    "\\c 1\n"
    "\\s1 The beginning\n"
    "\\r (Other 1:1)\n"
    "\\p \\v 1 In the \\add first\\add* days\\f + \\fr 1.1 \\ft a note \\f*, it was\n"
    "good.\n"
    "\\v 2 The \\wj words \\+add of\\+add* him\\wj* and\\x - \\xo 1.2 \\xt Other 2:3\\x* more.\n"
    "\\q1 \\v 3 A line\n"
    "\\q2 runs on.\n"
    "\\c 2\n"
    "\\d A song of tests.\n"
    "\\p\n"
    "\\v 1 One \\va 2\\va* two\n"
    "\\v 2-3 Joined verses.\n";

// The code must be read although the byte order mark stands before \id. Both title lines go to the
// preface in file order, while the running header and the \toc names do not.
TEST(ImportUsfm, ReadsChaptersVersesHeadingsAndTitles) {
  UsfmBook parsed = ParseUsfm(kBook);
  const Book& book = parsed.book;
  EXPECT_EQ(book.code, "TST");
  EXPECT_EQ(Show(book.preface), (std::vector<std::string>{"T||The First Book", "T||Testing"}));
  // The chapters are read by index below, so the test must stop here if their number is wrong.
  ASSERT_EQ(book.chapters.size(), 2u);
  EXPECT_EQ(book.chapters[0].number, "1");
  // The \r reference leaves no line. Notes vanish without a gap, so the comma follows "days"
  // directly, and the line break before "good." and the one between \q1 and \q2 each become a
  // single space.
  EXPECT_EQ(Show(book.chapters[0].lines), (std::vector<std::string>{
                                              "H||The beginning",
                                              "V|1|In the first days, it was good.",
                                              "V|2|The words of him and more.",
                                              "V|3|A line runs on.",
                                          }));
  EXPECT_EQ(book.chapters[1].number, "2");
  // The alternative number in the middle of verse 1 ends that verse's line: "One" stays with the
  // verse, and "(2) two" becomes a line without a label. Joined verses keep their range "2-3" as
  // the label of one line.
  EXPECT_EQ(Show(book.chapters[1].lines), (std::vector<std::string>{
                                              "X||A song of tests.",
                                              "V|1|One",
                                              "X||(2) two",
                                              "V|2-3|Joined verses.",
                                          }));
  // The parser must know all markers of the sample, also the nested \+add and those whose text it
  // leaves out.
  EXPECT_TRUE(parsed.unknownMarkers.empty());
}

TEST(ImportUsfm, KeepsTheBooksOwnNames) {
  UsfmBook parsed = ParseUsfm(kBook);
  EXPECT_EQ(parsed.names.h, "Testing");
  EXPECT_EQ(parsed.names.toc1, "The Book of Testing");
  EXPECT_EQ(parsed.names.toc2, "Testing");
  EXPECT_EQ(parsed.names.toc3, "Tst");
  // The title comes from \mt1, although \mt2 stands before it in the file.
  EXPECT_EQ(parsed.names.title, "Testing");
}

struct VerseCase {
  const char* name;
  const char* usfm;  // the text after "\c 1\n\p "
  const char* text;  // the text of verse 1
};

// Test names show the case, not its bytes.
void PrintTo(const VerseCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row is parsed as a book of its own, so one marker cannot affect the next case.
class ImportUsfmVerse : public ::testing::TestWithParam<VerseCase> {};

TEST_P(ImportUsfmVerse, Reads) {
  // Every case is put into the same frame, a book with one chapter and one paragraph, so a row
  // needs to hold only the verse itself.
  std::string usfm = std::string("\\id TST\n\\c 1\n\\p ") + GetParam().usfm;
  UsfmBook parsed = ParseUsfm(usfm);
  ASSERT_EQ(parsed.book.chapters.size(), 1u);
  ASSERT_FALSE(parsed.book.chapters[0].lines.empty());
  // The last line is checked and not the first. The row with the unclosed note runs on to verse 2,
  // and the text it expects, "c", is that of verse 2: the note swallows the rest of verse 1 but
  // stops at the next \v.
  const TextLine& line = parsed.book.chapters[0].lines.back();
  EXPECT_EQ(line.kind, LineKind::Verse);
  EXPECT_EQ(line.text, GetParam().text);
}

// Together the rows show the rules for spacing. Tabs, line ends and runs of spaces shrink to one
// space and disappear at the end, a dropped note or milestone leaves no double space, and a new
// table cell puts a space between "a" and "b" where the file has none. Of a word with attributes
// only the part before the bar stays.
INSTANTIATE_TEST_SUITE_P(
    Markers, ImportUsfmVerse,
    ::testing::Values(
        VerseCase{"footnote_left_out", "\\v 1 Eve\\f + \\fr 3.20 \\ft Life. \\f*, mother.\n",
                  "Eve, mother."},
        VerseCase{"endnote_left_out", "\\v 1 a\\fe + \\ft end\\fe* b\n", "a b"},
        VerseCase{"cross_reference_left_out", "\\v 1 a\\x + \\xo 1.1 \\xt B 2:3\\x* b\n", "a b"},
        VerseCase{"nested_character_styles", "\\v 1 \\wj say \\+nd Lord\\+nd*\\wj*.\n",
                  "say Lord."},
        VerseCase{"word_attributes_dropped", "\\v 1 \\w gracious|lemma=\"grace\"\\w* one\n",
                  "gracious one"},
        VerseCase{"unclosed_note_ends_at_verse", "\\v 1 a\\f + b \\v 2 c\n", "c"},
        VerseCase{"crlf_line_ends", "\\v 1 one\r\ntwo\r\n", "one two"},
        VerseCase{"tabs_and_runs_of_spaces", "\\v 1 one \t  two   \n", "one two"},
        VerseCase{"published_verse_number_left_out", "\\v 1 \\vp 1a\\vp* text\n", "text"},
        VerseCase{"milestone_dropped", "\\v 1 a \\qt-s |who=\"X\"\\*b\\qt-e\\* c\n", "a b c"},
        VerseCase{"table_cells_spaced", "\\v 1 \\tr \\tc1 a\\tc2 b\n", "a b"}),
    [](const auto& p) { return std::string(p.param.name); });

// The one option turns the numbers on. H07225 loses its letter and its leading zero and becomes
// 7225, and the list "H1254,H853" becomes two numbers in the same order behind the word.
TEST(ImportUsfm, StrongAttributesBecomeNumbersWhenAsked) {
  const char* usfm =
      "\\id GEN\n\\c 1\n\\p \\v 1 \\w In the beginning|strong=\"H07225\"\\w* "
      "\\w God|strong=\"H430\"\\w* \\w created|strong=\"H1254,H853\"\\w* it.\n";
  EXPECT_EQ(ParseUsfm(usfm, {true}).book.chapters[0].lines[0].text,
            "In the beginning 7225 God 430 created 1254 853 it.");
  EXPECT_EQ(ParseUsfm(usfm, {false}).book.chapters[0].lines[0].text,
            "In the beginning God created it.");
}

// A line opened by \va is broken by the \q inside it, unlike an ordinary verse, whose poetry lines
// are joined. The 91 beside \v 24 leaves no trace.
TEST(ImportUsfm, AlternativeVerseNumbers) {
  // Beside a \v the alternative number is left out; alone it shows in a line
  // of its own that belongs to the verse before it.
  const char* usfm =
      "\\id DAN\n\\c 3\n\\p \\v 23 Fell down.\n\\va 24\\va* [And walked\n\\q in the fire.]\n"
      "\\va 25\\va* Then\\f + \\ft note\\f* prayed.\n\\p \\v 24 \\va 91\\va* The king.\n";
  EXPECT_EQ(Show(ParseUsfm(usfm).book.chapters[0].lines),
            (std::vector<std::string>{"V|23|Fell down.", "X||(24) [And walked", "X||in the fire.]",
                                      "X||(25) Then prayed.", "V|24|The king."}));
}

// A heading closes the verse before it and ends with its own line in the file, so the verse after
// it does not run into it, even when no paragraph marker stands between them, as with \ms and \v
// 3. Notes are left out of headings too.
TEST(ImportUsfm, HeadingEndsAtItsLineAndBetweenVerses) {
  const char* usfm =
      "\\id TST\n\\c 1\n\\p \\v 1 First.\n\\s Between \\f + \\ft note\\f* verses\n"
      "\\p \\v 2 Second.\n\\ms Major\n\\v 3 Third.\n";
  EXPECT_EQ(Show(ParseUsfm(usfm).book.chapters[0].lines),
            (std::vector<std::string>{"V|1|First.", "H||Between verses", "V|2|Second.", "H||Major",
                                      "V|3|Third."}));
}

// There is no verse yet that could take this text, so it gets a line with an empty label instead
// of being lost or added to verse 1.
TEST(ImportUsfm, TextBeforeTheFirstVerseIsALineOfItsOwn) {
  const char* usfm = "\\id PSA\n\\c 3\n\\m A psalm of David.\n\\p \\v 1 Lord.\n";
  EXPECT_EQ(Show(ParseUsfm(usfm).book.chapters[0].lines),
            (std::vector<std::string>{"X||A psalm of David.", "V|1|Lord."}));
}

// Each \ip begins a new line, while a plain line break inside one is only a space. All of it
// stands before \c 1 and must not show up in the first chapter.
TEST(ImportUsfm, IntroductionGoesToThePreface) {
  const char* usfm =
      "\\id TST\n\\imt Intro title\n\\is Section\n\\ip An introduction\nover lines.\n"
      "\\ip Second paragraph.\n\\c 1\n\\p \\v 1 Text.\n";
  EXPECT_EQ(Show(ParseUsfm(usfm).book.preface),
            (std::vector<std::string>{"T||Intro title", "H||Section",
                                      "X||An introduction over lines.", "X||Second paragraph."}));
}

// If the empty verse were dropped, verse 2 would become the first line of the chapter, and whoever
// finds verses by counting lines would be one off.
TEST(ImportUsfm, EmptyVerseStaysSoThatNumbersHold) {
  const char* usfm = "\\id TST\n\\c 1\n\\p \\v 1\n\\v 2 Two.\n";
  EXPECT_EQ(Show(ParseUsfm(usfm).book.chapters[0].lines),
            (std::vector<std::string>{"V|1|", "V|2|Two."}));
}

// An unknown marker is removed but the words after it stay, so no text is lost. It is counted
// under its name without the backslash, once for each time it occurs.
TEST(ImportUsfm, CountsUnknownMarkers) {
  UsfmBook parsed = ParseUsfm("\\id TST\n\\c 1\n\\p \\v 1 a \\zz b \\zz c\n");
  EXPECT_EQ(parsed.book.chapters[0].lines[0].text, "a b c");
  // The entry must exist before the next line, since at() throws for a missing key.
  ASSERT_EQ(parsed.unknownMarkers.count("zz"), 1u);
  EXPECT_EQ(parsed.unknownMarkers.at("zz"), 2u);
}

// Text outside a chapter, as in a glossary, makes no chapter but is no error either. The folder
// conversion skips such a book with a warning.
TEST(ImportUsfm, FileWithoutChapters) {
  UsfmBook parsed = ParseUsfm("\\id GLO\n\\p A glossary.\n");
  EXPECT_EQ(parsed.book.code, "GLO");
  EXPECT_TRUE(parsed.book.chapters.empty());
}

}  // namespace
}  // namespace lct::importer
