// The lectaria-import program itself: arguments, exit status, files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/tools/ModuleFiles.h"

namespace lct::importer {
namespace {

using test::ProgramRun;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Runs the built program, named by a macro set at compile time, with the test's own folder as the
// scratch folder.
ProgramRun Import(const TempFolder& temp, const std::vector<std::string>& arguments) {
  return test::RunProgram(LECTARIA_IMPORT_EXE, arguments, temp.Path());
}

TEST(ImportProgram, VersionAndHelp) {
  TempFolder temp;
  ProgramRun version = Import(temp, {"--version"});
  EXPECT_EQ(version.status, 0);
  // Only the prefix is compared, so a new version number does not break the test.
  EXPECT_TRUE(version.out.starts_with("lectaria-import ")) << version.out;
  ProgramRun help = Import(temp, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--usfm"), std::string::npos);
  EXPECT_NE(help.out.find("--codepage"), std::string::npos);
}

// Status 2 stands for arguments that cannot be understood: none at all, an unknown option, or a
// code page that is not a number. A number that parses but names no supported page gives 1
// instead, as UnsupportedCodePageFails checks.
TEST(ImportProgram, WrongArgumentsExitWithTwo) {
  TempFolder temp;
  EXPECT_EQ(Import(temp, {}).status, 2);
  EXPECT_EQ(Import(temp, {"--no-such-option", "a", "b"}).status, 2);
  EXPECT_EQ(Import(temp, {"--codepage", "x", "a", "b"}).status, 2);
}

TEST(ImportProgram, ConvertsAUsfmFolderAndReportsReplacements) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "in");
  WriteBytes(temp / "in" / "01.usfm",
             "\\id TST\n\\toc2 Test\n\\c 1\n\\p \\v 1 Word\u2010word \u05D0.\n");
  std::string out = (temp / "module").string();
  // Code page 1252 has neither U+2010 nor the Hebrew letter. The dash has a near equivalent and
  // would pass anyway, but the letter has none, so the run needs --lossy.
  ProgramRun run = Import(temp, {"--usfm", "--lf", "--lossy", "--codepage", "1252", "--name", "Fixture",
                                 (temp / "in").string(), out});
  ASSERT_EQ(run.status, 0) << run.err;
  // Not a terminal: no progress bar, a summary and the replacement counts.
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("wrote 1 books, 1 chapters, 1 verses"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("1 dashes written as \"-\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("U+05D0 (1)"), std::string::npos) << run.err;
  // The heading takes its name from \toc2. The dash became "-" and the Hebrew letter "?", and --lf
  // leaves no CR before the line ends.
  EXPECT_EQ(ReadBytes(temp / "module" / "01.htm"), "<h4>Test 1</h4>\n<p>1 Word-word ?.\n");
  EXPECT_TRUE(ReadBytes(temp / "module" / "lectcat.ini").starts_with("// "));

  // A second run into the same folder is refused unless forced.
  ProgramRun again = Import(temp, {"--usfm", (temp / "in").string(), out});
  // This run also lacks --lossy, and a refusal over letters exits with 1 too, so the search for
  // --force below tells which refusal it was.
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("--force"), std::string::npos);
  EXPECT_EQ(Import(temp, {"--usfm", "--force", "--lossy", (temp / "in").string(), out}).status, 0);
}

TEST(ImportProgram, UnsupportedCodePageFails) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "in");
  WriteBytes(temp / "in" / "01.usfm", "\\id TST\n\\c 1\n\\p \\v 1 a\n");
  ProgramRun run = Import(
      temp, {"--usfm", "--codepage", "12345", (temp / "in").string(), (temp / "out").string()});
  // 12345 parses as a number, so the failure comes from the conversion and not from the arguments.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("12345"), std::string::npos);
}

// The summary names the code page and why; a refusal exits with 1 and
// writes nothing; --lossy and 65001 each let the conversion through.
TEST(ImportProgram, CodePageOfTheLanguageRefusalLossyAndUtf8) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "in");
  WriteBytes(temp / "in" / "01.usfm", "\\id TST\n\\toc2 Uno\n\\c 1\n\\p \\v 1 Dios amó\n");
  const std::string in = (temp / "in").string();
  // The folder has no metadata.xml yet, so no language is known and 1251 applies, which has no ó.
  // Each run in this test writes to a folder of its own, so none of them is refused for finding an
  // earlier module.
  ProgramRun refused = Import(temp, {"--usfm", in, (temp / "a").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("code page 1251 would replace 1 letters (ó U+00F3 (1))"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("--codepage 1252 holds them all"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(temp / "a" / "lectcat.ini"));

  ProgramRun lossy = Import(temp, {"--usfm", "--lossy", in, (temp / "b").string()});
  EXPECT_EQ(lossy.status, 0) << lossy.err;
  EXPECT_NE(lossy.err.find("(code page 1251, no language known)"), std::string::npos) << lossy.err;
  EXPECT_NE(lossy.err.find("1 accented Latin letters written as base letters"), std::string::npos);

  ProgramRun utf8 = Import(temp, {"--usfm", "--codepage", "65001", in, (temp / "c").string()});
  EXPECT_EQ(utf8.status, 0) << utf8.err;
  EXPECT_NE(utf8.err.find("(code page 65001, asked for)"), std::string::npos) << utf8.err;
  // In UTF-8 the ó keeps its two bytes, and without --lf the lines end in CRLF.
  EXPECT_EQ(ReadBytes(temp / "c" / "01.htm"), "<h4>Uno 1</h4>\r\n<p>1 Dios amó\r\n");

  // Written only now, because the runs above depend on a folder that names no language. With "es"
  // the page becomes 1252, where ó is the single byte F3, so neither --lossy nor --codepage is
  // needed.
  WriteBytes(temp / "in" / "metadata.xml", "<language><iso>es</iso></language>");
  ProgramRun spanish = Import(temp, {"--usfm", in, (temp / "d").string()});
  EXPECT_EQ(spanish.status, 0) << spanish.err;
  EXPECT_NE(spanish.err.find("(code page 1252, the language es)"), std::string::npos);
  EXPECT_EQ(ReadBytes(temp / "d" / "01.htm"), "<h4>Uno 1</h4>\r\n<p>1 Dios am\xF3\r\n");
}

TEST(ImportProgram, ListMarksCommentaries) {
  TempFolder temp;
  ProgramRun list = Import(temp, {"--list"});
  EXPECT_EQ(list.status, 0);
  // Walks the lines that end in LF. An empty list passes, so the test also holds on a machine with
  // no modules installed.
  for (std::size_t start = 0, end; (end = list.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = list.out.substr(start, end - start);
    const std::size_t tabs = std::count(line.begin(), line.end(), '\t');
    // Two tabs part the three fields of an ordinary module; a commentary has a third tab and the
    // word after it. The named modules below are checked only where they are installed.
    EXPECT_TRUE(tabs == 2 || (tabs == 3 && line.ends_with("\tcommentary"))) << line;
    if (line.starts_with("MHCC\t")) {
      EXPECT_TRUE(line.ends_with("\tcommentary")) << line;
    }
    if (line.starts_with("engKJV2006eb\t")) {
      EXPECT_EQ(tabs, 2u) << line;
    }
  }
}

}  // namespace
}  // namespace lct::importer
