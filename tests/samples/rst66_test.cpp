// The Russian Synodal text converted from ../shared/corpus/russian/rst66 by
// lectaria-import --usfm, read through lectaria-cli as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/samples/ProgramRun.h"
#include "tests/support/SharedCorpus.h"

namespace {

#ifdef LECTARIA_IMPORT_EXE

using samples_test::RunCli;
using samples_test::TempFolder;

constexpr std::size_t kBooks = 66;
constexpr int kChapters = 1189;
constexpr std::size_t kVerses = 31162;
// A book index as the command line takes it, counted from 0, so this is the 43rd book of the
// module.
constexpr const char* kJohn = "42";

class Rst66Test : public ::testing::Test {
 protected:
  // Every test converts the corpus again into its own temporary folder. Without the corpus the
  // skip leaves corpus_ empty, and the test body does not run.
  void SetUp() override {
    const lct::test::SharedFolder corpus = lct::test::FindSharedFolder("corpus/russian/rst66");
    if (corpus.path.empty()) GTEST_SKIP() << corpus.absent;
    corpus_ = corpus.path;
    Convert({}, Module());
  }
  // The options go before "--usfm", the corpus and the target folder. ASSERT_EQ needs the void
  // return type; when it fails during SetUp, the test body is not run.
  void Convert(std::vector<std::string> options, const std::filesystem::path& module) const {
    options.insert(options.end(), {"--usfm", corpus_.string(), module.string()});
    const samples_test::ProgramRun import = samples_test::RunImport(options, temp_.path());
    ASSERT_EQ(import.status, 0) << import.err;
  }
  std::filesystem::path Module() const { return temp_.path() / "rst66"; }
  samples_test::ProgramRun Cli(const std::vector<std::string>& args) const { return RunCli(args, temp_.path()); }

  TempFolder temp_;
  std::filesystem::path corpus_;
};

TEST_F(Rst66Test, HasAllBooksAndChapters) {
  const std::vector<std::string> books = Cli({"books", Module().string()}).Lines();
  ASSERT_EQ(books.size(), kBooks);
  // The fields are the index, the title, and the file with its number of chapters after the
  // semicolon.
  EXPECT_EQ(books.front(), "0\tБытие\t01.htm;50");
  int chapters = 0;
  for (std::size_t i = 0; i < books.size(); ++i) {
    // One run per book, each printing one line per chapter, so the line counts add up to the
    // chapters of the whole module.
    chapters += static_cast<int>(Cli({"chapters", Module().string(), std::to_string(i)}).Lines().size());
  }
  EXPECT_EQ(chapters, kChapters);
}

TEST_F(Rst66Test, VersesReadInCyrillic) {
  const std::string genesis = Cli({"read", Module().string(), "0", "1"}).out;
  EXPECT_NE(genesis.find("  1 В начале сотворил Бог небо и землю."), std::string::npos) << genesis.substr(0, 400);
  // The book argument is an index from 0, but the chapter argument is the chapter's own number:
  // "3" is chapter 3.
  const std::string john = Cli({"read", Module().string(), kJohn, "3"}).out;
  EXPECT_NE(john.find("  16 Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного"), std::string::npos);
}

// An exact search for nothing lists every line the search reads, each under
// its book, chapter and verse; the verses are the distinct ones above 0.
TEST_F(Rst66Test, HasAllVerses) {
  const samples_test::ProgramRun run = Cli({"search", "--mode", "exact", Module().string(), ""});
  ASSERT_EQ(run.status, 0) << run.err;
  std::set<std::tuple<std::string, int, int>> verses;
  for (const std::string& line : run.Lines()) {
    const std::size_t colon = line.rfind(':');
    // Searching back from the last colon finds the space before the chapter, so a title with
    // spaces stays whole: "Song of Songs 2:4" gives the title "Song of Songs", chapter 2 and verse
    // 4. The chapter's stoi stops by itself at the colon.
    const std::size_t space = line.rfind(' ', colon);
    if (colon == std::string::npos || space == std::string::npos) continue;
    const int verse = std::stoi(line.substr(colon + 1));
    // The set folds several lines of one verse into one entry, so the size counts verses and not
    // lines found.
    if (verse > 0) verses.emplace(line.substr(0, space), std::stoi(line.substr(space + 1)), verse);
  }
  EXPECT_EQ(verses.size(), kVerses);
}

TEST_F(Rst66Test, ChecksClean) {
  const samples_test::ProgramRun run = Cli({"check", Module().string()});
  EXPECT_EQ(run.status, 0) << run.out;
}

// The book titles before chapter 1 become chapter 0.
TEST_F(Rst66Test, ChecksCleanWithChapterZeroAndLineFeeds) {
  // A folder of its own, because SetUp has already filled Module() with the conversion without
  // options.
  const std::filesystem::path module = temp_.path() / "rst66-zero";
  Convert({"--chapter-zero", "--lf"}, module);
  const std::vector<std::string> chapters = Cli({"chapters", module.string(), "0"}).Lines();
  // Must hold before front(), which is undefined on an empty vector.
  ASSERT_FALSE(chapters.empty());
  EXPECT_EQ(chapters.front(), "0");
  const samples_test::ProgramRun run = Cli({"check", module.string()});
  EXPECT_EQ(run.status, 0) << run.out;
}

#endif

}  // namespace
