// The module check of modules that name their code page: the texts read in
// it, and its invalid bytes (for UTF-8, invalid sequences and a book line
// cut inside a character) flagged.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "reading/check/ModuleCheck.h"
#include "tests/support/TempDevice.h"

namespace {

using lct::CheckKind;

constexpr const char16_t* kModule = u"\\Texts\\Mod";

// codePageLine is either empty or brings its own "\r\n", since it is put straight in front of
// BibleName. The catalogue offers one chapter, so a book passed with it needs exactly one "<h4>"
// to raise no finding about its chapter count.
std::string Catalogue(const std::string& codePageLine, const std::string& bookName) {
  return codePageLine +
         "BibleName=Demo\r\nBible=Y\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
         "PathName=01.htm\r\nFullName=" +
         bookName + "\r\nShortName=B\r\nChapterQty=1\r\n";
}

class CodePageCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-codepage-check"));
    // Stands for the device's own code page, which a module without a CodePage line is read in.
    // The setting outlives the fixture, so TearDown has to reset it for the tests that follow.
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
  }
  void TearDown() override { plat::ResetAnsiCodePageForTesting(); }

  // Writes both files under the same names each time, so a second call in a test checks the new
  // pair. The writes use EXPECT because ASSERT macros return without a value and can't stand in a
  // function that returns one.
  lct::ModuleCheck Check(const std::string& catalogue, const std::string& book) {
    EXPECT_TRUE(device_.WriteFile("Texts/Mod/lectcat.ini", catalogue));
    EXPECT_TRUE(device_.WriteFile("Texts/Mod/01.htm", book));
    return lct::CheckModule(kModule);
  }

  lct::test::TempDevice device_;
};

TEST_F(CodePageCheckTest, ACleanUtf8ModuleSaysItsCodePageAndNothingElse) {
  const lct::ModuleCheck result =
      Check(Catalogue("CodePage=65001\r\n", "Бытие"), "<h4>Бытие 1</h4>\r\n<p>1 Dios amó, Бог\r\n");
  EXPECT_TRUE(result.readable);
  EXPECT_TRUE(result.codePageNamed);
  EXPECT_EQ(result.codePage, 65001u);
  EXPECT_TRUE(result.findings.empty())
      << (result.findings.empty() ? "" : plat::Utf16ToUtf8Lossy(result.findings[0].text));
}

TEST_F(CodePageCheckTest, ABrokenUtf8SequenceIsFlaggedWithItsLineAndColumn) {
  const lct::ModuleCheck result =
      Check(Catalogue("CodePage=65001\r\n", "Book"),
            "<h4>Book 1</h4>\r\n<p>1 ok \xD0\x91\r\n<p>2 am\xF3 and \xE2\x80\r\n");
  ASSERT_EQ(result.findings.size(), 1u);
  const lct::CheckFinding& finding = result.findings[0];
  EXPECT_EQ(finding.kind, CheckKind::UndefinedByte);
  EXPECT_EQ(finding.file, u"01.htm");
  EXPECT_EQ(finding.line, 3);
  EXPECT_EQ(
      finding.text,
      u"2 byte sequences are not valid UTF-8, the module's code page 65001, the first at column 8 "
      u"(byte 0xF3): they show as replacement characters");
}

TEST_F(CodePageCheckTest, ABookLineCutInsideACharacterSaysSo) {
  // "<p>1  " (six bytes) and 2046 two-byte letters: byte 4096, the first the
  // reader leaves for the next line, is the second half of one.
  std::string letters;
  for (int i = 0; i < 2046; ++i) letters += "\xD0\xB6";
  const lct::ModuleCheck inside = Check(Catalogue("CodePage=65001\r\n", "Book"),
                                        "<h4>Book 1</h4>\r\n<p>1  " + letters + "\r\n");
  // A single finding also means that the halves of the split letter are not reported as invalid
  // UTF-8 on top of the long line.
  ASSERT_EQ(inside.findings.size(), 1u);
  EXPECT_EQ(inside.findings[0].kind, CheckKind::LineTooLong);
  EXPECT_EQ(inside.findings[0].line, 2);
  EXPECT_NE(inside.findings[0].text.find(u"the cut after byte 4095 falls inside a character"),
            std::u16string::npos);

  // One byte less in front and the cut falls between two letters.
  const lct::ModuleCheck between =
      Check(Catalogue("CodePage=65001\r\n", "Book"), "<h4>Book 1</h4>\r\n<p>1 " + letters + "\r\n");
  // The line is now 5 + 4092 = 4097 bytes, still over the limit, but 5 + 2045 * 2 = 4095, so the
  // cut comes right after the 2045th letter.
  ASSERT_EQ(between.findings.size(), 1u);
  EXPECT_EQ(between.findings[0].kind, CheckKind::LineTooLong);
  EXPECT_EQ(between.findings[0].text.find(u"inside a character"), std::u16string::npos);
}

// 0x98 is defined in 1252 but not in 1251; 0x81 in neither.
TEST_F(CodePageCheckTest, ASingleByteCodePageDecidesWhichBytesAreUndefined) {
  // 0xE9 is a letter in both code pages, so 0x98 alone makes the difference. "<p>1 a" is six bytes
  // long, which puts it at column 7.
  const std::string book = "<h4>G\xE9nesis 1</h4>\r\n<p>1 a\x98z\r\n";
  const lct::ModuleCheck named = Check(Catalogue("CodePage=1252\r\n", "G\xE9nesis"), book);
  EXPECT_TRUE(named.codePageNamed);
  EXPECT_EQ(named.codePage, 1252u);
  EXPECT_TRUE(named.findings.empty());

  // With no CodePage line the check falls back to the 1251 set in SetUp, and the same bytes now
  // give a finding.
  const lct::ModuleCheck device = Check(Catalogue("", "G\xE9nesis"), book);
  EXPECT_FALSE(device.codePageNamed);
  EXPECT_EQ(device.codePage, 1251u);
  ASSERT_EQ(device.findings.size(), 1u);
  EXPECT_NE(device.findings[0].text.find(u"byte 0x98 at column 7 is not defined in code page 1251"),
            std::u16string::npos);

  // A number that is not taken as a code page leaves codePageNamed false, as if the line were
  // absent. Just the count of findings is compared here, not their kind.
  const lct::ModuleCheck unknown = Check(Catalogue("CodePage=12345\r\n", "G\xE9nesis"), book);
  EXPECT_FALSE(unknown.codePageNamed);
  EXPECT_EQ(unknown.findings.size(), 1u);
}

}  // namespace
