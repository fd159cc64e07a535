/*
 * Writes catalogues below a temporary device root and reads them back in two ways.
 * ReadCatalogueLine takes one line from an open handle; WalkCatalogue opens a folder's catalogue
 * itself, leaves out comments and blank lines, splits the others and hands each to a callback
 * until that returns Stop. The root has to be created first, since device paths such as \mod lead
 * into it. Several tests make a chosen open or read fail, and count the open file handles
 * afterwards to show that the walk closed its file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "library/CatalogueWalk.h"
#include "library/Limits.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Files.h"
#include "platform/core/HandleTable.h"
#include "tests/support/TempDevice.h"

namespace lct {
namespace {

namespace fs = std::filesystem;

// A fresh device root per test, with one module folder \mod in it.
class CatalogueFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-catalogue"));
    root_ = device_.root();
    fs::create_directory(root_ / "mod");
    plat::ResetFaults();
  }
  // Runs even after a fatal assertion, so a fault set by a test that ended early cannot strike in
  // the next one.
  void TearDown() override { plat::ResetFaults(); }

  void WriteCatalogue(const std::string& bytes) { device_.WriteFile("mod/lectcat.ini", bytes); }

  // Every line ReadCatalogueLine delivers from the catalogue, with its result.
  std::vector<std::string> ReadAllLines(std::size_t size = kCatalogueLineBytes) {
    std::vector<std::string> lines;
    plat::HANDLE file =
        plat::CreateFileW(u"\\mod\\lectcat.ini", plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                          plat::OPEN_EXISTING, plat::FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, plat::INVALID_HANDLE_VALUE);
    // One byte more than the reader is told about. The "#" in it changes if the reader writes too
    // far.
    std::vector<char> buffer(size + 1, '#');
    // A length of 0 means the end or a failure. Empty lines do not stop the loop, because they
    // arrive as a single line feed of length 1.
    for (int length; (length = ReadCatalogueLine(file, buffer.data(), size)) > 0;) {
      EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
      lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
    }
    EXPECT_EQ(buffer[size], '#') << "nothing written past the buffer";
    plat::CloseHandle(file);
    return lines;
  }

  // The lines a walk hands on, as "key|value" when split, else "-text".
  std::vector<std::string> WalkAll(const char16_t* folder = u"\\mod") {
    std::vector<std::string> seen;
    // The result is kept apart from the lines: it is false when the catalogue was not opened, but
    // stays true when a later read fails.
    walked_ = WalkCatalogue(folder, [&](const CatalogueLine& line) {
      seen.push_back(line.split ? std::string(line.key) + "|" + line.value
                                : "-" + std::string(line.text));
      return CatalogueStep::Continue;
    });
    return seen;
  }

  test::TempDevice device_;
  fs::path root_;
  bool walked_ = false;
};

struct LineEndCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

// The default buffer holds 1023 characters and a terminator. These texts fill it exactly, leave
// room for one more character, and run far over it. They must stand before the table, which copies
// them while the file's globals are set up in order.
const std::string k1023(1023, 'a');
const std::string k1022(1022, 'b');
const std::string k2000(2000, 'c');

// A line ends at LF, and one CR before it goes too, so CR CR LF leaves one CR. At the limit, 1022
// letters and the first CR make 1023 characters and still fit, while the second CR goes with the
// LF. The part of a long line that is cut off must not turn up as a line of its own.
const LineEndCase kLineEndCases[] = {
    {"Lf", "a\nb\n", {"a", "b"}},
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"CrCrLfKeepsOneCr", "a\r\r\n", {"a\r"}},
    {"CrInsideLine", "a\rb\n", {"a\rb"}},
    {"EmptyLinesAreALineFeed", "\n\r\nx\n", {"\n", "\n", "x"}},
    {"LastLineWithoutLineFeed", "a\nlast", {"a", "last"}},
    {"LastLineEndingInCr", "a\r\nlast\r", {"a", "last"}},
    {"EmptyFile", "", {}},
    {"Utf8BomNotStripped",
     "\xEF\xBB\xBF"
     "BibleName=X\n",
     {"\xEF\xBB\xBF"
      "BibleName=X"}},
    {"LineOf1023IsWhole", k1023 + "\n", {k1023}},
    {"LineOf1023WithCrLfIsWhole", k1023 + "\r\n", {k1023}},
    {"CrOfCrCrLfAtTheLimitKept", k1022 + "\r\r\nx\n", {k1022 + "\r", "x"}},
    {"LongerLineIsCutRestDropped", k2000 + "\nnext=1\n", {k2000.substr(0, 1023), "next=1"}},
    {"LongLastLineWithoutLineFeed", k2000, {k2000.substr(0, 1023)}},
};

// Joins the file fixture with the parameter, so each table row gets a fresh device root.
class CatalogueLineEnds : public CatalogueFiles,
                          public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(CatalogueLineEnds, Delivers) {
  WriteCatalogue(GetParam().bytes);
  EXPECT_EQ(ReadAllLines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueLineEnds, ::testing::ValuesIn(kLineEndCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CatalogueFiles, ReadStopsJustPastTheLine) {
  WriteCatalogue("ab\r\ncd\n");
  plat::HANDLE file =
      plat::CreateFileW(u"\\mod\\lectcat.ini", plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                        plat::OPEN_EXISTING, plat::FILE_ATTRIBUTE_NORMAL, nullptr);
  char line[kCatalogueLineBytes];
  // The length leaves out CR and LF, but both are consumed: four bytes are read for a result of 2.
  // The plain read after it must therefore find the "c", which a reader that fetched ahead would
  // have taken.
  EXPECT_EQ(ReadCatalogueLine(file, line, sizeof line), 2);
  char next = '\0';
  plat::DWORD read = 0;
  ASSERT_TRUE(plat::ReadFile(file, &next, 1, &read, nullptr));
  EXPECT_EQ(next, 'c');
  // No buffer, no room, and room for the terminator alone all give 0, as no character could be
  // delivered.
  EXPECT_EQ(ReadCatalogueLine(file, nullptr, sizeof line), 0);
  EXPECT_EQ(ReadCatalogueLine(file, line, 0), 0);
  EXPECT_EQ(ReadCatalogueLine(file, line, 1), 0);
  plat::CloseHandle(file);
  // The variable still holds the old handle value after the close. It must be refused like a null
  // or invalid handle.
  EXPECT_EQ(ReadCatalogueLine(file, line, sizeof line), 0);
  EXPECT_EQ(ReadCatalogueLine(nullptr, line, sizeof line), 0);
  EXPECT_EQ(ReadCatalogueLine(plat::INVALID_HANDLE_VALUE, line, sizeof line), 0);
}

TEST_F(CatalogueFiles, SmallBufferCutsNeverOverruns) {
  WriteCatalogue("abcdef\r\nxy\r\n");
  // Three characters fit beside the terminator. The rest, "def", is skipped up to the line feed,
  // so the next line starts cleanly at "xy".
  EXPECT_EQ(ReadAllLines(4), (std::vector<std::string>{"abc", "xy"}));
}

TEST_F(CatalogueFiles, WalkSkipsCommentsAndBlankLinesAndSplits) {
  // Only "//" at the very start makes a comment, so the indented one is split with the slashes in
  // its key. A line of spaces is not blank either and is handed on whole. "PathName x" has a key
  // but no "=", so it counts as not split. The last line needs no line end.
  WriteCatalogue(
      "// made by hand\r\n"
      "BibleName = My Bible\r\n"
      "\r\n"
      "  //Bible=Y\r\n"
      "PathName\r\n"
      "PathName x\r\n"
      "Bible Name=X\r\n"
      " \t \r\n"
      "biblename=lower\r\n"
      "ChapterQty=5");
  EXPECT_EQ(WalkAll(),
            (std::vector<std::string>{"BibleName|My Bible", "//Bible|Y", "-PathName", "-PathName x",
                                      "Bible|X", "- \t ", "biblename|lower", "ChapterQty|5"}));
  EXPECT_TRUE(walked_);
  EXPECT_EQ(plat::CountHandles(plat::HandleKind::File), 0u);
}

TEST_F(CatalogueFiles, LinesCarryTheirNumbersSkippedLinesCounted) {
  WriteCatalogue("// made by hand\r\nBibleName=A\r\n\r\n// note\r\nBible=Y\r\nPathName=01.htm");
  std::vector<int> numbers;
  WalkCatalogue(u"\\mod", [&](const CatalogueLine& line) {
    numbers.push_back(line.number);
    return CatalogueStep::Continue;
  });
  EXPECT_EQ(numbers, (std::vector<int>{2, 5, 6}));
}

TEST_F(CatalogueFiles, KeysComparedByteForByte) {
  WriteCatalogue("BibleName=A\nbiblename=B\nBIBLENAME=C\nBibleName\n");
  std::vector<std::string> names;
  WalkCatalogue(u"\\mod", [&](const CatalogueLine& line) {
    // Is must be false for the last line too: its text is the key, but it was not split. Otherwise
    // a second name would be added.
    if (line.Is("BibleName")) names.emplace_back(line.value);
    return CatalogueStep::Continue;
  });
  EXPECT_EQ(names, std::vector<std::string>{"A"});
}

TEST_F(CatalogueFiles, ReaderStopsTheWalkAndTheFileIsClosed) {
  WriteCatalogue("BibleName=A\nDesiredFontName=F\nBible=Y\nBibleName=B\nPathName=01.htm\n");
  int headerKeys = 0;
  std::vector<std::string> seen;
  EXPECT_TRUE(WalkCatalogue(u"\\mod", [&](const CatalogueLine& line) {
    seen.emplace_back(line.text);
    if (line.Is("BibleName") || line.Is("Bible")) ++headerKeys;
    // The second header key ends the walk, so the later BibleName is never seen. A stop asked for
    // by the reader still returns true, and the file has to be closed on this way out as well.
    return headerKeys == 2 ? CatalogueStep::Stop : CatalogueStep::Continue;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"BibleName=A", "DesiredFontName=F", "Bible=Y"}));
  EXPECT_EQ(plat::CountHandles(plat::HandleKind::File), 0u);
}

TEST_F(CatalogueFiles, NoCatalogue) {
  EXPECT_TRUE(WalkAll(u"\\elsewhere").empty());
  EXPECT_FALSE(walked_);
  EXPECT_TRUE(WalkAll(nullptr).empty());
  EXPECT_FALSE(walked_);
  WriteCatalogue("BibleName=A\n");
  // Makes the next open fail although the catalogue now exists. The caller sees the same result as
  // for a missing folder.
  plat::SetFault(plat::FaultPoint::FileOpen, 1);
  EXPECT_TRUE(WalkAll().empty());
  EXPECT_FALSE(walked_);
  EXPECT_EQ(plat::CountHandles(plat::HandleKind::File), 0u);
}

// A module folder whose device path is `length` units long, with a catalogue.
std::u16string MakeDeepModule(const fs::path& root, std::size_t length) {
  std::u16string device = u"\\mod";
  fs::path host = root / "mod";
  // Names are kept to 200 units because common file systems allow about 255 bytes for one name.
  // Each turn adds a separator and a name, so the length is met exactly: 1011 is 4 + 5 * 201 + 2.
  // The device path and the host path grow together and name the same folder.
  while (device.size() < length) {
    const std::size_t name = std::min<std::size_t>(200, length - device.size() - 1);
    device += u"\\" + std::u16string(name, u'd');
    host /= std::string(name, 'd');
  }
  fs::create_directories(host);
  std::ofstream(host / "lectcat.ini", std::ios::binary) << "BibleName=Deep\n";
  return device;
}

TEST_F(CatalogueFiles, CataloguePathMustFitItsBuffer) {
  // "\lectcat.ini" is 12 units; the path and its terminator fill 1024 units.
  const std::u16string fits = MakeDeepModule(root_, kTextUnits - 13);
  // The longest folder that works: 1011 + 12 + 1 = 1024.
  EXPECT_EQ(WalkAll(fits.c_str()), std::vector<std::string>{"BibleName|Deep"});
  EXPECT_TRUE(walked_);
  fs::remove_all(root_ / "mod");
  // One unit longer makes 1025. The catalogue does exist at that place, so only the length can be
  // the reason for refusing it.
  const std::u16string tooLong = MakeDeepModule(root_, kTextUnits - 12);
  EXPECT_TRUE(WalkAll(tooLong.c_str()).empty());
  EXPECT_FALSE(walked_);
}

TEST_F(CatalogueFiles, ReadErrorEndsTheWalkAndDropsTheHalfLine) {
  WriteCatalogue("ab\ncd\nef\n");
  // The line reader fetches one byte per read. Reads 1 to 3 take "ab" and its line feed, read 4
  // takes "c", and read 5 fails, so the lone "c" is dropped.
  plat::SetFault(plat::FaultPoint::FileRead, 5);  // inside "cd"
  EXPECT_EQ(ReadAllLines(), (std::vector<std::string>{"ab"}));
  plat::ResetFaults();

  // The walk reads in blocks: lines of three bytes cross every block
  // boundary (a power of two), and the second read fails.
  std::string lines;
  constexpr int kLines = 100000;
  // The 300,000 bytes must be more than one block, or there would be no second read to fail.
  for (int i = 0; i < kLines; ++i) lines += "ab\n";
  WriteCatalogue(lines);
  plat::SetFault(plat::FaultPoint::FileRead, 2);
  const std::vector<std::string> seen = WalkAll();
  EXPECT_TRUE(walked_);
  EXPECT_FALSE(seen.empty());
  EXPECT_LT(seen.size(), static_cast<std::size_t>(kLines));
  // Each line handed on must be a whole "ab". A half line left at the end of the first block would
  // make this count smaller than the size.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "-ab"), static_cast<std::ptrdiff_t>(seen.size()));
  EXPECT_EQ(plat::CountHandles(plat::HandleKind::File), 0u);
}

// The walk reads a block at a time and hands on exactly the lines the line
// reader delivers, blank and comment lines left out, also where lines, their
// CR LF and cut lines straddle the blocks.
TEST_F(CatalogueFiles, TheWalkSeesTheLinesTheLineReaderDelivers) {
  std::string bytes;
  for (int i = 0; bytes.size() < 100000; ++i) {
    bytes += std::string(static_cast<std::size_t>(i * 37 % 1500), static_cast<char>('a' + i % 26));
    bytes += i % 3 == 0 ? "\r\n" : i % 7 == 0 ? "\r\r\n" : "\n";
    if (i % 11 == 0) bytes += "\n//comment\n";
  }
  bytes += "last";
  WriteCatalogue(bytes);
  std::vector<std::string> expected;
  for (const std::string& line : ReadAllLines()) {
    // Applies the walk's two rules for leaving lines out to the line reader's result, so that the
    // two can be compared one to one.
    if (line != "\n" && !line.starts_with("//")) expected.push_back(line);
  }
  std::vector<std::string> seen;
  EXPECT_TRUE(WalkCatalogue(u"\\mod", [&](const CatalogueLine& line) {
    seen.emplace_back(line.text);
    return CatalogueStep::Continue;
  }));
  EXPECT_EQ(seen, expected);
}

// A catalogue past the size of any module's is not opened for a walk;
// one at that size is.
TEST_F(CatalogueFiles, ACatalogueOverTheLimitIsNotWalked) {
  WriteCatalogue("BibleName=X\n");
  // Growing the file adds zero bytes behind the one real line, so only the first line handed on
  // has a known text.
  fs::resize_file(root_ / "mod/lectcat.ini", kMaxCatalogueBytes);
  EXPECT_EQ(CatalogueAccessOf(u"\\mod"), CatalogueAccess::Readable);
  EXPECT_EQ(WalkAll().front(), "BibleName|X");
  fs::resize_file(root_ / "mod/lectcat.ini", kMaxCatalogueBytes + 1);
  EXPECT_EQ(CatalogueAccessOf(u"\\mod"), CatalogueAccess::TooLarge);
  EXPECT_TRUE(WalkAll().empty());
  EXPECT_FALSE(walked_);
  // A missing catalogue has an answer of its own and is not reported as too large.
  EXPECT_EQ(CatalogueAccessOf(u"\\none"), CatalogueAccess::Unopened);
  EXPECT_EQ(plat::CountHandles(plat::HandleKind::File), 0u);
}

TEST_F(CatalogueFiles, Utf16CatalogueYieldsNoKey) {
  const char16_t text[] = u"\uFEFFBibleName=X\nBible=Y\n";
  // The size counts bytes, and the 2 taken off is the terminating unit. Each letter has a zero
  // byte beside it, which ends a C string early, so no "=" is found. The file is still walked,
  // with no line split.
  WriteCatalogue(std::string(reinterpret_cast<const char*>(text), sizeof text - 2));
  bool anySplit = false;
  EXPECT_TRUE(WalkCatalogue(u"\\mod", [&](const CatalogueLine& line) {
    anySplit = anySplit || line.split;
    return CatalogueStep::Continue;
  }));
  EXPECT_FALSE(anySplit);
}

}  // namespace
}  // namespace lct
