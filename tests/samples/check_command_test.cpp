// lectaria-cli check as a module maker runs it: the lines it prints and its
// exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/samples/ProgramRun.h"

namespace {

using samples_test::RunCli;
using samples_test::TempFolder;

// Makes the parent folders first, so the first file a test writes also makes the module folder.
// Binary mode keeps the CR LF pairs and bytes such as 0x98 exactly as given, and the expected line
// and column numbers rest on that.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string kCatalogue =
    "BibleName = Demo\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n"
    "PathName = 01.htm\r\nFullName = One\r\nShortName = One\r\nChapterQty = 1\r\n";
const std::string kBook = "<h4>1\r\n<p>1 a\r\n";

// Module() only names a path: the folder exists once a test writes into it or creates it. The
// scratch folder is its parent, so a file put directly there stays out of the module under check.
class CheckCommandTest : public ::testing::Test {
 protected:
  std::filesystem::path Module() const { return temp_.path() / "module"; }
  std::filesystem::path Scratch() const { return temp_.path(); }
  TempFolder temp_;
};

TEST_F(CheckCommandTest, CleanModuleExitsZero) {
  Write(Module() / "lectcat.ini", kCatalogue);
  Write(Module() / "01.htm", kBook);
  const samples_test::ProgramRun run = RunCli({"check", Module().string()}, Scratch());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Lines(), std::vector<std::string>{"the module reads cleanly"});
}

TEST_F(CheckCommandTest, FindingsPrintFileAndLineAndExitOne) {
  Write(Module() / "lectcat.ini", kCatalogue + "PathName = 02.htm\r\nFullName = Two\r\nChapterQty = 1");
  Write(Module() / "01.htm", kBook);
  // The second book has a readable file, so the three findings come from the catalogue alone.
  Write(Module() / "02.htm", kBook);
  const samples_test::ProgramRun run = RunCli({"check", Module().string()}, Scratch());
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<std::string> lines = run.Lines();
  // Three findings and the total; stopping here on another size keeps the indexing below in range.
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0],
            "lectcat.ini:9: the book entry \"Two\" (lines 9 to 11) will not be listed: it has no ShortName");
  EXPECT_EQ(lines[1],
            "lectcat.ini:10: from this entry on the search counts the books differently from the book list: its "
            "book 2 is \"Two\", the book list has only 1 book; a search in a range of books then searches other "
            "books than those picked");
  EXPECT_EQ(lines[2],
            "lectcat.ini:11: the last line has no line end: this reader reads it, readers without that mend lose it");
  EXPECT_EQ(lines[3], "3 findings");
}

TEST_F(CheckCommandTest, BookFindingsNameTheBookFile) {
  Write(Module() / "lectcat.ini", kCatalogue);
  Write(Module() / "01.htm", "<h4>1\r\n<p>1 \x98\r\n");
  const samples_test::ProgramRun run = RunCli({"check", Module().string()}, Scratch());
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.Lines().size(), 2u) << run.out;
  // rfind from position 0 can match only at the start, so this compares a prefix and leaves the
  // rest of the line open. Columns count from 1: "<p>1 " fills 1 to 5, which puts the byte at 6.
  EXPECT_EQ(run.Lines()[0].rfind("01.htm:2: byte 0x98 at column 6 is not defined in code page 1251", 0), 0u)
      << run.out;
}

TEST_F(CheckCommandTest, TheCodePageOptionDecidesWhichBytesAreUndefined) {
  Write(Module() / "lectcat.ini", kCatalogue);
  Write(Module() / "01.htm", "<h4>1\r\n<p>1 \x98\r\n");
  // 0x98 is a letter in code page 866.
  EXPECT_EQ(RunCli({"check", "--codepage", "866", Module().string()}, Scratch()).status, 0);
  // The same files without the option are read as code page 1251, where the byte is undefined.
  EXPECT_EQ(RunCli({"check", Module().string()}, Scratch()).status, 1);
}

TEST_F(CheckCommandTest, NoCatalogueExitsTwo) {
  // The folder exists but is empty, which sets this case apart from a missing folder, though both
  // exit with 2.
  std::filesystem::create_directories(Module());
  const samples_test::ProgramRun run = RunCli({"check", Module().string()}, Scratch());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.Lines(), std::vector<std::string>{
                             "lectcat.ini: the catalogue cannot be opened: the module is not found and nothing of it "
                             "is read"});
}

TEST_F(CheckCommandTest, MissingFolderExitsTwo) {
  const samples_test::ProgramRun run = RunCli({"check", (Module() / "none").string()}, Scratch());
  EXPECT_EQ(run.status, 2);
  // This message goes to the error stream, while the missing catalogue above is reported on
  // standard output.
  EXPECT_NE(run.err.find("no such folder"), std::string::npos) << run.err;
}

}  // namespace
