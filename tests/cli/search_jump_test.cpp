// lectaria-cli search and jump on modules written by the tests.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/ChildProcess.h"
#include "tests/support/Cp1251.h"
#include "tests/support/Files.h"
#include "tests/support/TempDevice.h"

namespace {

using CliRun = lct::test::ProgramRun;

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
    for (int chapter = 1; chapter <= 5; ++chapter) {
      matthew += "<h4>Глава " + std::to_string(chapter) + "</h4>\n<p>1 Начало главы " +
                 std::to_string(chapter) + "\n<p>2 Блаженны нищие духом\n<p>3 Блаженны плачущие\n";
    }
    Write("03.htm", matthew);
    Write("04.htm", "<h4>1</h4>\n<p>1 Первая песнь\n<h4>2</h4>\n<p>1 Вторая песнь небо\n");
  }
  void Write(const std::string& name, std::string_view utf8) const {
    lct::test::WriteHostFile(module_ / name, lct::test::Cp1251(utf8));
  }

  static std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  CliRun Cli(const std::string& arguments) const {
    const std::filesystem::path out = temp_ / "stdout";
    const std::filesystem::path err = temp_ / "stderr";
    const std::string command = Quote(LECTARIA_CLI_EXE) + " " + arguments + " >" +
                                Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = lct::test::ReadHostFile(out);
    run.err = lct::test::ReadHostFile(err);
    return run;
  }
  std::string Module() const { return Quote(module_.string()); }

  lct::test::TempFolder folder_{"lectaria-cli-test"};
  std::filesystem::path temp_;
  std::filesystem::path module_;
};

TEST_F(CliSearchTest, SearchPrintsTheResultLinesInOrder) {
  CliRun run = Cli("search " + Module() + " 'НЕБО'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Бытие 1:1\nБытие 2:1\nПеснь 2:1\n");

  run = Cli("search --mode any " + Module() + " 'лобзает плачущие'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Песнь песней 1:1\nОт Матфея 1:3\nОт Матфея 2:3\nОт Матфея 3:3\nОт Матфея 4:3\nОт "
            "Матфея 5:3\n");

  run = Cli("search --mode exact " + Module() + " 'небо и'");
  EXPECT_EQ(run.out, "Бытие 2:1\n");

  run = Cli("search " + Module() + " 'нищие блаженны начало'");
  EXPECT_EQ(run.out, "");
}

TEST_F(CliSearchTest, SearchInARangeOfBooks) {
  CliRun run = Cli("search --range 2-3 " + Module() + " песнь");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Песнь 1:1\nПеснь 2:1\n");

  run = Cli("search --range 3-0 " + Module() + " песнь");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");

  run = Cli("search --range 0-4 " + Module() + " песнь");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("books 0 to 3"), std::string::npos) << run.err;

  EXPECT_EQ(Cli("search --range 2 " + Module() + " песнь").status, 2);
  EXPECT_EQ(Cli("search --mode some " + Module() + " песнь").status, 2);
}

TEST_F(CliSearchTest, JumpPrintsTheBookTheChapterAndTheView) {
  CliRun run = Cli("jump " + Module() + " 'От Матфея 5:3'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("От Матфея\n5\n")) << run.out;
  EXPECT_NE(run.out.find("Начало главы 5"), std::string::npos) << run.out;

  // The whole name wins over the earlier book it begins.
  run = Cli("jump " + Module() + " 'Песнь 2:1'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("Песнь\n2\n")) << run.out;
  EXPECT_NE(run.out.find("Вторая песнь"), std::string::npos) << run.out;

  run = Cli("jump " + Module() + " 'Другая 1:1'");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.starts_with("\n")) << run.out;
}

TEST(CliKjv, OnlyBegottenSonAndTheJumpToJohn3) {
#ifndef LECTARIA_IMPORT_EXE
  GTEST_SKIP() << "lectaria-import is not built";
#else
  const lct::test::TempFolder folder("lectaria-cli-kjv");
  const std::filesystem::path temp = folder.path();
  ASSERT_FALSE(temp.empty());
  const std::string module = (temp / "kjv").string();
  const std::string import =
      std::string("'") + LECTARIA_IMPORT_EXE + "' --lossy KJV '" + module + "' >/dev/null 2>&1";
  const int imported = std::system(import.c_str());
  if (!WIFEXITED(imported) || WEXITSTATUS(imported) != 0) {
    GTEST_SKIP() << "the KJV module could not be imported (is sword-text-kjv installed?)";
  }
  const std::string out = (temp / "out").string();
  const std::string cli = std::string("'") + LECTARIA_CLI_EXE + "'";
  auto run = [&](const std::string& arguments) {
    const int raw = std::system((cli + " " + arguments + " >'" + out + "' 2>/dev/null").c_str());
    return std::make_pair(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, lct::test::ReadHostFile(out));
  };
  const auto [searchStatus, lines] =
      run("search --mode exact '" + module + "' 'only begotten son'");
  EXPECT_EQ(searchStatus, 0);
  EXPECT_NE(lines.find("\nJohn 3:16\n"), std::string::npos) << lines;
  const auto [jumpStatus, shown] = run("jump '" + module + "' 'John 3:16'");
  EXPECT_EQ(jumpStatus, 0);
  EXPECT_TRUE(shown.starts_with("John\n3\n")) << shown.substr(0, 200);
  EXPECT_NE(shown.find("For God so loved the world"), std::string::npos);
#endif
}

}  // namespace
