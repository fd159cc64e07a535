// The words of a search marked in the chapter a result leads to: for each
// mode and option on a fixture chapter, none after a chapter picked by hand
// or a new search text, and F3 putting the next mark's line first.
#include <string>
#include <vector>

#include "platform/ui/TextMarks.h"
#include "shell/search/SearchMarks.h"
#include "tests/search/SearchFixture.h"

namespace search_test {
namespace {

// Chapter 2 shows as: CR LF "2" CR LF CR LF "  1 Свет и светильник." CR LF CR
// LF "  2 Ещё свет, и тьма." CR LF CR LF "  3 Бог увидел свет."
constexpr const char* kBook =
    "<h4>1</h4>\n<p>1 Начало.\n<h4>2</h4>\n<p>1 Свет и светильник.\n<p>2 Ещё свет, и тьма.\n<p>3 "
    "Бог увидел "
    "свет.\n";

class SearchMarksTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    WriteCatalogue(
        "ChapterSign=<h4>\nVerseSign=<p>\nPathName=b.htm\nFullName=Книга\nShortName=К\nChapterQty="
        "2\n");
    WriteBook("b.htm", kBook);
    OpenModule();
  }

  static plat::TextViewModel& View() {
    return *plat::GetModel<plat::TextViewModel>(lct::App().View);
  }

  // The marked runs as the texts they cover.
  static std::vector<std::u16string> Marked() {
    std::vector<std::u16string> texts;
    for (const plat::TextMarks::Run& run : View().marks.runs)
      texts.push_back(View().text.substr(run.begin, run.end - run.begin));
    return texts;
  }

  static void PickResult(int index) {
    ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kSearchPage));
    ASSERT_TRUE(plat::TapListItem(lct::App().SearchList, index));
    RunQueue();
  }
};

struct MarksCase {
  const char* name;
  int mode;
  bool wholeWords;
  bool yoAsYe;
  const char* text;
  std::vector<const char*> marked;
};

const MarksCase kMarksCases[] = {
    // Inside words too; "свет" and the "и" right after it join.
    {"AllWords",
     lct::SearchAllWords,
     false,
     false,
     "свет и",
     {"Свет", "и", "свети", "и", "свет", "и", "и", "свет"}},
    {"AnyWordWholeWords",
     lct::SearchAnyWord,
     true,
     false,
     "свет тьма",
     {"Свет", "свет", "тьма", "свет"}},
    {"ExactPhrase", lct::SearchExactPhrase, false, false, "увидел свет", {"увидел свет"}},
    {"YoAsYe", lct::SearchAllWords, false, true, "еще", {"Ещё"}},
    {"YoWithoutTheOption", lct::SearchAllWords, false, false, "ещё", {"Ещё"}},
};

class MarksTable : public SearchMarksTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(MarksTable, EveryMatchInTheChapterIsMarkedAndTheTextStays) {
  const MarksCase& c = GetParam();
  ChooseMode(c.mode);
  if (c.wholeWords) TapOption(lct::App().OptionWholeWords);
  if (c.yoAsYe) TapOption(lct::App().OptionYoAsYe);
  RunQueue();
  Search(c.text);
  ASSERT_FALSE(Results().empty());
  PickResult(static_cast<int>(Results().size()) - 1);  // a hit in chapter 2

  const std::u16string shown = ViewText();
  EXPECT_NE(shown.find(U16("Бог увидел свет.")), std::u16string::npos);
  std::vector<std::u16string> expected;
  for (const char* text : c.marked) expected.push_back(U16(text));
  EXPECT_EQ(Marked(), expected);
  EXPECT_EQ(View().topLine, 0);  // still shown from its start
  // The text as it would be without marks: picked by hand, it is the same.
  const std::u16string marked = ViewText();
  ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kReadingPage));
  ASSERT_TRUE(plat::TapComboItem(lct::App().ChapterList, 1));
  RunQueue();
  EXPECT_EQ(ViewText(), marked);
  EXPECT_TRUE(View().marks.runs.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, MarksTable, ::testing::ValuesIn(kMarksCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SearchMarksTest, MarkPositionsInTheText) {
  Search("тьма");
  PickResult(0);
  ASSERT_EQ(View().marks.runs.size(), 1u);
  const std::size_t at = ViewText().find(U16("тьма"));
  EXPECT_EQ(View().marks.runs[0].begin, at);
  EXPECT_EQ(View().marks.runs[0].end, at + 4);
}

TEST_F(SearchMarksTest, F3PutsTheNextMarksLineFirst) {
  Search("свет");
  PickResult(0);
  ASSERT_EQ(View().marks.runs.size(), 4u);
  // Lines: 0 "", 1 "2", 2 "", 3 verse 1, 4 "", 5 verse 2, 6 "", 7 verse 3.
  lct::ShowNextMarkInView(true);
  EXPECT_EQ(View().topLine, 3);
  lct::ShowNextMarkInView(true);  // the second mark of verse 1 is on that line
  EXPECT_EQ(View().topLine, 5);
  lct::ShowNextMarkInView(true);
  EXPECT_EQ(View().topLine, 7);
  lct::ShowNextMarkInView(true);
  EXPECT_EQ(View().topLine, 7);
  lct::ShowNextMarkInView(false);
  EXPECT_EQ(View().topLine, 5);
  EXPECT_TRUE(plat::TapNextMarkArrow(lct::App().View));
  EXPECT_EQ(View().topLine, 7);
}

TEST_F(SearchMarksTest, ANewSearchTextTakesTheMarksAway) {
  Search("свет");
  PickResult(0);
  ASSERT_FALSE(View().marks.runs.empty());
  ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kSearchPage));
  ASSERT_TRUE(plat::SetEditTextByUser(lct::App().SearchEntry, U16("тьма")));
  RunQueue();
  EXPECT_TRUE(View().marks.runs.empty());
  PickResult(0);  // a result of the old text: shown, but nothing marked
  EXPECT_TRUE(View().marks.runs.empty());
}

TEST_F(SearchMarksTest, WithoutTheOptionsTheResultsAreAsBefore) {
  Search("свет");
  EXPECT_EQ(Results(), Lines({"Книга 2:1", "Книга 2:2", "Книга 2:3"}));
  TapOption(lct::App().OptionWholeWords);
  RunQueue();
  Search("свет");
  EXPECT_EQ(Results(), Lines({"Книга 2:1", "Книга 2:2", "Книга 2:3"}));
  Search("свети");
  EXPECT_TRUE(Results().empty());
}

}  // namespace
}  // namespace search_test
