// lectaria-cli search and jump on modules written by the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliRunner.h"
#include "tests/support/Cp1251.h"
#include "tests/support/HostFiles.h"
#include "tests/support/SwordBibles.h"
#include "tests/support/TempDevice.h"

namespace {

using cli_test::CliRun;

// One small module of four books, indexed 0 to 3. The name of book 1 begins with the whole name of
// book 3, which the jump test relies on.
class CliSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_ = folder_.path();
    ASSERT_FALSE(temp_.empty());
    module_ = temp_ / "Bible";
    std::filesystem::create_directories(module_);
    Write("lectcat.ini",
          "BibleName=Тест\nBible=Y\nChapterSign=<h4>\nVerseSign=<p>\n"
          "PathName=01.htm\nFullName=Бытие\nShortName=Быт\nChapterQty=2\n"
          "PathName=02.htm\nFullName=Песнь песней\nShortName=Песн\nChapterQty=1\n"
          "PathName=03.htm\nFullName=От Матфея\nShortName=Мф\nChapterQty=5\n"
          "PathName=04.htm\nFullName=Песнь\nShortName=П\nChapterQty=2\n");
    Write("01.htm",
          "<h4>Глава 1</h4>\n<p>1 В начале сотворил Бог небо\n<p>2 Земля же была\n"
          "<h4>Глава 2</h4>\n<p>1 Так совершены небо и земля\n");
    Write("02.htm", "<h4>Песнь 1</h4>\n<p>1 Да лобзает он меня\n");
    std::string matthew;
    // The five chapters differ only in their number, so a word from verse 3 is found exactly once
    // in each, and the number in verse 1 tells which chapter a view shows.
    for (int chapter = 1; chapter <= 5; ++chapter) {
      matthew += "<h4>Глава " + std::to_string(chapter) + "</h4>\n<p>1 Начало главы " +
                 std::to_string(chapter) + "\n<p>2 Блаженны нищие духом\n<p>3 Блаженны плачущие\n";
    }
    Write("03.htm", matthew);
    Write("04.htm", "<h4>1</h4>\n<p>1 Первая песнь\n<h4>2</h4>\n<p>1 Вторая песнь небо\n");
  }
  void Write(const std::string& name, std::string_view utf8) const {
    // The literals in this source are UTF-8, while the module's files are in code page 1251; what
    // the commands print is compared as UTF-8 again.
    lct::test::WriteHostFile(module_ / name, lct::test::Cp1251(utf8));
  }

  CliRun Cli(const std::vector<std::string>& args) const { return cli_test::RunCli(args, temp_); }
  std::string Module() const { return module_.string(); }

  lct::test::TempFolder folder_{"lectaria-cli-test"};
  std::filesystem::path temp_;
  std::filesystem::path module_;
};

TEST_F(CliSearchTest, SearchPrintsTheResultLinesInOrder) {
  // The query is in capitals and the text is not, so case is ignored for Cyrillic too. Results
  // follow the order of books, then of chapters.
  CliRun run = Cli({"search", Module(), "НЕБО"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Бытие 1:1\nБытие 2:1\nПеснь 2:1\n");

  // One word is enough in this mode: the first stands in a single verse of book 1, the second in
  // verse 3 of five chapters, which makes six lines.
  run = Cli({"search", "--mode", "any", Module(), "лобзает плачущие"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Песнь песней 1:1\nОт Матфея 1:3\nОт Матфея 2:3\nОт Матфея 3:3\nОт Матфея 4:3\nОт "
            "Матфея 5:3\n");

  // The words must stand side by side. Бытие 1:1 ends with the first of them and so drops out.
  run = Cli({"search", "--mode", "exact", Module(), "небо и"});
  EXPECT_EQ(run.out, "Бытие 2:1\n");

  // Without --mode a single verse must hold all the words. Here two stand in verse 2 and the third
  // in verse 1, so nothing is found.
  run = Cli({"search", Module(), "нищие блаженны начало"});
  EXPECT_EQ(run.out, "");
}

TEST_F(CliSearchTest, SearchInARangeOfBooks) {
  // Both ends count from 0 and are included: the hits lie in book 3, the upper end.
  CliRun run = Cli({"search", "--range", "2-3", Module(), "песнь"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Песнь 1:1\nПеснь 2:1\n");

  // A reversed range is valid and simply holds no books, so it gives an empty result and no error.
  run = Cli({"search", "--range", "3-0", Module(), "песнь"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");

  // Four books end at index 3, so 4 is well formed but out of range: status 1. The malformed range
  // and the unknown mode below give 2.
  run = Cli({"search", "--range", "0-4", Module(), "песнь"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("books 0 to 3"), std::string::npos) << run.err;

  EXPECT_EQ(Cli({"search", "--range", "2", Module(), "песнь"}).status, 2);
  EXPECT_EQ(Cli({"search", "--mode", "some", Module(), "песнь"}).status, 2);
}

TEST_F(CliSearchTest, JumpPrintsTheBookTheChapterAndTheView) {
  CliRun run = Cli({"jump", Module(), "От Матфея 5:3"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The first line is the book's full name, the second the chapter, and the view follows.
  EXPECT_TRUE(run.out.starts_with("От Матфея\n5\n")) << run.out;
  EXPECT_NE(run.out.find("Начало главы 5"), std::string::npos) << run.out;

  // The whole name wins over the earlier book it begins.
  run = Cli({"jump", Module(), "Песнь 2:1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("Песнь\n2\n")) << run.out;
  // This text stands only in 04.htm. Book 1, whose name also begins this way, has no second
  // chapter.
  EXPECT_NE(run.out.find("Вторая песнь"), std::string::npos) << run.out;

  run = Cli({"jump", Module(), "Другая 1:1"});
  EXPECT_EQ(run.status, 1);
  // For an unknown book the name line is still printed, but empty, so a script finds the first
  // line in its usual place.
  EXPECT_TRUE(run.out.starts_with("\n")) << run.out;
}

TEST(CliKjv, OnlyBegottenSonAndTheJumpToJohn3) {
#ifndef LECTARIA_IMPORT_EXE
  GTEST_SKIP() << "lectaria-import is not built";
#else
  const lct::test::TempFolder folder("lectaria-cli-kjv");
  const std::filesystem::path temp = folder.path();
  ASSERT_FALSE(temp.empty());
  // Only a missing package skips; an import that fails is a fault.
  if (!lct::test::SwordBibleInstalled(LECTARIA_IMPORT_EXE, "KJV", temp)) {
    GTEST_SKIP() << "sword-text-kjv is not installed";
  }
  const std::string module = (temp / "kjv").string();
  const CliRun import = lct::test::RunProgram(LECTARIA_IMPORT_EXE, {"--lossy", "KJV", module}, temp);
  ASSERT_EQ(import.status, 0) << import.err;

  const CliRun search = cli_test::RunCli({"search", "--mode", "exact", module, "only begotten son"}, temp);
  EXPECT_EQ(search.status, 0) << search.err;
  // The line feeds on both sides demand a whole line, so "1 John 3:16" does not count. The leading
  // one also needs an earlier hit, which John 1:18 supplies.
  EXPECT_NE(search.out.find("\nJohn 3:16\n"), std::string::npos) << search.out;
  const CliRun jump = cli_test::RunCli({"jump", module, "John 3:16"}, temp);
  EXPECT_EQ(jump.status, 0) << jump.err;
  // Only the first 200 bytes go into the failure message, to spare the log a whole chapter.
  EXPECT_TRUE(jump.out.starts_with("John\n3\n")) << jump.out.substr(0, 200);
  EXPECT_NE(jump.out.find("For God so loved the world"), std::string::npos);
#endif
}

}  // namespace
