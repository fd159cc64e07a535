// Picking a result line: the book name and chapter taken from the line's
// end, the reading page, the book, the chapter and the view.
#include <string>
#include <vector>

#include "tests/search/SearchFixture.h"

namespace search_test {
namespace {

// A book of `chapters` chapters whose verse 1 names the book and chapter.
std::string Book(std::string_view name, int chapters) {
  std::string text;
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    // Each chapter is its chapter marker and one verse: Book("Руфь", 2) gives "<h4>1</h4>", "<p>1
    // Руфь глава 1", then the same for 2. The tests look for the phrase "name глава N" in the
    // view, so a wrong book or chapter shows up there. Both markers have to match the ChapterSign
    // and VerseSign that WriteModule puts into the catalogue.
    text += "<h4>" + std::to_string(chapter) + "</h4>\n<p>1 " + std::string(name) + " глава " +
            std::to_string(chapter) + "\n";
  }
  return text;
}

// `file` serves as the catalogue's PathName and as the name written to disk, and `chapters` as
// ChapterQty and as the number of markers in the text, so catalogue and books agree.
struct BookSpec {
  const char* file;
  const char* name;
  int chapters;
};

class JumpTest : public SearchTest {
 protected:
  // The books and the catalogue are written before OpenModule. With chapterZero the chapter list
  // starts at "0" instead of "1".
  void WriteModule(const std::vector<BookSpec>& books, bool chapterZero = false) {
    std::string catalogue = "ChapterSign=<h4>\nVerseSign=<p>\n";
    if (chapterZero) catalogue += "ChapterZero=Y\n";
    for (const BookSpec& book : books) {
      catalogue += std::string("PathName=") + book.file + "\nFullName=" + book.name +
                   "\nShortName=x\nChapterQty=" + std::to_string(book.chapters) + "\n";
      WriteBook(book.file, Book(book.name, book.chapters));
    }
    WriteCatalogue(catalogue);
    OpenModule();
  }

  // Puts the line into SearchList and taps it on the search page.
  static void Pick(std::string_view utf8) {
    const lct::AppWindows& a = lct::App();
    // The list is emptied first, so the line appended with index -1 becomes item 0, the one tapped
    // below.
    plat::SendMessageW(a.SearchList, plat::LB_RESETCONTENT, 0, 0);
    const std::u16string line = U16(utf8);
    plat::SendMessageW(a.SearchList, plat::LB_INSERTSTRING, static_cast<plat::WPARAM>(-1),
                       reinterpret_cast<plat::LPARAM>(line.c_str()));
    // A failed ASSERT here returns from Pick only; the calling test runs on to its own checks.
    ASSERT_TRUE(plat::TapTab(a.Tabs, lct::kSearchPage));
    ASSERT_TRUE(plat::TapListItem(a.SearchList, 0));
    RunQueue();
  }

  // Finds a part of the text, so "глава 1" would match "глава 12" as well; the tests check the
  // exact chapter number through ChapterList.
  static bool ViewHas(std::string_view utf8) {
    return ViewText().find(U16(utf8)) != std::u16string::npos;
  }
};

struct JumpCase {
  const char* line;
  const char* book;
  const char* chapter;
  const char* shown;
};

// GoogleTest finds this overload through the namespace of JumpCase and prints the picked line when
// a case fails, instead of the struct's bytes.
void PrintTo(const JumpCase& c, std::ostream* out) {
  *out << c.line;
}

class JumpLineTest : public JumpTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpLineTest, ShowsTheChapterOfTheLine) {
  // The order matters: "Песнь песней" stands before "Песнь", so taking the first book that merely
  // begins with the name would give the wrong one for "Песнь 2:1". "Книга 2: часть" has a colon
  // and a number inside the name, so the chapter can only be found from the end of the line.
  WriteModule({{"01.htm", "Бытие", 50},
               {"02.htm", "Руфь", 4},
               {"03.htm", "Псалтирь", 150},
               {"04.htm", "Песнь песней", 8},
               {"05.htm", "От Матфея", 28},
               {"06.htm", "Книга 2: часть", 12},
               {"07.htm", "Песнь", 3}});
  const JumpCase& c = GetParam();
  Pick(c.line);
  EXPECT_EQ(CurrentTab(), lct::kReadingPage);
  EXPECT_EQ(SelectedText(lct::App().BookList), U16(c.book));
  EXPECT_EQ(SelectedText(lct::App().ChapterList), U16(c.chapter));
  EXPECT_TRUE(ViewHas(c.shown)) << c.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, JumpLineTest,
    ::testing::Values(JumpCase{"Бытие 1:1", "Бытие", "1", "Бытие глава 1"},
                      JumpCase{"От Матфея 5:3", "От Матфея", "5", "От Матфея глава 5"},
                      JumpCase{"Книга 2: часть 12:4", "Книга 2: часть", "12",
                               "Книга 2: часть глава 12"},
                      JumpCase{"Псалтирь 119:105", "Псалтирь", "119", "Псалтирь глава 119"},
                      // The whole name wins over an earlier book it begins.
                      JumpCase{"Песнь 2:1", "Песнь", "2", "Песнь глава 2"},
                      JumpCase{"ПЕСНЬ 3:1", "Песнь", "3", "Песнь глава 3"},
                      // Only a beginning: the first book that has it.
                      JumpCase{"Песн 2:1", "Песнь песней", "2", "Песнь песней глава 2"}),
    [](const ::testing::TestParamInfo<JumpCase>& param) {
      // GoogleTest allows only ASCII letters, digits and underscores in these names, which rules
      // out the Cyrillic lines; the index gives case0 to case6.
      return "case" + std::to_string(param.index);
    });

TEST_F(JumpTest, FromABookWithFourChaptersToOneWithAHundredAndFifty) {
  WriteModule({{"01.htm", "Руфь", 4}, {"02.htm", "Псалтирь", 150}});
  // Only four chapters are listed before the pick, so item "119" can be selected only after the
  // list has been refilled for the other book.
  ASSERT_EQ(Items(lct::App().ChapterList).size(), 4u);
  Pick("Псалтирь 119:105");
  const std::vector<std::u16string> chapters = Items(lct::App().ChapterList);
  ASSERT_EQ(chapters.size(), 150u);
  EXPECT_EQ(chapters.front(), u"1");
  EXPECT_EQ(chapters.back(), u"150");
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"119");
  EXPECT_TRUE(ViewHas("Псалтирь глава 119"));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

// With chapter zero the item index equals the chapter number, while without it chapter 1 is item
// 0.
TEST_F(JumpTest, ChapterZeroSelectsItemZero) {
  WriteModule({{"01.htm", "Книга", 3}}, true);
  Pick("Книга 0:3");
  EXPECT_EQ(Selection(lct::App().ChapterList), 0);
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"0");
  EXPECT_TRUE(ViewHas("Книга глава 1"));  // the first marker starts chapter 0
}

TEST_F(JumpTest, AChapterTheBookLacksShowsNothing) {
  // Without chapter zero the list runs from "1" to "3", so "0" has no item: the book is still
  // selected, but no chapter is, and the view stays empty.
  WriteModule({{"01.htm", "Книга", 3}});
  Pick("Книга 0:0");
  EXPECT_EQ(SelectedText(lct::App().BookList), U16("Книга"));
  EXPECT_EQ(Selection(lct::App().ChapterList), -1);
  EXPECT_EQ(ViewText(), u"");
}

TEST_F(JumpTest, AnUnknownBookLeavesNoBookSelectedButShowsTheReadingPage) {
  WriteModule({{"01.htm", "Книга", 3}});
  // The name neither equals nor begins the only book's name, so no book matches.
  Pick("Другая 2:1");
  EXPECT_EQ(CurrentTab(), lct::kReadingPage);
  EXPECT_EQ(Selection(lct::App().BookList), -1);
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

TEST_F(JumpTest, LinesWithoutAChapterPartTakeChapterZero) {
  // Chapter zero is switched on so that the chapter taken for a line without one has an item to
  // select.
  WriteModule({{"01.htm", "Книга", 3}}, true);
  Pick("Книга");  // no ":" at all: the whole text is the name
  EXPECT_EQ(SelectedText(lct::App().BookList), U16("Книга"));
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"0");
}

TEST_F(JumpTest, NoSelectionChangesNothing) {
  WriteModule({{"01.htm", "Книга", 3}});
  ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kSearchPage));
  // Called directly, because without a selected line there is no item to tap.
  lct::GoToSearchResult();
  EXPECT_EQ(CurrentTab(), lct::kSearchPage);
}

TEST_F(JumpTest, ASearchedLineLeadsBackToItsChapter) {
  WriteModule({{"01.htm", "Первая", 2}, {"02.htm", "Вторая", 7}});
  ChooseMode(lct::SearchExactPhrase);
  // The line comes from a real search here, not from Pick. Of the seven chapters only the sixth
  // holds this phrase, so there is exactly one result.
  Search("вторая глава 6");
  ASSERT_EQ(Results(), Lines({"Вторая 6:1"}));
  ASSERT_TRUE(plat::TapListItem(lct::App().SearchList, 0));
  RunQueue();
  EXPECT_EQ(SelectedText(lct::App().BookList), U16("Вторая"));
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"6");
  EXPECT_TRUE(ViewHas("Вторая глава 6"));
  EXPECT_EQ(Results().size(), 1u);  // the lines stay for the next pick
}

}  // namespace
}  // namespace search_test
