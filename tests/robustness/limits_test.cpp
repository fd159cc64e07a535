// Limit cases that run fast enough for every test run: a line of 10 MB in a
// book and in a catalogue, folder trees that loop through links or go 200
// levels deep, module folders with awkward names. Each prints its figure.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "RobustnessFixture.h"
#include "library/Limits.h"
#include "platform/core/Utf8.h"
#include "reading/check/ModuleCheck.h"
#include "shell/Progress.h"
#include "shell/reading/ModuleLoad.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kTenMegabytes = 10u << 20;
// Far above what the cases take on any machine, sanitizers included; a
// case that gets there has gone quadratic or loops.
constexpr double kCeilingSeconds = 30.0;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

long PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void Figure(const std::string& what, double seconds) {
  std::cout << "[ figure   ] " << what << ": " << seconds * 1000 << " ms, peak resident " << PeakResidentMegabytes()
            << " MB\n";
  ::testing::Test::RecordProperty(what, std::to_string(seconds * 1000) + " ms");
}

class LimitsTest : public RobustnessTest {
 protected:
  // The module keys and one book entry per file name, chapters by <h4>.
  void WriteCatalogue(const std::string& folder, const std::string& keys, const std::vector<std::string>& books,
                      int chapters) const {
    std::string catalogue = keys + "ChapterSign=<h4>\r\nVerseSign=<p>\r\n";
    for (const std::string& book : books) {
      catalogue += "PathName=" + book + "\r\nFullName=" + book + "\r\nShortName=" + book +
                   "\r\nChapterQty=" + std::to_string(chapters) + "\r\n";
    }
    WriteFile(fs::path("Start") / folder / "lectcat.ini", catalogue);
  }

  static std::vector<std::u16string> Modules() {
    std::vector<std::u16string> names;
    for (const std::u16string& item : Items(App().SourceList)) {
      if (!item.starts_with(u"---")) names.push_back(item);
    }
    return names;
  }
};

// A line of 10 MB without a line end inside: the extraction cuts it into
// lines of 4095 bytes and joins them again, the rendering gives at most
// twice its size, and the chapter after it is still found.
TEST_F(LimitsTest, ATenMegabyteLineIsShownWholeAndTheNextChapterFound) {
  WriteCatalogue("Long", "BibleName=Long\r\nBible=Y\r\nStrongNumbers=Y\r\n", {"01.htm"}, 2);
  std::string line;
  std::u16string rendered = u"\r\nChapter 1\r\n\r\n  1 ";
  line.reserve(kTenMegabytes + 32);
  while (line.size() < kTenMegabytes) {
    line += "word 1234 <b>x</b> ";
    rendered += u"word x ";  // the Strong number and the tag left out
  }
  WriteFile("Start/Long/01.htm", "<h4>Chapter 1</h4>\r\n<p>1 " + line + "\r\n<h4>Chapter 2</h4>\r\n<p>1 The end\r\n");
  Start();
  ASSERT_EQ(Modules(), std::vector<std::u16string>{u"Long"});

  auto start = Clock::now();
  ASSERT_TRUE(Pick(App().SourceList, 1));
  const double first = SecondsSince(start);
  Figure("chapter with a 10 MB line", first);
  EXPECT_TRUE(FullViewText() == rendered) << FullViewText().size() << " units shown";
  EXPECT_LT(first, kCeilingSeconds);

  start = Clock::now();
  ASSERT_TRUE(Pick(App().ChapterList, 1));
  Figure("the chapter after it", SecondsSince(start));
  EXPECT_EQ(ViewText(), u"\r\nChapter 2\r\n\r\n  1 The end");

  start = Clock::now();
  Search(u"end");
  const double search = SecondsSince(start);
  Figure("search of the book", search);
  EXPECT_EQ(Results(), std::vector<std::u16string>{u"01.htm 2:1"});
  EXPECT_LT(search, kCeilingSeconds);
}

// A catalogue line of 10 MB: the reader keeps its first 1023 bytes and
// drops the rest up to the line end, so the keys after it still count.
TEST_F(LimitsTest, ATenMegabyteCatalogueLineIsCutAndTheRestStillRead) {
  std::string catalogue = "BibleName=" + std::string(kTenMegabytes, 'N') + "\r\nBible=Y\r\n";
  WriteFile("Start/Wide/lectcat.ini", catalogue);
  const auto start = Clock::now();
  Start();
  const double seconds = SecondsSince(start);
  Figure("start-up with a 10 MB catalogue line", seconds);
  const std::vector<std::u16string> modules = Modules();
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_EQ(modules[0], std::u16string(lct::kCatalogueLineBytes - 1 - std::string("BibleName=").size(), u'N'));
  EXPECT_LT(seconds, kCeilingSeconds);
}

// Links that point back up the tree end the walk; a link beside the folder
// it names leads to a folder already walked, and a dangling link is no
// folder.
TEST_F(LimitsTest, SymbolicLinkLoopsEndTheScan) {
  WriteCatalogue("A/M", "BibleName=M\r\nBible=Y\r\n", {}, 1);
  fs::create_directory_symlink("..", root_ / "Start/A/M/up");
  fs::create_directory_symlink(".", root_ / "Start/A/self");
  fs::create_directory_symlink(root_ / "Start", root_ / "Start/A/M/start");
  fs::create_directory_symlink("A", root_ / "Start/B");
  fs::create_directory_symlink("missing", root_ / "Start/dangling");
  const auto start = Clock::now();
  Start();
  Figure("scan of a tree with link loops", SecondsSince(start));
  EXPECT_EQ(Modules(), std::vector<std::u16string>{u"M"});
}

// 17 folders L0..L16, each with two links a and b to the next, and a module
// below L16: 65,536 paths lead to it, and it is listed once.
TEST_F(LimitsTest, LinksThatRejoinAtEveryLevelListAModuleOnce) {
  constexpr int kLevels = 16;
  for (int level = 0; level < kLevels; ++level) {
    const fs::path folder = root_ / "Start" / ("L" + std::to_string(level));
    fs::create_directories(folder);
    const fs::path next = fs::path("..") / ("L" + std::to_string(level + 1));
    fs::create_directory_symlink(next, folder / "a");
    fs::create_directory_symlink(next, folder / "b");
  }
  WriteCatalogue("L" + std::to_string(kLevels) + "/mod", "BibleName=M\r\nBible=Y\r\n", {}, 1);
  const auto start = Clock::now();
  Start();
  const double seconds = SecondsSince(start);
  Figure("scan of 16 levels of links that rejoin", seconds);
  EXPECT_EQ(Modules(), std::vector<std::u16string>{u"M"});
  EXPECT_LT(seconds, kCeilingSeconds);
}

// A catalogue of a gigabyte (a sparse file, its keys at the start) is no
// module's: the scan passes it by, the loader reads nothing of it, the check
// says why.
TEST_F(LimitsTest, ACatalogueOfAGigabyteIsNoModule) {
  constexpr std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;
  WriteCatalogue("Big", "BibleName=Big\r\nBible=Y\r\n", {"01.htm"}, 1);
  WriteFile("Start/Big/01.htm", "<h4>1\r\n<p>1 text\r\n");
  fs::resize_file(root_ / "Start/Big/lectcat.ini", kGigabyte);
  WriteCatalogue("Small", "BibleName=Small\r\nBible=Y\r\n", {}, 1);
  const auto start = Clock::now();
  Start();
  const double seconds = SecondsSince(start);
  Figure("start-up beside a 1 GB catalogue", seconds);
  EXPECT_EQ(Modules(), std::vector<std::u16string>{u"Small"});
  EXPECT_LT(seconds, kCeilingSeconds);

  lct::LoadModule(u"\\Start\\Big");
  EXPECT_STREQ(lct::CurrentModuleInfo().ChapterSign, "");
  EXPECT_TRUE(Items(App().BookList).empty());
  const lct::ModuleCheck check = lct::CheckModule(u"\\Start\\Big");
  EXPECT_FALSE(check.readable);
  ASSERT_EQ(check.findings.size(), 1u);
  EXPECT_EQ(check.findings[0].kind, lct::CheckKind::CatalogueTooLarge);
}

// 200 levels of folders with a module at level 100 and at the bottom, and
// a tree whose deepest paths pass the 1023 units of a path buffer: the
// modules within the limit are found, those beyond are skipped.
TEST_F(LimitsTest, DeepFolderTreesAreWalkedToThePathLimit) {
  std::string deep = "Start";
  for (int level = 1; level <= 200; ++level) {
    deep += "/d";
    if (level == 100 || level == 200) {
      WriteFile(deep + "/lectcat.ini", "BibleName=Level " + std::to_string(level) + "\r\nBible=Y\r\n");
    }
  }
  std::string deeper = "Start/x";
  for (int level = 1; level <= 600; ++level) {
    deeper += "/dd";
    if (level % 100 == 0) {
      WriteFile(deeper + "/lectcat.ini", "BibleName=Deeper " + std::to_string(level) + "\r\nBible=N\r\n");
    }
  }
  const auto start = Clock::now();
  Start();
  Figure("scan of 200 + 600 levels", SecondsSince(start));
  // "\Start\x" and 3 units a level: 300 levels fit, 400 do not.
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"Level 200", u"Level 100", u"Deeper 300", u"Deeper 200",
                                                    u"Deeper 100"}));
  ASSERT_TRUE(Pick(App().SourceList, 1));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

// Folder names the host allows: a colon (beside a folder named like the
// part before it), a quote, a newline, a leading dash, spaces and a UTF-8
// letter are module folders like any other, each opening its own books; a
// name that is not UTF-8 cannot be a device name and is not enumerated.
TEST_F(LimitsTest, AwkwardFolderNamesAreListedOrSkipped) {
  const std::vector<std::string> listed = {"mod", "mod:1", "quote\"d", "new\nline", "-dash", " spaced ", "\xD0\x96"};
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const std::string book = "book" + std::to_string(i) + ".htm";
    WriteCatalogue(listed[i], "BibleName=Module " + std::to_string(i) + "\r\nBible=Y\r\n", {book}, 1);
    WriteFile(fs::path("Start") / listed[i] / book, "<h4>One</h4>\r\n<p>1 Text " + std::to_string(i) + "\r\n");
  }
  WriteCatalogue("bad\xFF", "BibleName=Not UTF-8\r\nBible=Y\r\n", {}, 1);
  Start();
  const std::vector<std::u16string> modules = Modules();
  ASSERT_EQ(modules.size(), listed.size());
  for (int item = 1; item <= static_cast<int>(listed.size()); ++item) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(Pick(App().SourceList, item));
    const std::string module = plat::Utf16ToUtf8Lossy(SelectedText(App().SourceList));
    ASSERT_TRUE(module.starts_with("Module "));
    const std::string i = module.substr(7);
    EXPECT_EQ(Items(App().BookList), std::vector<std::u16string>{plat::Utf8ToUtf16Lossy("book" + i + ".htm")});
    EXPECT_EQ(ViewText(), plat::Utf8ToUtf16Lossy("\r\nOne\r\n\r\n  1 Text " + i));
  }
}

}  // namespace
}  // namespace robustness_test
