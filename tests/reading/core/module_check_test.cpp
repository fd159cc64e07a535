// The module check on small modules with one fault each: which findings it
// names, on which file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "reading/check/ModuleCheck.h"
#include "tests/support/TempDevice.h"

namespace {

using lct::CheckKind;

constexpr const char16_t* kModule = u"\\Texts\\Mod";
// The same catalogue without its Bible key is a fault below kModule but not here, because the
// check looks at the folder's path.
constexpr const char16_t* kCommentary = u"\\Texts\\Commentaries\\Mod";

// Lines 1 to 12 of a clean catalogue: four module keys and two books.
std::vector<std::string> Standard() {
  return {"BibleName = Demo", "Bible = Y",        "ChapterSign = <h4>", "VerseSign = <p>",
          "PathName = 01.htm", "FullName = One",  "ShortName = One",    "ChapterQty = 2",
          "PathName = 02.htm", "FullName = Two",  "ShortName = Two",    "ChapterQty = 1"};
}

// The last line gets its line end too, so a catalogue built here never raises NoFinalLineEnd by
// itself.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Line `number` (from 1) replaced, inserted before, or erased.
std::vector<std::string> Replaced(std::vector<std::string> lines, std::size_t number, const std::string& line) {
  // The lines are taken by value, so calls can be nested and Standard() stays as it is. The number
  // must name an existing line: the index is not checked, and 0 would wrap round.
  lines[number - 1] = line;
  return lines;
}
std::vector<std::string> Inserted(std::vector<std::string> lines, std::size_t number, const std::string& line) {
  // One past the last line is allowed and appends: 13 puts a line after the twelve of Standard().
  // Lines from the given number on move down by one, so a later Replaced must use the new numbers.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(number - 1), line);
  return lines;
}
std::vector<std::string> Erased(std::vector<std::string> lines, std::size_t number) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
  return lines;
}

// Two chapter markers here and one in kBookTwo, to agree with ChapterQty 2 and 1 in Standard(). A
// change to either side brings ChapterCount findings into the cases meant to be clean.
const std::string kBookOne = "<h4>1\r\n<p>1 a\r\n<h4>2\r\n<p>1 b\r\n";
const std::string kBookTwo = "<h4>1\r\n<p>1 c\r\n";

std::map<std::string, std::string> StandardBooks() { return {{"01.htm", kBookOne}, {"02.htm", kBookTwo}}; }

struct Expected {
  CheckKind kind;
  std::string file;
  // Counted from 1; 0 goes with findings that belong to no single line, such as a missing
  // catalogue or a missing module key.
  int line;
};

struct Case {
  const char* name;
  std::string catalogue;  // empty: no catalogue at all
  std::map<std::string, std::string> books;
  // Compared as a whole and in order, so a case must list every finding its change causes, in the
  // order the check gives them.
  std::vector<Expected> findings;
  // Left empty, the wording is not compared. Where it names a column, the column counts bytes from
  // 1: "FullName = On" takes 13, so the 0x98 behind it is at column 14.
  std::string phrase = "";  // the first finding's text holds it
  const char16_t* folder = kModule;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Puts a zero byte after each character, which gives correct UTF-16 for ASCII alone. The zeros are
// appended as single chars because a zero in a plain literal would end it.
std::string Utf16Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

// Brings a line exactly to a limit or one byte over. In the catalogue "//" and 1021 more make 1023
// bytes, which pass, and 1022 make 1024, which don't. In a book "<p>1 " is five bytes, so 4090
// letters give 4095 and 4091 give 4096.
std::string Repeated(char c, std::size_t count) { return std::string(count, c); }

std::vector<std::string> ManyUndefined() {
  std::vector<std::string> lines = Standard();
  for (int i = 0; i < 12; ++i) lines.push_back("// \x98");
  return lines;
}

std::vector<Case> Cases() {
  const std::string standard = Crlf(Standard());
  std::string noFinal = standard;
  noFinal.resize(noFinal.size() - 2);
  std::string bom = "\xEF\xBB\xBF" + standard;
  // The catalogue says 02.htm. The book must be reported as NameCase and not as missing.
  std::map<std::string, std::string> caseOnly = {{"01.htm", kBookOne}, {"02.HTM", kBookTwo}};
  std::map<std::string, std::string> semicolon = {{"01.htm", kBookOne}, {"02;x.htm", kBookTwo}};
  std::map<std::string, std::string> onlyOne = {{"01.htm", kBookOne}};

  return {
      {"clean", standard, StandardBooks(), {}},
      {"no catalogue", "", StandardBooks(), {{CheckKind::NoCatalogue, "lectcat.ini", 0}}},
      {"no ShortName: not listed, keys pending, search counts it",
       Crlf(Erased(Standard(), 7)),
       StandardBooks(),
       {{CheckKind::EntryNotListed, "lectcat.ini", 5},
        {CheckKind::SearchNumbering, "lectcat.ini", 6},
        {CheckKind::ChapterCount, "lectcat.ini", 7},
        {CheckKind::KeyPending, "lectcat.ini", 10}},
       "it has no ShortName; its PathName, FullName and ChapterQty stay pending and join the next entry"},
      {"ChapterQty 0",
       Crlf(Replaced(Standard(), 8, "ChapterQty = 0")),
       StandardBooks(),
       {{CheckKind::EntryNotListed, "lectcat.ini", 5}, {CheckKind::SearchNumbering, "lectcat.ini", 6}},
       "its ChapterQty is 0"},
      {"ChapterQty not a number",
       Crlf(Replaced(Standard(), 8, "ChapterQty = abc")),
       StandardBooks(),
       {{CheckKind::EntryNotListed, "lectcat.ini", 5}, {CheckKind::SearchNumbering, "lectcat.ini", 6}},
       "its ChapterQty \"abc\" is not a number"},
      {"ChapterQty below 0",
       Crlf(Replaced(Standard(), 8, "ChapterQty = -2")),
       StandardBooks(),
       {{CheckKind::EntryNotListed, "lectcat.ini", 5}, {CheckKind::SearchNumbering, "lectcat.ini", 6}},
       "below 0"},
      {"module key changed after book entries",
       Crlf(Inserted(Standard(), 9, "VerseSign = <v>")),
       StandardBooks(),
       {{CheckKind::ModuleKeyAfterBooks, "lectcat.ini", 9}},
       "after 1 book entry: the reader shows every book with the catalogue's last VerseSign, but the search takes this one only for the books below it and searches the book above with VerseSign \"<p>\""},
      {"module key repeated unchanged after book entries", Crlf(Inserted(Standard(), 9, "ChapterSign = <h4>")),
       StandardBooks(), {}},
      {"book file missing", standard, onlyOne, {{CheckKind::BookFileMissing, "lectcat.ini", 9}}},
      {"book file name matches only ignoring case", standard, caseOnly,
       {{CheckKind::NameCase, "lectcat.ini", 9}}, "is named 02.HTM on disk"},
      {"ChapterQty above the markers",
       Crlf(Replaced(Standard(), 8, "ChapterQty = 3")),
       StandardBooks(),
       {{CheckKind::ChapterCount, "lectcat.ini", 8}},
       "has 2 chapter markers (\"<h4>\"): chapter 3 is offered but shows nothing"},
      {"ChapterQty below the markers",
       Crlf(Replaced(Standard(), 8, "ChapterQty = 1")),
       StandardBooks(),
       {{CheckKind::ChapterCount, "lectcat.ini", 8}},
       "chapter 2 is never offered"},
      {"ChapterQty above the markers, chapters from 0",
       Crlf(Replaced(Inserted(Standard(), 5, "ChapterZero = Y"), 9, "ChapterQty = 3")),
       StandardBooks(),
       {{CheckKind::ChapterCount, "lectcat.ini", 9}},
       "chapter 2 is offered but shows nothing"},
      {"catalogue's last line without line end", noFinal, StandardBooks(),
       {{CheckKind::NoFinalLineEnd, "lectcat.ini", 12}}},
      {"book's last line without line end", standard, {{"01.htm", kBookOne}, {"02.htm", "<h4>1\r\n<p>1 c"}},
       {{CheckKind::NoFinalLineEnd, "02.htm", 2}}},
      {"catalogue line of 1023 bytes", Crlf(Inserted(Standard(), 13, "//" + Repeated('x', 1021))), StandardBooks(),
       {}},
      {"catalogue line of 1024 bytes", Crlf(Inserted(Standard(), 13, "//" + Repeated('x', 1022))), StandardBooks(),
       {{CheckKind::LineTooLong, "lectcat.ini", 13}}, "1024 bytes long, over the reader's limit of 1023"},
      {"book line of 4095 bytes", standard,
       {{"01.htm", kBookOne}, {"02.htm", "<h4>1\r\n<p>1 " + Repeated('c', 4090) + "\r\n"}}, {}},
      {"book line of 4096 bytes", standard,
       {{"01.htm", kBookOne}, {"02.htm", "<h4>1\r\n<p>1 " + Repeated('c', 4091) + "\r\n"}},
       {{CheckKind::LineTooLong, "02.htm", 2}}},
      {"UTF-8 byte-order mark", bom, StandardBooks(),
       {{CheckKind::ModuleNotListed, "lectcat.ini", 0}, {CheckKind::ByteOrderMark, "lectcat.ini", 1}},
       "no BibleName"},
      {"UTF-16 catalogue", Utf16Le(standard), StandardBooks(),
       {{CheckKind::ModuleNotListed, "lectcat.ini", 0},
        {CheckKind::ModuleNotListed, "lectcat.ini", 0},
        {CheckKind::ModuleKeyMissing, "lectcat.ini", 0},
        {CheckKind::ModuleKeyMissing, "lectcat.ini", 0},
        {CheckKind::ByteOrderMark, "lectcat.ini", 1}}},
      {"undefined byte in the catalogue", Crlf(Replaced(Standard(), 6, "FullName = On\x98" "e")), StandardBooks(),
       {{CheckKind::UndefinedByte, "lectcat.ini", 6}}, "byte 0x98 at column 14 is not defined in code page 1251"},
      {"undefined byte in a book", standard, {{"01.htm", "<h4>1\r\n<p>1 \x98\x98\r\n<h4>2\r\n"}, {"02.htm", kBookTwo}},
       {{CheckKind::UndefinedByte, "01.htm", 2}}, "2 bytes are not defined"},
      {"many lines alike are counted past ten", Crlf(ManyUndefined()), StandardBooks(),
       {{CheckKind::UndefinedByte, "lectcat.ini", 13}, {CheckKind::UndefinedByte, "lectcat.ini", 14},
        {CheckKind::UndefinedByte, "lectcat.ini", 15}, {CheckKind::UndefinedByte, "lectcat.ini", 16},
        {CheckKind::UndefinedByte, "lectcat.ini", 17}, {CheckKind::UndefinedByte, "lectcat.ini", 18},
        {CheckKind::UndefinedByte, "lectcat.ini", 19}, {CheckKind::UndefinedByte, "lectcat.ini", 20},
        {CheckKind::UndefinedByte, "lectcat.ini", 21}, {CheckKind::UndefinedByte, "lectcat.ini", 22},
        {CheckKind::UndefinedByte, "lectcat.ini", 0}}},
      {"zero byte in a catalogue line", Crlf(Inserted(Standard(), 13, std::string("// a\0b", 6))), StandardBooks(),
       {{CheckKind::ZeroByte, "lectcat.ini", 13}}},
      {"zero byte in a book", standard,
       {{"01.htm", std::string("<h4>1\r\n<p>1 a\r\n\0<h4>2\r\n<p>1 b\r\n", 30)}, {"02.htm", kBookTwo}},
       {{CheckKind::ChapterCount, "lectcat.ini", 8}, {CheckKind::ZeroByte, "01.htm", 3}}},
      {"no BibleName", Crlf(Erased(Standard(), 1)), StandardBooks(), {{CheckKind::ModuleNotListed, "lectcat.ini", 0}},
       "no BibleName"},
      {"no Bible", Crlf(Erased(Standard(), 2)), StandardBooks(), {{CheckKind::ModuleNotListed, "lectcat.ini", 0}},
       "no Bible key"},
      {"no Bible below a Commentaries path", Crlf(Erased(Standard(), 2)), StandardBooks(), {}, "", kCommentary},
      {"two BibleName lines before Bible", Crlf(Inserted(Standard(), 2, "BibleName = Again")), StandardBooks(),
       {{CheckKind::ModuleNotListed, "lectcat.ini", 3}}, "stopped at line 2"},
      {"two Bible lines before BibleName", Crlf(Inserted(Replaced(Standard(), 1, "Bible = Y"), 3, "BibleName = Demo")),
       StandardBooks(), {{CheckKind::ModuleNotListed, "lectcat.ini", 3}}, "BibleName comes after"},
      {"semicolon in PathName", Crlf(Replaced(Standard(), 9, "PathName = 02;x.htm")), semicolon,
       {{CheckKind::PathNameSemicolon, "lectcat.ini", 12}}},
      {"no ChapterSign", Crlf(Erased(Standard(), 3)), StandardBooks(),
       {{CheckKind::ModuleKeyMissing, "lectcat.ini", 0},
        {CheckKind::ChapterCount, "lectcat.ini", 7},
        {CheckKind::ChapterCount, "lectcat.ini", 11}},
       "no ChapterSign"},
      {"no VerseSign", Crlf(Erased(Standard(), 4)), StandardBooks(), {{CheckKind::ModuleKeyMissing, "lectcat.ini", 0}},
       "no VerseSign"},
  };
}

class ModuleCheckTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-check"));
    // The cases with 0x98 depend on this: the byte is undefined in 1251, and their phrases name
    // that code page.
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
  }
  void TearDown() override { plat::ResetAnsiCodePageForTesting(); }

  // Turns the module's device path into one relative to the test device: "\Texts\Mod" becomes
  // "/Texts/Mod" and then "Texts/Mod". The folder must begin with a backslash, since the first
  // character is dropped unseen, and an empty folder would make substr throw.
  void Write(const std::u16string& folder, const std::string& name, const std::string& bytes) const {
    std::string host = plat::Utf16ToUtf8Lossy(folder);
    for (char& c : host) {
      if (c == '\\') c = '/';
    }
    // With its leading slash the path would be absolute and no longer lie below the device's root.
    device_.WriteFile(std::filesystem::path(host.substr(1)) / name, bytes);
  }

  lct::test::TempDevice device_;
};

TEST_P(ModuleCheckTest, NamesEachFault) {
  const Case& c = GetParam();
  // No file is written for an empty catalogue, so that case tests a catalogue that is absent, not
  // one of zero bytes. The readable flag below follows the same condition.
  if (!c.catalogue.empty()) Write(c.folder, "lectcat.ini", c.catalogue);
  for (const auto& [name, bytes] : c.books) Write(c.folder, name, bytes);

  const lct::ModuleCheck result = lct::CheckModule(c.folder);
  EXPECT_EQ(result.readable, !c.catalogue.empty());
  // Both lists become strings of kind, file and line, so a mismatch prints as readable text and
  // neither struct needs a comparison operator.
  std::vector<std::string> got;
  for (const lct::CheckFinding& finding : result.findings) {
    got.push_back(std::string(lct::CheckKindName(finding.kind)) + " " + plat::Utf16ToUtf8Lossy(finding.file) + ":" +
                  std::to_string(finding.line));
  }
  std::vector<std::string> wanted;
  for (const Expected& e : c.findings) {
    wanted.push_back(std::string(lct::CheckKindName(e.kind)) + " " + e.file + ":" + std::to_string(e.line));
  }
  EXPECT_EQ(got, wanted);
  // EXPECT_EQ does not stop the test, so findings can still be empty here, and front() would then
  // be undefined. Nothing is lost by skipping: the comparison above has already failed for a case
  // that wanted one.
  if (!c.phrase.empty() && !result.findings.empty()) {
    const std::string text = plat::Utf16ToUtf8Lossy(result.findings.front().text);
    EXPECT_NE(text.find(c.phrase), std::string::npos) << text;
  }
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique.
// "UTF-8 byte-order mark" becomes "UTF_8_byte_order_mark"; two case names that differ only in
// punctuation would become the same and clash.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.name; *p != '\0'; ++p) {
    const char c = *p;
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += keep ? c : '_';
  }
  return name;
}

// Cases() runs while the tests are being registered, before any SetUp, so it can build strings but
// can't use the device or rely on the code page set there.
INSTANTIATE_TEST_SUITE_P(Faults, ModuleCheckTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
