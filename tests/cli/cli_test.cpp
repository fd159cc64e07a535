// lectaria-cli on small modules written here, as scripts and module makers
// use it: what each command prints, and how it fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CliFixture.h"
#include "platform/core/CodePage.h"
#include "tests/support/GroupHeaders.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace cli_test {
namespace {

// Plain ASCII, so it can be written without Ansi: its bytes read the same in both code pages used
// here. The html line stands before the first chapter sign, and the read test shows that it never
// gets into the view.
constexpr const char* kGenesis =
    "<html>\r\n<h4>Chapter 1</h4>\r\n<p>1 In the start.\r\n<p>2 Then light.\r\n<h4>Chapter 2</h4>\r\n<p>1 The "
    "garden.\r\n";
// Its verse counts mirror those of kGenesis (1 then 2, not 2 then 1) and no verse text is shared,
// so a view taken from the wrong book or chapter cannot pass.
constexpr const char* kExodus =
    "<h4>Chapter 1</h4>\r\n<p>1 The names.\r\n<h4>Chapter 2</h4>\r\n<p>1 A child.\r\n<p>2 A basket.\r\n";

// The modules are not written in SetUp, because some tests need a library folder that is empty or
// holds only a module of their own.
class CliTest : public CliFixture {
 protected:
  // A Bible translation with a Cyrillic name, another book and a
  // commentary, as in the shell's own tests.
  void WriteThreeModules() const {
    // Ansi stores the Cyrillic names in code page 1251, and the tests expect them back as UTF-8.
    // Each PathName line opens the next book, so 01.htm, 02.htm and 03.htm become books 0, 1 and
    // 2.
    WriteFile("Bible/lectcat.ini", Ansi(u"BibleName = Библия\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n"
                                        u"PathName = 01.htm\r\nFullName = Бытие\r\nShortName = Быт\r\nChapterQty = 2\r\n"
                                        u"PathName = 02.htm\r\nFullName = Exodus\r\nShortName = Ex\r\nChapterQty = 2\r\n"
                                        u"PathName = 03.htm\r\nFullName = Short\r\nShortName = Sh\r\nChapterQty = 2\r\n"));
    WriteFile("Bible/01.htm", kGenesis);
    WriteFile("Bible/02.htm", kExodus);
    // Says two chapters and holds one: the second shows nothing.
    WriteFile("Bible/03.htm", "<h4>Chapter 1</h4>\r\n<p>1 Only.\r\n");
    // Bible = N lists this module under the second header. Notes below says Bible = Y and is still
    // listed as a commentary, so its place under Commentaries outweighs the flag.
    WriteFile("Book/lectcat.ini", "BibleName = Other Book\r\nBible = N\r\n");
    WriteFile("Commentaries/Notes/lectcat.ini", "BibleName = Notes\r\nBible = Y\r\n");
  }

};

using lct::test::utf8::kBibleHeader;
using lct::test::utf8::kCommentaryHeader;
using lct::test::utf8::kOtherHeader;

// Headers and modules share one numbering, so three modules take rows 1, 3 and 5 while the count
// is 3. A header row keeps its last TAB with an empty path, which gives every numbered row three
// fields for a script to split.
TEST_F(CliTest, SourcesListsTheSourceListAndTheCount) {
  WriteThreeModules();
  const CliRun run = Run({"sources", Lib()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "0\t" + kBibleHeader + "\t\n" + "1\tБиблия\t" + Lib("Bible") + "\n" + "2\t" + kOtherHeader +
                         "\t\n" + "3\tOther Book\t" + Lib("Book") + "\n" + "4\t" + kCommentaryHeader + "\t\n" +
                         "5\tNotes\t" + Lib("Commentaries/Notes") + "\n" + "count\t3\n");
}

// SetUp has created the folder, so this is an empty library and no error: all three headers still
// print, as rows 0 to 2.
TEST_F(CliTest, SourcesOfAFolderWithoutModulesIsTheHeadersAndZero) {
  const CliRun run = Run({"sources", Lib()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0\t" + kBibleHeader + "\t\n1\t" + kOtherHeader + "\t\n2\t" + kCommentaryHeader +
                         "\t\ncount\t0\n");
}

// The last field joins PathName and ChapterQty with a semicolon. Short shows 2 although its file
// holds one chapter, so the number comes from the catalogue.
TEST_F(CliTest, BooksListsIndexNameAndItemData) {
  WriteThreeModules();
  const CliRun run = Run({"books", Lib("Bible")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0\tБытие\t01.htm;2\n1\tExodus\t02.htm;2\n2\tShort\t03.htm;2\n");
}

// The scan would not list a module without a name or a kind; the command
// still loads it.
TEST_F(CliTest, BooksLoadsAModuleTheScanWouldNotList) {
  WriteFile("Plain/lectcat.ini", "ChapterSign = <h4>\r\nPathName = a.htm\r\nFullName = Alpha\r\nShortName = A\r\n"
                                 "ChapterQty = 3\r\n");
  const CliRun run = Run({"books", Lib("Plain")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0\tAlpha\ta.htm;3\n");
}

// The book argument is the index that books prints, counted from 0, so 1 is Exodus. Chapters count
// from 1.
TEST_F(CliTest, ChaptersListsTheChapterNumbersOfABook) {
  WriteThreeModules();
  const CliRun run = Run({"chapters", Lib("Bible"), "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1\n2\n");
}

TEST_F(CliTest, ReadPrintsTheViewWithItsLineEnds) {
  WriteThreeModules();
  struct Case {
    const char* book;
    const char* chapter;
    std::string out;
  };
  // Each verse sign turns into a blank line and an indent of two spaces. Line ends inside the view
  // stay CR LF, while the output closes with a bare LF; an empty view prints not even that.
  const Case cases[] = {
      {"0", "1", "\r\nChapter 1\r\n\r\n  1 In the start.\r\n\r\n  2 Then light.\n"},
      {"1", "2", "\r\nChapter 2\r\n\r\n  1 A child.\r\n\r\n  2 A basket.\n"},
      {"2", "2", ""},  // the book file lacks the chapter: an empty view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.book << " " << c.chapter);
    const CliRun run = Run({"read", Lib("Bible"), c.book, c.chapter});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

// These calls are well formed but name something that does not exist, hence status 1 and not the 2
// of a usage error. Standard output must stay empty so that a script cannot take a partial answer
// for a result.
TEST_F(CliTest, WhatIsNotThereIsAnErrorWithStatusOne) {
  WriteThreeModules();
  // The folder exists but has no lectcat.ini, which keeps this error apart from "no such folder".
  WriteFile("Empty/readme.txt", "no catalogue here");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Book 3 is the first index past 0 to 2. Chapter 01 is refused although chapter 1 exists, so the
  // number must be spelled as chapters prints it.
  const Case cases[] = {
      {{"sources", Lib("missing")}, "ROOT " + Lib("missing") + ": no such folder"},
      {{"sources", Lib("Bible/01.htm")}, "not a folder"},
      {{"books", Lib("missing")}, "MODULE_DIR " + Lib("missing") + ": no such folder"},
      {{"books", Lib("Empty")}, "no readable catalogue"},
      {{"chapters", Lib("Bible"), "3"}, "BOOK 3: no such book"},
      {{"chapters", Lib("Empty"), "0"}, "no readable catalogue"},
      {{"read", Lib("Bible"), "0", "01"}, "CHAPTER 01: no such chapter"},
      {{"read", Lib("Bible"), "0", "3"}, "CHAPTER 3: no such chapter"},
      {{"read", Lib("Bible"), "7", "1"}, "BOOK 7: no such book"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("lectaria-cli: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST_F(CliTest, BadArgumentsAreRefusedWithStatusTwo) {
  WriteThreeModules();
  // The folders named here exist, so only the form of the call can be at fault. -1 can be no index
  // and gives 2, whereas a well-formed but missing book 3 gives 1 in the test above.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"search-everything", Lib()},
      {"sources"},
      {"books"},
      {"chapters", Lib("Bible")},
      {"chapters", Lib("Bible"), "-1"},
      {"read", Lib("Bible"), "0"},
      {"sources", Lib(), "extra"},
      {"books", "--codepage", "77", Lib("Bible")},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.empty() ? std::string("no arguments") : args.front() + " ...");
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 2);
    // Rows of sources and books hold a TAB, so its absence shows that no list was printed, without
    // fixing the wording of any usage text.
    EXPECT_EQ(run.out.find('\t'), std::string::npos);
    EXPECT_NE(run.err, "");
  }
}

TEST_F(CliTest, EveryCommandAnswersHelpAndVersion) {
  for (const char* command : {"", "sources", "books", "chapters", "read"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> prefix;
    // The empty string stands for the program without a command. Passing it on would add an empty
    // argument to the call.
    if (*command != '\0') prefix.emplace_back(command);
    std::vector<std::string> help = prefix;
    help.emplace_back("--help");
    const CliRun helped = Run(help);
    EXPECT_EQ(helped.status, 0);
    EXPECT_NE(helped.out.find("Usage: lectaria-cli"), std::string::npos) << helped.out;

    std::vector<std::string> version = prefix;
    version.emplace_back("--version");
    const CliRun versioned = Run(version);
    EXPECT_EQ(versioned.status, 0);
    EXPECT_EQ(versioned.out, "lectaria-cli 1.0b1\n");
  }
}

TEST_F(CliTest, TheCodePageOptionReadsTheModulesInAnotherCodePage) {
  // In code page 1252 é is the byte 0xE9, and in 1251 the same byte is й. One file therefore tells
  // which page a run has used.
  WriteFile("Cafe/lectcat.ini", Ansi(u"BibleName = Café\r\nBible = Y\r\nPathName = a.htm\r\nFullName = Café\r\n"
                                     u"ShortName = C\r\nChapterQty = 1\r\n",
                                     1252));
  EXPECT_EQ(Run({"books", "--codepage", "1252", Lib("Cafe")}).out, "0\tCafé\ta.htm;1\n");
  // Here the option stands before the command, above after it; both places must work.
  EXPECT_NE(Run({"--codepage", "1252", "sources", Lib()}).out.find("\tCafé\t"), std::string::npos);
  EXPECT_EQ(Run({"books", Lib("Cafe")}).out, "0\tCafй\ta.htm;1\n");
}

// The saved state goes to a temporary store, never to the user's, and the
// temporary folder goes when the command ends.
TEST_F(CliTest, TheUsersStoreIsNeitherReadNorWrittenAndNothingIsLeftBehind) {
  WriteThreeModules();
  // A read that succeeds and one that fails take different ways out, and both must clean up.
  // ASSERT keeps the checks below from passing merely because a command never did its work.
  ASSERT_EQ(Run({"read", Lib("Bible"), "0", "1"}).status, 0);
  ASSERT_EQ(Run({"read", Lib("Bible"), "0", "9"}).status, 1);
  // Run points HOME and TMPDIR at these two folders, which SetUp made empty. is_empty throws when
  // a folder is missing, so the folders themselves must survive as well.
  EXPECT_TRUE(fs::is_empty(root_ / "home"));
  EXPECT_TRUE(fs::is_empty(root_ / "tmp"));
}

// A reader that has stopped reading: the command fails its write, and still
// ends as usual and removes its temporary folder.
TEST_F(CliTest, AnOutputNobodyReadsFailsTheCommandButLeavesNothingBehind) {
  WriteThreeModules();
  // The last argument closes the reader's end. The same call ends with status 0 in the listing
  // test, so the failed write alone accounts for the 1.
  const CliRun run = Run({"books", Lib("Bible")}, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(fs::is_empty(root_ / "tmp"));
}

}  // namespace
}  // namespace cli_test
