// Modules in their own code pages, read, searched and jumped in one session:
// one that names CodePage=1252 beside one that names none (the device's
// 1251), and the same text imported in 1251 and in UTF-8.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/TextMarks.h"
#include "tests/search/SearchFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostFiles.h"

namespace search_test {
namespace {

constexpr const char16_t* kTexts = u"\\Texts";

class CodePageModulesTest : public SearchTest {
 protected:
  void Write(std::string_view relative, std::string_view bytes) const {
    WriteFile(relative, bytes);
  }

  // Scans \Texts as the working-folder chooser does and taps the module
  // named `name` (UTF-8) in SourceList; false when it is not listed.
  bool Open(std::string_view name) const {
    const std::vector<std::u16string> sources = Items(lct::App().SourceList);
    const auto found = std::find(sources.begin(), sources.end(), U16(name));
    if (found == sources.end()) return false;
    plat::TapTab(lct::App().Tabs, lct::kReadingPage);
    plat::TapComboItem(lct::App().SourceList, static_cast<int>(found - sources.begin()));
    RunQueue();
    return true;
  }

  static void Jump(std::size_t result) {
    ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kSearchPage));
    ASSERT_TRUE(plat::TapListItem(lct::App().SearchList, static_cast<int>(result)));
    RunQueue();
  }

  static bool ViewHas(std::string_view utf8) {
    return ViewText().find(U16(utf8)) != std::u16string::npos;
  }

  // Sets "Whole words only" and "ё as е" by tapping them where they differ.
  static void SetOptions(bool wholeWords, bool yoAsYe) {
    const lct::AppWindows& a = lct::App();
    for (const auto& [button, wanted] :
         {std::pair{a.OptionWholeWords, wholeWords}, std::pair{a.OptionYoAsYe, yoAsYe}}) {
      const bool checked = plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0) ==
                           static_cast<plat::LRESULT>(plat::BST_CHECKED);
      if (checked != wanted) TapOption(button);
    }
    RunQueue();
  }

  // The texts the view marks.
  static std::vector<std::u16string> Marked() {
    const auto& view = *plat::GetModel<plat::TextViewModel>(lct::App().View);
    std::vector<std::u16string> texts;
    for (const plat::TextMarks::Run& run : view.marks.runs)
      texts.push_back(view.text.substr(run.begin, run.end - run.begin));
    return texts;
  }
};

// Code page 1252 bytes of "Reina Valera" with "Génesis" and "Éxodo", their
// capitals folded by 1252's own letters; beside it a module in 1251 bytes
// that names no code page.
TEST_F(CodePageModulesTest, A1252ModuleAndOneWithoutReadAndSearchWithTheirOwnLetters) {
  Write("Texts/Spanish/lectcat.ini",
        "CodePage=1252\nBibleName=Reina Valera "
        "(espa\xF1ol)\nBible=Y\nChapterSign=<h4>\nVerseSign=<p>\n"
        "PathName=01.htm\nFullName=G\xE9nesis\nShortName=Gn\nChapterQty=1\n"
        "PathName=02.htm\nFullName=\xC9xodo\nShortName=Ex\nChapterQty=2\n");
  Write("Texts/Spanish/01.htm",
        "<h4>G\xE9nesis 1</h4>\n<p>1 Dios am\xF3 al mundo\n<p>2 \xC9L DIJO: \xBF"
        "D\xF3nde?\n");
  Write("Texts/Spanish/02.htm",
        "<h4>\xC9xodo 1</h4>\n<p>1 Nombres\n<h4>\xC9xodo 2</h4>\n<p>1 Y \xE9l am\xD3\n");
  Write("Texts/Russian/lectcat.ini",
        lct::test::Cp1251("BibleName=Синодальный\nBible=Y\nChapterSign=<h4>\nVerseSign=<p>\n"
                          "PathName=01.htm\nFullName=Бытие\nShortName=Быт\nChapterQty=1\n"));
  Write("Texts/Russian/01.htm",
        lct::test::Cp1251("<h4>Бытие 1</h4>\n<p>1 В начале сотворил Бог небо\n"));
  ASSERT_EQ(lct::ScanFolder(kTexts), 2);

  // The titles, each in its own code page.
  ASSERT_TRUE(Open("Reina Valera (español)"));
  EXPECT_EQ(Items(lct::App().BookList), Lines({"Génesis", "Éxodo"}));
  EXPECT_TRUE(ViewHas("Dios amó al mundo")) << plat::Utf16ToUtf8Lossy(ViewText());
  EXPECT_TRUE(ViewHas("ÉL DIJO: ¿Dónde?"));
  Search("AMÓ");
  EXPECT_EQ(Results(), Lines({"Génesis 1:1", "Éxodo 2:1"}));
  ChooseMode(lct::SearchExactPhrase);
  Search("él dijo");
  EXPECT_EQ(Results(), Lines({"Génesis 1:2"}));
  // Whole words by the code page's own letters: "am" stands inside "amó".
  ChooseMode(lct::SearchAllWords);
  SetOptions(true, false);
  Search("am");
  EXPECT_TRUE(Results().empty());
  Search("amó");
  ASSERT_EQ(Results(), Lines({"Génesis 1:1", "Éxodo 2:1"}));
  Jump(1);
  EXPECT_EQ(Marked(), Lines({"amÓ"}));
  SetOptions(false, false);

  ASSERT_TRUE(Open("Синодальный"));
  EXPECT_EQ(Items(lct::App().BookList), Lines({"Бытие"}));
  EXPECT_TRUE(ViewHas("В начале сотворил Бог небо"));
  ChooseMode(lct::SearchAllWords);
  Search("БОГ небо");
  EXPECT_EQ(Results(), Lines({"Бытие 1:1"}));

  // Back to the Spanish module: the jump from its result shows its chapter.
  ASSERT_TRUE(Open("Reina Valera (español)"));
  Search("él");
  ASSERT_EQ(Results(), Lines({"Génesis 1:2", "Éxodo 2:1"}));
  Jump(1);
  EXPECT_EQ(SelectedText(lct::App().BookList), U16("Éxodo"));
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"2");
  EXPECT_TRUE(ViewHas("Y él amÓ"));
}

#ifdef LECTARIA_IMPORT_EXE
// Latin and Cyrillic letters that the 1251 fold and the UTF-8 fold both
// fold, in both cases, with Ё, digits and punctuation.
constexpr std::string_view kUsfm =
    "\\id GEN\n\\toc2 Бытие\n\\c 1\n\\p\n\\v 1 В начале сотворил Бог небо и землю.\n"
    "\\v 2 Земля же была безвидна и пуста, и тьма над бездною.\n"
    "\\v 3 И сказал Бог: да будет СВЕТ. И стал свет; Light 1.\n"
    "\\c 2\n\\s1 Ёлка и ЁЖ\n\\p\n\\v 1 Так совершены небо и земля, ёж и ЁЛКА.\n"
    "\\v 2 GOD saw the light, and the Light was good — «свет».\n";

struct Query {
  int mode;
  const char* text;
  bool wholeWords = false;
  bool yoAsYe = false;
};

constexpr Query kQueries[] = {
    {lct::SearchAllWords, "бог свет"},
    {lct::SearchAllWords, "НЕБО ЗЕМЛ"},
    {lct::SearchAllWords, "light god"},
    {lct::SearchAllWords, "ёлка ёж"},
    {lct::SearchAllWords, "Ёж"},
    {lct::SearchAnyWord, "тьма light"},
    {lct::SearchAnyWord, "ЛИГХТ ёлка"},
    {lct::SearchAnyWord, "«свет»"},
    {lct::SearchExactPhrase, "небо и"},
    {lct::SearchExactPhrase, "the LIGHT was"},
    {lct::SearchExactPhrase, "свет. и"},
    {lct::SearchExactPhrase, "ёж и ёлка"},
    {lct::SearchExactPhrase, "h4"},
    {lct::SearchExactPhrase, ""},
    {lct::SearchAllWords, "свет", true},
    {lct::SearchAllWords, "ЗЕМЛ", true},
    {lct::SearchAnyWord, "light небо", true},
    {lct::SearchExactPhrase, "и тьма", true},
    {lct::SearchAllWords, "елка еж", false, true},
    {lct::SearchAnyWord, "ЕЖ", true, true},
    {lct::SearchExactPhrase, "еж и елка", false, true},
};

class SameTextTwoCodePages : public CodePageModulesTest {
 protected:
  void SetUp() override {
    CodePageModulesTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(lct::test::WriteHostFile(root_ / "usfm" / "01.usfm", std::string(kUsfm)));
    for (const auto& [folder, codePage] :
         {std::pair{"Texts/One", "1251"}, std::pair{"Texts/Eight", "65001"}}) {
      const lct::test::ProgramRun import = lct::test::RunProgram(
          LECTARIA_IMPORT_EXE,
          {"--usfm", "--codepage", codePage, "--name", std::string("Text ") + codePage,
           (root_ / "usfm").string(), (root_ / folder).string()},
          scratch_.path());
      ASSERT_EQ(import.status, 0) << import.err;
    }
    ASSERT_EQ(lct::ScanFolder(kTexts), 2);
  }

  // What the user sees of the module: its books, each chapter's view, the
  // result lines of every query and what the jump to its last result marks.
  std::vector<std::u16string> Seen(std::string_view name) {
    std::vector<std::u16string> seen;
    EXPECT_TRUE(Open(name));
    seen = Items(lct::App().BookList);
    for (int chapter = 0; chapter < 2; ++chapter) {
      plat::TapComboItem(lct::App().ChapterList, chapter);
      RunQueue();
      seen.push_back(ViewText());
    }
    for (const Query& query : kQueries) {
      ChooseMode(query.mode);
      SetOptions(query.wholeWords, query.yoAsYe);
      Search(query.text);
      seen.push_back(u"-- " + U16(query.text));
      const std::vector<std::u16string> results = Results();
      seen.insert(seen.end(), results.begin(), results.end());
      if (results.empty()) continue;
      Jump(results.size() - 1);
      seen.push_back(u"marked:");
      for (const std::u16string& marked : Marked()) seen.push_back(marked);
    }
    SetOptions(false, false);
    return seen;
  }

  lct::test::TempFolder scratch_{"lectaria-codepage-import"};
};

TEST_F(SameTextTwoCodePages, GiveTheSameViewsAndResults) {
  const std::vector<std::u16string> cp1251 = Seen("Text 1251");
  const std::vector<std::u16string> utf8 = Seen("Text 65001");
  EXPECT_EQ(cp1251, utf8);
  // Not the same by being empty: the texts and the hits are there.
  ASSERT_GE(utf8.size(), 3u);
  EXPECT_EQ(utf8[0], u"Бытие");
  EXPECT_NE(utf8[2].find(u"ёж и ЁЛКА"), std::u16string::npos);
  for (const char* hit : {"Бытие 1:3", "Бытие 2:2", "Бытие 2:0", "Бытие 2:1", "ЁЛКА", "ёж"}) {
    EXPECT_NE(std::find(utf8.begin(), utf8.end(), U16(hit)), utf8.end()) << hit;
  }
  // The jump from a result of the UTF-8 module.
  ChooseMode(lct::SearchAllWords);
  Search("ЁЛКА");
  ASSERT_EQ(Results(), Lines({"Бытие 2:0", "Бытие 2:1"}));
  plat::TapComboItem(lct::App().ChapterList, 0);
  RunQueue();
  Jump(1);
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"2");
  EXPECT_TRUE(ViewHas("Так совершены небо и земля, ёж и ЁЛКА."));
}
#endif

}  // namespace
}  // namespace search_test
