// lectaria-cli's verses by reference, book names in place of indexes, and
// the search's verse text, colours, count and notes, on a small module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliFixture.h"

namespace cli_test {
namespace {

// Runs the verses, read, chapters and search commands on a module of four small books and compares
// exit status, standard output and standard error with fixed texts. SetUp writes the module before
// each test, and the Verses and Search helpers put the command and the module's path before the
// arguments. Two tables hold the references that succeed and those that fail; the other tests
// spell out their runs. The expected outputs follow from the wording of the constants here:
// "delight" is in Genesis to give a hit inside a word, and 7225 and 776 are there to be left out
// as Strong's numbers.
constexpr const char* kGenesis =
    "<h4>Chapter 1</h4>\r\n<p>1 In the beginning 7225 God created light.\r\n<p>2 And the delight "
    "776 was "
    "good.\r\n<h4>Chapter 2</h4>\r\n<p>1 Thus the heavens\r\nwere finished.\r\n<p>2 And on the "
    "seventh day.\r\n";
// Both verses of chapter 1 hold "the beginning", so this book alone gives two of the four hits
// that the count of "beginning" expects.
constexpr const char* kJohn =
    "<h4>Chapter 1</h4>\r\n<p>1 In the beginning was the Word.\r\n<p>2 The same was in the "
    "beginning.\r\n"
    "<h4>Chapter 2</h4>\r\n<p>1 And the third day.\r\n";
constexpr const char* kFirstJohn =
    "<h4>Chapter 1</h4>\r\n<p>1 That which was from the beginning.\r\n";

// A command-line fixture whose module has books with several short names, a name starting with a
// digit and a Cyrillic name.
class VersesTest : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    // The order of the entries gives the indexes the tests use: Genesis 0, John 1, 1 John 2, Бытие
    // 3. StrongNumbers = Y is what lets verses drop the numbers from the text, and a ShortName
    // line holds several names parted by spaces.
    WriteFile(
        "Bible/lectcat.ini",
        Ansi(
            u"BibleName = Test Bible\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n"
            u"StrongNumbers = Y\r\n"
            u"PathName = 01.htm\r\nFullName = Genesis\r\nShortName = Gen Ge Gn\r\nChapterQty = "
            u"2\r\n"
            u"PathName = 02.htm\r\nFullName = John\r\nShortName = Jn Joh\r\nChapterQty = 2\r\n"
            u"PathName = 03.htm\r\nFullName = 1 John\r\nShortName = 1Jn\r\nChapterQty = 1\r\n"
            u"PathName = 04.htm\r\nFullName = Бытие\r\nShortName = Быт. Бт\r\nChapterQty = 1\r\n"));
    WriteFile("Bible/01.htm", kGenesis);
    WriteFile("Bible/02.htm", kJohn);
    WriteFile("Bible/03.htm", kFirstJohn);
    WriteFile("Bible/04.htm",
              Ansi(u"<h4>Глава 1</h4>\r\n<p>1 В начале сотворил Бог небо и землю.\r\n"));
  }
  // Passes the references to one run, in the order given.
  CliRun Verses(const std::vector<std::string>& references) const {
    std::vector<std::string> args = {"verses", Lib("Bible")};
    args.insert(args.end(), references.begin(), references.end());
    return Run(args);
  }
  // Takes its arguments by value because it inserts into them: {"--count", "light"} becomes
  // search, the module's path, --count, light.
  CliRun Search(std::vector<std::string> args) const {
    args.insert(args.begin(), "search");
    args.insert(args.begin() + 1, Lib("Bible"));
    return Run(args);
  }
};

// A reference and the whole standard output it must give.
struct VersesCase {
  const char* reference;
  const char* out;
};

// The output names a book by its FullName whatever form was typed. "Jo" is no listed name, only
// the start of John and Joh, and "Быт" finds the short name written with a dot. "Gen 1:2-2:1"
// crosses a chapter: Genesis 1 ends at verse 2, so it gives two lines.
const VersesCase kVersesCases[] = {
    {"Gen 1:2", "Genesis 1:2\tAnd the delight was good.\n"},
    {"Genesis 1:1-2",
     "Genesis 1:1\tIn the beginning God created light.\nGenesis 1:2\tAnd the delight was good.\n"},
    // A verse's lines are joined as the view joins them, without a space.
    {"Gen 2",
     "Genesis 2:1\tThus the heavenswere finished.\nGenesis 2:2\tAnd on the seventh day.\n"},
    {"Gen 1:2-2:1",
     "Genesis 1:2\tAnd the delight was good.\nGenesis 2:1\tThus the heavenswere finished.\n"},
    {"gn 2:2", "Genesis 2:2\tAnd on the seventh day.\n"},
    {"John 1:1", "John 1:1\tIn the beginning was the Word.\n"},
    {"Jo 2:1", "John 2:1\tAnd the third day.\n"},
    {"1 John 1:1", "1 John 1:1\tThat which was from the beginning.\n"},
    {"1Jn 1:1", "1 John 1:1\tThat which was from the beginning.\n"},
    {"Бытие 1:1", "Бытие 1:1\tВ начале сотворил Бог небо и землю.\n"},
    {"Быт 1:1", "Бытие 1:1\tВ начале сотворил Бог небо и землю.\n"},
    {"бт 1:1", "Бытие 1:1\tВ начале сотворил Бог небо и землю.\n"},
};

TEST_F(VersesTest, EveryFormOfReference) {
  for (const VersesCase& c : kVersesCases) {
    SCOPED_TRACE(c.reference);
    const CliRun run = Verses({c.reference});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// Output follows the order of the references, with nothing between their lines.
TEST_F(VersesTest, SeveralReferencesAndStrongNumbersKept) {
  const CliRun run = Verses({"Gen 1:1", "John 2:1"});
  EXPECT_EQ(run.out,
            "Genesis 1:1\tIn the beginning God created light.\nJohn 2:1\tAnd the third day.\n");
  // The option stands before the module's path, which Verses cannot do, so the run is spelled out
  // here.
  const CliRun strong = Run({"verses", "--strong", Lib("Bible"), "Gen 1:2"});
  EXPECT_EQ(strong.out, "Genesis 1:2\tAnd the delight 776 was good.\n");
}

// A reference that must fail, with the exit status and the beginning of the message on standard
// error.
struct FailCase {
  const char* reference;
  int status;
  const char* err;
};

// Status 1 is for a well-formed reference to something the module lacks, status 2 for text that is
// not taken as a reference, such as a verse range running backwards or a book without a chapter.
// "Gen 1:1-9" fails as a whole: verses 1 and 2 exist but are not printed.
const FailCase kFailCases[] = {
    {"Exodus 1:1", 1, "lectaria-cli: REFERENCE Exodus 1:1: no such book; the nearest are "},
    {"Gen 3:1", 1, "lectaria-cli: REFERENCE Gen 3:1: Genesis has chapters 1 to 2\n"},
    {"Gen 1:9", 1, "lectaria-cli: REFERENCE Gen 1:9: Genesis 1 has verses 1 to 2\n"},
    {"Gen 1:1-9", 1, "lectaria-cli: REFERENCE Gen 1:1-9: Genesis 1 has verses 1 to 2\n"},
    {"Gen 1:2-1", 2, "lectaria-cli: REFERENCE Gen 1:2-1: not a reference"},
    {"Genesis", 2, "lectaria-cli: REFERENCE Genesis: not a reference"},
};

TEST_F(VersesTest, WhatTheModuleLacksIsNamed) {
  for (const FailCase& c : kFailCases) {
    SCOPED_TRACE(c.reference);
    const CliRun run = Verses({c.reference});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 matches only at the start, so what follows, such as the list of
    // nearest books, may vary.
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
  }
}

TEST_F(VersesTest, BookNamesWhereAnIndexWasWanted) {
  EXPECT_EQ(Run({"read", Lib("Bible"), "Gen", "2"}).out, Run({"read", Lib("Bible"), "0", "2"}).out);
  EXPECT_EQ(Run({"chapters", Lib("Bible"), "john"}).out, "1\n2\n");
  EXPECT_EQ(Search({"--range", "John-1Jn", "beginning"}).out,
            Search({"--range", "1-2", "beginning"}).out);
  // The comparison above would also hold if both runs printed nothing, so the hits themselves are
  // checked too.
  EXPECT_EQ(Search({"--range", "John-1Jn", "beginning"}).out, "John 1:1\nJohn 1:2\n1 John 1:1\n");
  const CliRun unknown = Run({"chapters", Lib("Bible"), "first"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err.rfind("lectaria-cli: BOOK first: no such book; the nearest are ", 0), 0u)
      << unknown.err;
  // Gen is found and Exodus is not, so the message must name the end of the range at fault, LAST.
  const CliRun range = Search({"--range", "Gen-Exodus", "light"});
  EXPECT_EQ(range.status, 1);
  EXPECT_EQ(range.err.rfind("lectaria-cli: RANGE Gen-Exodus: LAST Exodus: no such book", 0), 0u)
      << range.err;
}

TEST_F(VersesTest, SearchWithoutTheNewOptionsPrintsAsBefore) {
  const CliRun run = Search({"light"});
  EXPECT_EQ(run.status, 0);
  // Genesis 1:2 is found through "delight": without --whole-words a word matches inside a longer
  // one.
  EXPECT_EQ(run.out, "Genesis 1:1\nGenesis 1:2\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(VersesTest, SearchTextColourAndCount) {
  EXPECT_EQ(
      Search({"--text", "light"}).out,
      "Genesis 1:1\tIn the beginning God created light.\nGenesis 1:2\tAnd the delight was good.\n");
  // The terminal codes around a match: bold red and erase to the end of the line before it, reset
  // and erase after it.
  const std::string marked = "\x1b[01;31m\x1b[Klight\x1b[m\x1b[K";
  EXPECT_EQ(Search({"--text", "--color=always", "light"}).out,
            "Genesis 1:1\tIn the beginning God created " + marked + ".\nGenesis 1:2\tAnd the de" +
                marked + " was good.\n");
  // Standard output is a pipe here: auto and never colour nothing.
  EXPECT_EQ(Search({"--text", "--color=auto", "light"}).out, Search({"--text", "light"}).out);
  EXPECT_EQ(Search({"--text", "--color", "light"}).out, Search({"--text", "light"}).out);
  EXPECT_EQ(Search({"--text", "--color=never", "light"}).out, Search({"--text", "light"}).out);
  // In exact mode the phrase is marked as one piece, its space included.
  EXPECT_EQ(Search({"--text", "--mode", "exact", "--color=always", "the beginning"}).out,
            "Genesis 1:1\tIn \x1b[01;31m\x1b[Kthe beginning\x1b[m\x1b[K God created light.\n"
            "John 1:1\tIn \x1b[01;31m\x1b[Kthe beginning\x1b[m\x1b[K was the Word.\n"
            "John 1:2\tThe same was in \x1b[01;31m\x1b[Kthe beginning\x1b[m\x1b[K.\n"
            "1 John 1:1\tThat which was from \x1b[01;31m\x1b[Kthe beginning\x1b[m\x1b[K.\n");
  // The four are Genesis 1:1, John 1:1, John 1:2 and 1 John 1:1.
  EXPECT_EQ(Search({"--count", "beginning"}).out, "4\n");
  EXPECT_EQ(Search({"--count", "nothing-like-it"}).out, "0\n");
}

TEST_F(VersesTest, NotesOnStandardErrorAndStatusZero) {
  const CliRun none = Search({"nothing-like-it"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "lectaria-cli: note: no results for TEXT nothing-like-it\n");
  // The empty exact phrase matches, so there is no second note about missing results.
  const CliRun empty = Search({"--mode", "exact", ""});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.err,
            "lectaria-cli: note: TEXT is empty: the exact phrase is found in every line\n");
  // TEXT is echoed as typed: its two spaces follow the one after the word TEXT, hence three before
  // the line end.
  const CliRun spaces = Search({"  "});
  EXPECT_EQ(spaces.err,
            "lectaria-cli: note: TEXT has no words: all words and any word find nothing\n"
            "lectaria-cli: note: no results for TEXT   \n");
  // An inverted range of books is only noted, with status 0, while an unknown book in a range
  // gives status 1.
  const CliRun inverted = Search({"--range", "1-0", "beginning"});
  EXPECT_EQ(inverted.status, 0);
  EXPECT_EQ(inverted.out, "");
  EXPECT_EQ(inverted.err,
            "lectaria-cli: note: RANGE 1-0 is inverted: no book is searched\n"
            "lectaria-cli: note: no results for TEXT beginning\n");
  const CliRun help = Run({"search", "--help"});
  EXPECT_NE(help.out.find("Exit status 0 also when nothing is found"), std::string::npos);
}

}  // namespace
}  // namespace cli_test
