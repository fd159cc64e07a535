// lectaria-cli search with the two options (also in a UTF-8 module), with
// characters the code page cannot hold, and in a module of more books than a
// range can name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliFixture.h"

namespace cli_test {
namespace {

class SearchOptionsTest : public CliFixture {
 protected:
  void WriteSmallModule() const {
    WriteFile(
        "Bible/lectcat.ini",
        Ansi(u"BibleName = Small\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n"
             u"PathName = 01.htm\r\nFullName = Книга\r\nShortName = Кн\r\nChapterQty = 1\r\n"));
    WriteFile("Bible/01.htm", Ansi(u"<h4>1</h4>\r\n<p>1 The light, a delight?\r\n<p>2 Ещё свет.\r\n"
                                   u"<p>3 Еще тьма.\r\n<p>4 Why? Who?\r\n"));
  }
  CliRun Search(std::vector<std::string> args) const {
    args.insert(args.begin(), "search");
    args.insert(args.begin() + 1, Lib("Bible"));
    return Run(args);
  }
};

TEST_F(SearchOptionsTest, WholeWordsAndYoAsYe) {
  WriteSmallModule();
  EXPECT_EQ(Search({"light"}).out, "Книга 1:1\n");
  EXPECT_EQ(Search({"--count", "ligh"}).out, "1\n");
  EXPECT_EQ(Search({"--whole-words", "--count", "ligh"}).out, "0\n");
  EXPECT_EQ(Search({"--whole-words", "--text", "--color=always", "light"}).out,
            "Книга 1:1\tThe \x1b[01;31m\x1b[Klight\x1b[m\x1b[K, a delight?\n");
  EXPECT_EQ(Search({"еще"}).out, "Книга 1:3\n");
  EXPECT_EQ(Search({"ещё"}).out, "Книга 1:2\n");
  EXPECT_EQ(Search({"--yo-as-ye", "еще"}).out, "Книга 1:2\nКнига 1:3\n");
  EXPECT_EQ(Search({"--yo-as-ye", "ЕЩЁ"}).out, "Книга 1:2\nКнига 1:3\n");
  EXPECT_EQ(Search({"--yo-as-ye", "--whole-words", "--mode", "exact", "ещё свет"}).out,
            "Книга 1:2\n");
}

// A module in UTF-8: the options by its own letters, the verse texts,
// their colours and the book names of verses and --range in its code page.
TEST_F(SearchOptionsTest, TheOptionsAndTextsOfAUtf8Module) {
  WriteFile("Bible/lectcat.ini",
            "CodePage = 65001\r\nBibleName = Small\r\nBible = Y\r\nChapterSign = <h4>\r\n"
            "VerseSign = <p>\r\nPathName = 01.htm\r\nFullName = Книга\r\nShortName = Кн\r\n"
            "ChapterQty = 1\r\n");
  WriteFile("Bible/01.htm",
            "<h4>1</h4>\r\n<p>1 Dios amó al mundo; rassvet рассвет.\r\n<p>2 ЕЩЁ свет—Ёж.\r\n");
  EXPECT_EQ(Search({"--count", "am"}).out, "1\n");
  EXPECT_EQ(Search({"--whole-words", "--count", "am"}).out, "0\n");
  EXPECT_EQ(Search({"--whole-words", "--text", "--color=always", "AMÓ", "--range", "Кн-Кн"}).out,
            "Книга 1:1\tDios \x1b[01;31m\x1b[Kamó\x1b[m\x1b[K al mundo; rassvet рассвет.\n");
  EXPECT_EQ(Search({"--whole-words", "свет"}).out, "Книга 1:2\n");
  EXPECT_EQ(Search({"еще"}).out, "");
  EXPECT_EQ(Search({"--yo-as-ye", "--text", "--color=always", "--mode", "any", "еще еж"}).out,
            "Книга 1:2\t\x1b[01;31m\x1b[KЕЩЁ\x1b[m\x1b[K свет—\x1b[01;31m\x1b[KЁж\x1b[m\x1b[K.\n");
  EXPECT_EQ(Run({"verses", Lib("Bible"), "Кн 1:2"}).out, "Книга 1:2\tЕЩЁ свет—Ёж.\n");
}

// A character the code page cannot hold is not a question mark.
TEST_F(SearchOptionsTest, AnEmojiMatchesNothing) {
  WriteSmallModule();
  EXPECT_EQ(Search({"?"}).out, "Книга 1:1\nКнига 1:4\n");
  const CliRun emoji = Search({"\xF0\x9F\x98\x80"});
  EXPECT_EQ(emoji.status, 0);
  EXPECT_EQ(emoji.out, "");
  EXPECT_EQ(Search({"light \xF0\x9F\x98\x80"}).out, "");
  EXPECT_EQ(Search({"--mode", "exact", "light\xF0\x9F\x98\x80"}).out, "");
  EXPECT_EQ(Search({"--mode", "any", "light свет \xF0\x9F\x98\x80"}).out,
            Search({"--mode", "any", "light свет"}).out);
  EXPECT_EQ(Search({"--mode", "any", "light свет"}).out, "Книга 1:1\nКнига 1:2\n");
  EXPECT_EQ(Search({"--mode", "any", "\xF0\x9F\x98\x80 \xE4\xB8\xAD"}).out, "");
}

// 65,540 book entries, all of one small file: a range names books 0 to
// 65,535 only, and the books past them are searched with all books.
TEST_F(SearchOptionsTest, MoreBooksThanARangeCanName) {
  constexpr int kBooks = 65540;
  std::string catalogue =
      "BibleName = Many\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n";
  for (int i = 0; i < kBooks; ++i) {
    catalogue += "PathName = b.htm\r\nFullName = B" + std::to_string(i) +
                 "\r\nShortName = b\r\nChapterQty = 1\r\n";
  }
  WriteFile("Bible/lectcat.ini", catalogue);
  WriteFile("Bible/b.htm", "<h4>1</h4>\r\n<p>1 word\r\n");

  EXPECT_EQ(Search({"--range", "0-0", "word"}).out, "B0 1:1\n");
  EXPECT_EQ(Search({"--range", "65534-65535", "word"}).out, "B65534 1:1\nB65535 1:1\n");
  for (const char* range : {"65535-65537", "1-65539"}) {
    SCOPED_TRACE(range);
    const CliRun run = Search({"--range", range, "word"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lectaria-cli: RANGE " + std::string(range) +
                           ": a range names books 0 to 65535 only\n");
  }
  EXPECT_EQ(Search({"--count", "word"}).out, std::to_string(kBooks) + "\n");
  const CliRun check = Run({"check", Lib("Bible")});
  EXPECT_NE(check.out.find("a range of books names only the first 65536"), std::string::npos)
      << check.out;
}

}  // namespace
}  // namespace cli_test
