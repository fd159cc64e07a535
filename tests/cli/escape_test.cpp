// lectaria-cli on modules whose names and texts hold control characters: a
// folder name with a line feed, and a title that would set the terminal's
// title and clear its screen. What it prints is escaped; --raw prints the
// bytes; check names them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliRunner.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;

// ESC ] 0;pwned BEL ESC [2J: sets the title, clears the screen.
const std::string kAttack = "\x1b]0;pwned\x07\x1b[2J";
const std::string kEscaped = "\\x1b]0;pwned\\x07\\x1b[2J";

std::string Catalogue(const std::string& name, const std::string& book) {
  return "BibleName = " + name + "\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n" +
         "PathName = 01.htm\r\nFullName = " + book + "\r\nShortName = B\r\nChapterQty = 1\r\n";
}

bool HoldsControl(const std::string& bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F) return true;
  }
  return false;
}

class CliEscapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = temp_.path();
    ASSERT_FALSE(root_.empty());
    Write("lib/Evil", "lectcat.ini", Catalogue("Evil" + kAttack, "Gen" + kAttack));
    Write("lib/Evil", "01.htm", "<h4>1\r\n<p>1 light " + kAttack + "\tend\r\n");
    Write("lib/mod\nx", "lectcat.ini", Catalogue("Plain", "Genesis"));
    Write("lib/mod\nx", "01.htm", "<h4>1\r\n<p>1 light\r\n");
  }

  void Write(const std::string& folder, const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(lct::test::WriteHostFile(root_ / folder / name, bytes));
  }
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  CliRun Cli(const std::vector<std::string>& args) const {
    return cli_test::RunCli(args, root_,
                            {{"LECTARIA_DEVICE_ROOT", nullptr}, {"LECTARIA_CODEPAGE", nullptr}});
  }

  lct::test::TempFolder temp_{"lectaria-cli-escape"};
  fs::path root_;
};

TEST_F(CliEscapeTest, AFolderNameWithALineFeedStaysOnItsSourcesLine) {
  fs::remove_all(root_ / "lib" / "Evil");
  const CliRun run = Cli({"sources", Path("lib")});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string line = "1\tPlain\t" + Path("lib") + "/mod\\nx\n";
  EXPECT_NE(run.out.find("\n" + line), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("mod\nx"), std::string::npos) << run.out;
}

TEST_F(CliEscapeTest, ATitleThatWouldWorkTheTerminalIsPrintedEscaped) {
  const std::string evil = Path("lib/Evil");
  struct Case {
    std::vector<std::string> args;
    std::string escaped;  // the output holds it
  };
  const Case cases[] = {
      {{"sources", Path("lib")}, "\tEvil" + kEscaped + "\t" + evil + "\n"},
      {{"books", evil}, "0\tGen" + kEscaped + "\t01.htm;1\n"},
      {{"chapters", evil, "0"}, "1\n"},
      // The chapter keeps its CR LF line ends and its TAB.
      {{"read", evil, "0", "1"}, "\r\n\r\n  1 light " + kEscaped + "\tend\n"},
      {{"search", evil, "light"}, "Gen" + kEscaped + " 1:1\n"},
      {{"jump", evil, "Gen" + kAttack + " 1:1"}, "Gen" + kEscaped + "\n1\n"},
      {{"verses", evil, "B 1:1"}, "Gen" + kEscaped + " 1:1\tlight " + kEscaped + "\\tend\n"},
      {{"search", "--text", evil, "light"},
       "Gen" + kEscaped + " 1:1\tlight " + kEscaped + "\\tend\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.escaped), std::string::npos) << run.out;
    EXPECT_FALSE(HoldsControl(run.out)) << run.out;

    // --raw, before or after the command, gives the bytes.
    std::vector<std::string> raw = c.args;
    raw.insert(raw.begin() + (c.args.front() == "books" ? 1 : 0), "--raw");
    const CliRun unescaped = Cli(raw);
    EXPECT_EQ(unescaped.status, 0) << unescaped.err;
    std::string bytes = c.escaped;
    for (std::size_t at = bytes.find(kEscaped); at != std::string::npos;
         at = bytes.find(kEscaped)) {
      bytes.replace(at, kEscaped.size(), kAttack);
    }
    for (std::size_t at = bytes.find("\\t"); at != std::string::npos; at = bytes.find("\\t")) {
      bytes.replace(at, 2, "\t");
    }
    EXPECT_NE(unescaped.out.find(bytes), std::string::npos) << unescaped.out;
  }
}

// The colours are the program's own sequences; the module's stay escaped.
// An error that names the module's books is escaped too.
TEST_F(CliEscapeTest, ColourMarksStayAndErrorsAreEscaped) {
  const CliRun coloured = Cli({"search", "--text", "--color=always", Path("lib/Evil"), "light"});
  EXPECT_EQ(coloured.out,
            "Gen" + kEscaped + " 1:1\t\x1b[01;31m\x1b[Klight\x1b[m\x1b[K " + kEscaped + "\\tend\n");
  const CliRun missing = Cli({"verses", Path("lib/Evil"), "Exodus 1:1"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Gen" + kEscaped), std::string::npos) << missing.err;
  EXPECT_FALSE(HoldsControl(missing.err)) << missing.err;
}

TEST_F(CliEscapeTest, EveryControlHasItsVisibleEscape) {
  // A backslash is not escaped: text without controls prints as it is.
  Write("lib/Mixed", "lectcat.ini",
        Catalogue("Mixed",
                  "a\x01"
                  "b\x7f"
                  "c\\d\te"));
  Write("lib/Mixed", "01.htm", "<h4>1\r\n<p>1 one\rtwo\r\n<p>three\r\n");
  Write("lib/C1 \xc2\x85\xc2\x9b", "lectcat.ini", Catalogue("C1", "C1"));
  EXPECT_EQ(Cli({"books", Path("lib/Mixed")}).out, "0\ta\\x01b\\x7fc\\d\\te\t01.htm;1\n");
  // A lone CR is no line end of the format.
  const std::string read = Cli({"read", Path("lib/Mixed"), "0", "1"}).out;
  EXPECT_NE(read.find("\r\n  1 one\\rtwo\r\n\r\n  three\n"), std::string::npos) << read;
  EXPECT_NE(Cli({"sources", Path("lib")}).out.find("/C1 \\u0085\\u009b\n"), std::string::npos);
}

TEST_F(CliEscapeTest, CheckReportsControlsInValuesAndInTheFolderName) {
  CliRun run = Cli({"check", Path("lib/Evil")});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_EQ(
      run.out,
      "lectcat.ini:1: the value of BibleName holds 3 control characters (the first U+001B): lists "
      "show it as it is, and a terminal that prints it may take it as a command or a line of its "
      "own\n"
      "lectcat.ini:6: the value of FullName holds 3 control characters (the first U+001B): lists "
      "show it as it is, and a terminal that prints it may take it as a command or a line of its "
      "own\n"
      "2 findings\n");

  run = Cli({"check", Path("lib/mod\nx")});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_EQ(
      run.out,
      "lectcat.ini: the module folder's name holds 1 control character (U+000A): lists show it as "
      "it is, and a terminal that prints it may take it as a command or a line of its own\n"
      "1 finding\n");
}

// A module without control characters prints the same bytes escaped and raw:
// backslashes, TABs in the text and CR LF line ends as they are.
TEST_F(CliEscapeTest, ANormalModulePrintsTheSameBytesWithAndWithoutRaw) {
  Write("normal/Normal", "lectcat.ini", Catalogue("Nor\\mal", "Back\\slash"));
  Write("normal/Normal", "01.htm", "<h4>1\r\n<p>1 light\tand \\n dark\r\n<p>2 more\r\n");
  const std::string module = Path("normal/Normal");
  const std::vector<std::vector<std::string>> commands = {
      {"sources", Path("normal")}, {"books", module},           {"chapters", module, "0"},
      {"read", module, "0", "1"},  {"search", module, "light"}, {"check", module}};
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args.front());
    std::vector<std::string> raw = args;
    raw.insert(raw.begin(), "--raw");
    const CliRun escaped = Cli(args);
    EXPECT_EQ(escaped.out, Cli(raw).out);
    EXPECT_NE(escaped.out, "");
  }
  EXPECT_EQ(Cli({"read", module, "0", "1"}).out,
            "\r\n1\r\n\r\n  1 light\tand \\n dark\r\n\r\n  2 more\n");
}

}  // namespace
