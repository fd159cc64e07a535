// The lectaria-import program itself: arguments, exit status, files.
#include <gtest/gtest.h>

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

ProgramRun Import(const TempFolder& temp, const std::vector<std::string>& arguments) {
  return test::RunProgram(LECTARIA_IMPORT_EXE, arguments, temp.Path());
}

TEST(ImportProgram, VersionAndHelp) {
  TempFolder temp;
  ProgramRun version = Import(temp, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("lectaria-import ")) << version.out;
  ProgramRun help = Import(temp, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--usfm"), std::string::npos);
  EXPECT_NE(help.out.find("--codepage"), std::string::npos);
}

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
  ProgramRun run = Import(temp, {"--usfm", "--lf", "--codepage", "1252", "--name", "Fixture",
                                 (temp / "in").string(), out});
  ASSERT_EQ(run.status, 0) << run.err;
  // Not a terminal: no progress bar, a summary and the replacement counts.
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("wrote 1 books, 1 chapters, 1 verses"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("1 dashes written as \"-\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("U+05D0 (1)"), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(temp / "module" / "01.htm"), "<h4>Test 1</h4>\n<p>1 Word-word ?.\n");
  EXPECT_TRUE(ReadBytes(temp / "module" / "lectcat.ini").starts_with("// "));

  // A second run into the same folder is refused unless forced.
  ProgramRun again = Import(temp, {"--usfm", (temp / "in").string(), out});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("--force"), std::string::npos);
  EXPECT_EQ(Import(temp, {"--usfm", "--force", (temp / "in").string(), out}).status, 0);
}

TEST(ImportProgram, UnsupportedCodePageFails) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "in");
  WriteBytes(temp / "in" / "01.usfm", "\\id TST\n\\c 1\n\\p \\v 1 a\n");
  ProgramRun run = Import(
      temp, {"--usfm", "--codepage", "65001", (temp / "in").string(), (temp / "out").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("65001"), std::string::npos);
}

}  // namespace
}  // namespace lct::importer
