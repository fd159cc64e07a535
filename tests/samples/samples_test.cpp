// The sample modules of the build, as the desktop program's own start-up
// scan finds them, read and checked through lectaria-cli; and lectaria-cli
// check on further modules the importer makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/samples/ProgramRun.h"
#include "tests/support/GroupHeaders.h"

namespace {

using samples_test::RunCli;
using samples_test::TempFolder;

const std::filesystem::path kSamples = LECTARIA_SAMPLES_DIR;

using lct::test::utf8::kBibleHeader;
using lct::test::utf8::kCommentaryHeader;
using lct::test::utf8::kOtherHeader;

// What the sources command printed, taken apart by ReadSources. A header with no module below it
// appears in headers but has no key in groups, so groups.at() throws for it.
struct Listing {
  // Header text -> the module folders below it (relative to the samples
  // folder), in list order.
  std::map<std::string, std::vector<std::string>> groups;
  // Kept apart from groups because the map sorts its keys and loses the printed order.
  std::vector<std::string> headers;
  std::vector<std::filesystem::path> folders;
  // Stays -1 when no count line was printed, which can never equal the number of folders.
  int count = -1;
};

// Lines "INDEX TAB TEXT TAB FOLDER", the headers without a folder, then
// "count TAB N".
Listing ReadSources(const samples_test::ProgramRun& run) {
  Listing listing;
  std::string header;
  for (const std::string& line : run.Lines()) {
    const std::size_t first = line.find('\t');
    // When there is no first tab, npos + 1 wraps to 0; this search then covers the whole line and
    // finds none either, so the test below drops the line.
    const std::size_t second = line.find('\t', first + 1);
    // Handled before the test for two tabs, since "count\t7" has only one and would be dropped
    // there.
    if (line.rfind("count\t", 0) == 0) {
      listing.count = std::stoi(line.substr(first + 1));
      continue;
    }
    if (first == std::string::npos || second == std::string::npos) continue;
    // For "1\tDemo\t/s/Demo" the tabs are at 1 and 6, so the text is the 4 characters from 2 and
    // the folder starts at 7.
    const std::string text = line.substr(first + 1, second - first - 1);
    const std::string folder = line.substr(second + 1);
    if (folder.empty()) {
      // The modules that follow are filed under this header until the next one comes.
      header = text;
      listing.headers.push_back(text);
      continue;
    }
    listing.folders.emplace_back(folder);
    // Works on the text of the paths alone, so the printed folder must begin as kSamples does;
    // kSamples/Commentaries/DemoNotes becomes "Commentaries/DemoNotes".
    listing.groups[header].push_back(std::filesystem::path(folder).lexically_relative(kSamples).generic_string());
  }
  return listing;
}

// The SWORD Bibles the build converted, by folder name.
std::vector<std::string> InstalledBibles(const std::filesystem::path& scratch) {
  // Stays empty in a build without the importer, and the test then expects no converted Bibles.
  std::vector<std::string> bibles;
#ifdef LECTARIA_IMPORT_EXE
  for (const char* name : {"KJV", "WEB"}) {
    if (samples_test::SwordBibleInstalled(name, scratch)) bibles.emplace_back(name);
  }
#else
  (void)scratch;
#endif
  return bibles;
}

// Whether the build converted that commentary.
bool SwordCommentaryInstalled(const std::string& name, const std::filesystem::path& scratch) {
#ifdef LECTARIA_IMPORT_EXE
  for (const std::string& line : samples_test::RunImport({"--list"}, scratch).Lines()) {
    // The tab after the name makes it match as a whole field: "MHCC" does not match a longer name
    // that begins with it. The kind must be the last field.
    if (line.starts_with(name + "\t") && line.ends_with("\tcommentary")) return true;
  }
#else
  (void)name;
  (void)scratch;
#endif
  return false;
}

// Gives items.size() for a missing item, which is greater than every real index, so a "less than"
// comparison against a found item fails for it.
std::size_t IndexOf(const std::vector<std::string>& items, const std::string& item) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == item) return i;
  }
  return items.size();
}

TEST(SampleModules, SourcesListsThemUnderTheirHeaders) {
  TempFolder temp;
  const Listing listing = ReadSources(RunCli({"sources", kSamples.string()}, temp.path()));
  EXPECT_EQ(listing.headers, (std::vector<std::string>{kBibleHeader, kOtherHeader, kCommentaryHeader}));

  // Found in name order, each filed directly below its header.
  const std::vector<std::string>& bibles = listing.groups.at(kBibleHeader);
  const std::size_t zero = IndexOf(bibles, "DemoZero");
  const std::size_t strong = IndexOf(bibles, "DemoStrong");
  const std::size_t demo = IndexOf(bibles, "Demo");
  // With demo known to be in the list, the two comparisons below also prove that DemoStrong and
  // DemoZero are there, since a missing one would get the index bibles.size().
  ASSERT_LT(demo, bibles.size());
  EXPECT_LT(zero, strong);
  EXPECT_LT(strong, demo);
  for (const std::string& name : InstalledBibles(temp.path())) {
    // Each module goes in above those found earlier, so names later in the order stand higher: KJV
    // and WEB come before DemoZero, and DemoZero before Demo.
    EXPECT_LT(IndexOf(bibles, name), zero) << name << " is missing from the Bible group";
  }
  EXPECT_EQ(listing.groups.at(kOtherHeader), std::vector<std::string>{"Garden"});
  std::vector<std::string> commentaries{"Commentaries/DemoNotes"};
  // MHCC is found after DemoNotes and so stands above it; it is expected only when the importer
  // lists it.
  if (SwordCommentaryInstalled("MHCC", temp.path())) commentaries.insert(commentaries.begin(), "Commentaries/MHCC");
  EXPECT_EQ(listing.groups.at(kCommentaryHeader), commentaries);
  // The count covers modules only; header lines add nothing to folders.
  EXPECT_EQ(listing.count, static_cast<int>(listing.folders.size()));
}

TEST(SampleModules, TheDemoReadsInRussianAndEnglish) {
  TempFolder temp;
  const samples_test::ProgramRun books = RunCli({"books", (kSamples / "Demo").string()}, temp.path());
  EXPECT_EQ(books.Lines(), (std::vector<std::string>{"0\tСад\t01.htm;2", "1\tРека\t02.htm;1",
                                                     "2\tThe Road\t03.htm;2"}));
  const std::string garden = RunCli({"read", (kSamples / "Demo").string(), "0", "1"}, temp.path()).out;
  EXPECT_NE(garden.find("  1 Садовник встал до рассвета и открыл калитку."), std::string::npos) << garden;
  // Book index 2 is the third book, and the second "2" is the chapter number.
  const std::string road = RunCli({"read", (kSamples / "Demo").string(), "2", "2"}, temp.path()).out;
  EXPECT_NE(road.find("  1 At the crossing he met the gardener."), std::string::npos) << road;
}

TEST(SampleModules, StrongNumbersAreLeftOutOfTheChapter) {
  TempFolder temp;
  const std::string text = RunCli({"read", (kSamples / "DemoStrong").string(), "0", "1"}, temp.path()).out;
  // The sentence is matched in one piece, so a number left between two of its words would break
  // the match.
  EXPECT_NE(text.find("  1 A sower went out at dawn to sow his field."), std::string::npos) << text;
  EXPECT_NE(text.find("  2 Some grain fell on the path, and the birds took it."), std::string::npos) << text;
}

TEST(SampleModules, ChaptersCountFromZero) {
  TempFolder temp;
  const std::filesystem::path module = kSamples / "DemoZero";
  EXPECT_EQ(RunCli({"chapters", module.string(), "0"}, temp.path()).Lines(),
            (std::vector<std::string>{"0", "1", "2"}));
  // The last "0" is the chapter number, so this reads the introduction that stands before chapter
  // 1.
  const std::string introduction = RunCli({"read", module.string(), "0", "0"}, temp.path()).out;
  EXPECT_NE(introduction.find("Вступление"), std::string::npos) << introduction;
}

// The demo modules and the converted Bibles alike.
TEST(SampleModules, EveryOneChecksClean) {
  TempFolder temp;
  const Listing listing = ReadSources(RunCli({"sources", kSamples.string()}, temp.path()));
  // Demo, DemoStrong, DemoZero, Garden and DemoNotes make five. Without this, an empty listing
  // would pass the loop with nothing checked.
  ASSERT_GE(listing.folders.size(), 5u);
  for (const std::filesystem::path& folder : listing.folders) {
    const samples_test::ProgramRun run = RunCli({"check", folder.string()}, temp.path());
    // EXPECT and not ASSERT, so one failing module does not keep the rest from being checked; the
    // message carries its folder and findings.
    EXPECT_EQ(run.status, 0) << folder << "\n" << run.out;
  }
}

#ifdef LECTARIA_IMPORT_EXE
// Strong numbers after the words and LF line ends; the chapter-zero option
// is checked on the Russian text.
TEST(ImportedModules, KjvWithStrongNumbersChecksClean) {
  TempFolder temp;
  if (!samples_test::SwordBibleInstalled("KJV", temp.path())) GTEST_SKIP() << "sword-text-kjv is not installed";
  // Converted into the temporary folder, which leaves the KJV among the samples untouched.
  const std::filesystem::path module = temp.path() / "KJV";
  const samples_test::ProgramRun import =
      samples_test::RunImport({"--strong", "--lf", "--lossy", "KJV", module.string()}, temp.path());
  ASSERT_EQ(import.status, 0) << import.err;
  const samples_test::ProgramRun run = RunCli({"check", module.string()}, temp.path());
  EXPECT_EQ(run.status, 0) << run.out;
}
#endif

}  // namespace
