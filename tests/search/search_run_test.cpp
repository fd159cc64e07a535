// The result lines of a search on small modules: chapter and verse numbers
// counted from the markers, the modes, and which books are searched.
#include <ostream>
#include <string>
#include <vector>

#include "tests/search/SearchFixture.h"

namespace search_test {
namespace {

// Writes small modules, searches them through the fixture and compares the result lines, each a
// book name with chapter and verse, as whole ordered lists. A table of cases drives one
// parameterized test on a single book; separate tests cover several books, the controls during a
// search, the progress label and the options. The usual order is catalogue and book files, then
// OpenModule, then the mode, then the search. One test calls SearchModule directly with a sink of
// its own, to look at the label after each report.
constexpr std::string_view kHeader = "BibleName=Тест\nChapterSign=<h4>\nVerseSign=<p>\n";

// Three chapters with a heading line and an introduction before them.
constexpr std::string_view kGenesis =
    "Вступление к книге\n"
    "<h4>Глава 1</h4>\n"
    "<p>1 В начале\n"
    "<p>2 Земля же\n"
    "<h4>Глава 2</h4>\n"
    "<p>1 Так совершены\n"
    "<h4>Глава 3 о змее</h4>\n"
    "<p>1 Змей был хитрее\n"
    "<p>2 И сказала жена Змею\n";

// Nothing is put between the parts, so the header must end with a line end, or its last setting
// would run into the first PathName.
std::string Catalogue(std::string_view header, std::string_view books) {
  return std::string(header) + std::string(books);
}

// The short name is cut by bytes, not letters: a Cyrillic letter takes two bytes in UTF-8, so
// "Бытие" gives the ShortName "Б". An odd count would split a letter.
std::string Entry(std::string_view file, std::string_view name, int chapters) {
  return "PathName=" + std::string(file) + "\nFullName=" + std::string(name) +
         "\nShortName=" + std::string(name.substr(0, 2)) +
         "\nChapterQty=" + std::to_string(chapters) + "\n";
}

// The plain pointers must refer to string literals, because the cases outlive the expression that
// builds them. Catalogue and book are strings since they are put together at run time.
struct RunCase {
  const char* title;
  std::string catalogue;
  std::string book;
  int mode;
  const char* text;
  // Compared in order and in full; an empty list means the search must find nothing.
  std::vector<const char*> expected;
};

// Found by googletest through the namespace of RunCase, so it has to stay in the same one. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
  *out << c.title;
}

// Takes only the parameter interface, because SearchTest already brings in the test base class and
// TestWithParam would add a second one.
class SearchRunTest : public SearchTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SearchRunTest, ResultLines) {
  const RunCase& c = GetParam();
  WriteCatalogue(c.catalogue);
  // This is the sole book file written, so the catalogue of a case must name 01.htm.
  WriteBook("01.htm", c.book);
  OpenModule();
  ChooseMode(c.mode);
  Search(c.text);
  std::vector<std::u16string> expected;
  for (const char* line : c.expected) expected.push_back(U16(line));
  EXPECT_EQ(Results(), expected) << c.title;
}

const std::string kPlain = Catalogue(kHeader, Entry("01.htm", "Бытие", 3));
// ChapterZero lowers each chapter number by one: the third chapter is reported as 2, and text
// before the first marker as -1 instead of 0.
const std::string kZero =
    Catalogue(std::string(kHeader) + "ChapterZero=Y\n", Entry("01.htm", "Бытие", 3));

// The two long-line cases fix where a line is cut. "<p>1 " takes 5 bytes, so with 4089 fillers the
// "<" of the marker is byte 4095, the last of the first piece, and "h4>" falls into the next: no
// new chapter, 1:1. One filler more puts the whole marker into the second piece, which becomes
// 2:0. In the case with ChapterSign after the book entry, the setting does not take effect, so the
// lines count as chapters 1, 2 and 3 and "<p>" gives verse 1 in the last two.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchRunTest,
    ::testing::Values(
        RunCase{"second verse of the third chapter",
                kPlain,
                std::string(kGenesis),
                lct::SearchAllWords,
                "жена",
                {"Бытие 3:2"}},
        RunCase{"the same with ChapterZero",
                kZero,
                std::string(kGenesis),
                lct::SearchAllWords,
                "жена",
                {"Бытие 2:2"}},
        RunCase{"heading line gives verse 0",
                kPlain,
                std::string(kGenesis),
                lct::SearchAllWords,
                "о змее",
                {"Бытие 3:0"}},
        RunCase{"text before the first chapter",
                kPlain,
                std::string(kGenesis),
                lct::SearchAllWords,
                "вступление",
                {"Бытие 0:0"}},
        RunCase{"text before the first chapter, ChapterZero",
                kZero,
                std::string(kGenesis),
                lct::SearchAllWords,
                "вступление",
                {"Бытие -1:0"}},
        RunCase{"the search text is folded, lines in file order",
                kPlain,
                std::string(kGenesis),
                lct::SearchAllWords,
                "ЗМЕ",
                {"Бытие 3:0", "Бытие 3:1", "Бытие 3:2"}},
        RunCase{"a line with both markers is verse 1 of the new chapter",
                kPlain,
                "<h4>1</h4>\n<p>1 а\n<p>2 б\n<h4>2</h4><p>1 вместе\n<p>2 г\n",
                lct::SearchAllWords,
                "вместе",
                {"Бытие 2:1"}},
        RunCase{"an empty ChapterSign makes every line a chapter heading",
                Catalogue("VerseSign=<p>\n", Entry("01.htm", "Бытие", 3)) + "ChapterSign=<h4>\n",
                "первая\n<p>1 вторая\n<p>2 третья\n",
                lct::SearchAnyWord,
                "вторая третья",
                {"Бытие 2:1", "Бытие 3:1"}},
        RunCase{"exact phrase with an empty text lists every line",
                kPlain,
                "<h4>1</h4>\n<p>1 а\n\n<p>2 б",
                lct::SearchExactPhrase,
                "",
                {"Бытие 1:0", "Бытие 1:1", "Бытие 1:1", "Бытие 1:2"}},
        RunCase{"spaces only, all words",
                kPlain,
                std::string(kGenesis),
                lct::SearchAllWords,
                "   ",
                {}},
        RunCase{
            "spaces only, any word", kPlain, std::string(kGenesis), lct::SearchAnyWord, "   ", {}},
        RunCase{"exact phrase keeps its spaces",
                kPlain,
                std::string(kGenesis),
                lct::SearchExactPhrase,
                "сказала жена",
                {"Бытие 3:2"}},
        RunCase{"markup is searched as well as text",
                kPlain,
                std::string(kGenesis),
                lct::SearchAllWords,
                "h4>",
                {"Бытие 1:0", "Бытие 2:0", "Бытие 3:0"}},
        RunCase{"a last line without a line end is searched",
                kPlain,
                "<h4>1</h4>\r\n<p>1 а\r\n<p>2 конец",
                lct::SearchAllWords,
                "конец",
                {"Бытие 1:2"}},
        RunCase{"an empty VerseSign counts the marker <>",
                Catalogue("ChapterSign=<h4>\nVerseSign=\n", Entry("01.htm", "Бытие", 1)),
                "<h4>1</h4>\n<p>1 а\n<>2 б\n",
                lct::SearchAnyWord,
                "а б",
                {"Бытие 1:0", "Бытие 1:1"}},
        RunCase{"a marker split by a line end counts in neither line",
                kPlain,
                "<h4>1</h4>\n<p>1 а\n<h\r\n4>2 б\n<p\n>2 в\n",
                lct::SearchAnyWord,
                "б в",
                {"Бытие 1:1", "Бытие 1:1"}},
        RunCase{"a marker cut by the line limit counts in neither piece",
                kPlain,
                "<h4>1</h4>\n<p>1 " + std::string(4089, 'x') + "<h4> конец\n",
                lct::SearchAllWords,
                "конец",
                {"Бытие 1:1"}},
        RunCase{"a marker wholly past the cut of a long line counts",
                kPlain,
                "<h4>1</h4>\n<p>1 " + std::string(4090, 'x') + "<h4> конец\n<p>1 и\n",
                lct::SearchAnyWord,
                "конец и",
                {"Бытие 2:0", "Бытие 2:1"}}),
    [](const ::testing::TestParamInfo<RunCase>& param) {
      // Test names may not hold spaces or punctuation, so the title cannot serve. The index shifts
      // when a case is inserted before others.
      return "case" + std::to_string(param.index);
    });

// The first entry is written by hand because Entry adds a ShortName each time. The word stands at
// 1:2 in the second book and 1:1 in the third, so counts carried over from the book before would
// show.
TEST_F(SearchTest, BooksInCatalogueOrderAndAnEntryWithoutShortNameIsSearched) {
  WriteCatalogue(std::string(kHeader) + "PathName=01.htm\nFullName=Первая\nChapterQty=1\n" +
                 Entry("02.htm", "Вторая", 1) + Entry("03.htm", "Третья", 1));
  WriteBook("01.htm", "<h4>1</h4>\n<p>1 слово\n");
  WriteBook("02.htm", "<h4>1</h4>\n<p>1 нет\n<p>2 слово\n");
  WriteBook("03.htm", "<h4>1</h4>\n<p>1 слово\n");
  OpenModule();
  // BookList does not list the entry without ShortName, the search does.
  EXPECT_EQ(Items(lct::App().BookList), Lines({"Вторая", "Третья"}));
  Search("слово");
  EXPECT_EQ(Results(), Lines({"Первая 1:1", "Вторая 1:2", "Третья 1:1"}));
}

// The first file is named but never written, the second has no bytes. Both stand before the
// readable book, so a search that stopped at either would return nothing.
TEST_F(SearchTest, UnreadableBooksGiveNoResultsAndTheSearchGoesOn) {
  WriteCatalogue(std::string(kHeader) + Entry("missing.htm", "Нет", 1) +
                 Entry("empty.htm", "Пусто", 1) + Entry("03.htm", "Есть", 1));
  WriteBook("empty.htm", "");
  WriteBook("03.htm", "<h4>1</h4>\n<p>1 слово\n");
  OpenModule();
  Search("слово");
  EXPECT_EQ(Results(), Lines({"Есть 1:1"}));
}

TEST_F(SearchTest, ControlsAreDisabledDuringTheSearchAndTheLabelFollowsTheMarkers) {
  WriteCatalogue(kPlain);
  WriteBook("01.htm", std::string(kGenesis));
  OpenModule();
  std::vector<std::u16string> labels;
  std::vector<bool> enabled;
  // Runs while the search is still going, when the progress window exists and the label can be
  // read. It writes to the two local lists by reference, so they must outlive the search.
  AfterInsert() = [&](int) {
    char16_t label[256] = {};
    plat::GetWindowTextW(plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSTEXT), label,
                         256);
    labels.push_back(label);
    // Joined with "or", so false means that both controls are disabled.
    enabled.push_back(Enabled(lct::App().SearchButton) || Enabled(lct::App().SearchEntry));
  };
  Search("зме");
  EXPECT_EQ(labels, Lines({"Бытие 3:0", "Бытие 3:1", "Бытие 3:2"}));
  EXPECT_EQ(enabled, std::vector<bool>(3, false));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Enabled(lct::App().SearchButton));
  EXPECT_TRUE(Enabled(lct::App().SearchEntry));
  EXPECT_FALSE(plat::InputPanelShown());
}

// The shell's sink with the progress label read back after every call the
// search makes to it: whenever anyone looks, the label holds "%s %d:%d" of
// the place reported last.
class LabelReadingSink final : public lct::SearchSink {
 public:
  // The remembered place is left as it is: until the next Place, the label must go on showing the
  // last place of the book before.
  void BeginBook(const char16_t* bookName) override {
    shown_.BeginBook(bookName);
    book_ = bookName;
    Read();
  }
  // The call is forwarded before the label is read, so the new place must already be visible when
  // it returns. For "Бытие", 3 and 2 the expected text is "Бытие 3:2".
  void Place(int chapter, int verse) override {
    shown_.Place(chapter, verse);
    place_ = book_ + u" " + Number(chapter) + u":" + Number(verse);
    Read();
  }
  // A hit does not change the expected text, so a label altered by reporting one is recorded as a
  // mismatch.
  void Hit(const char16_t* bookName, int chapter, int verse) override {
    shown_.Hit(bookName, chapter, verse);
    Read();
  }
  void BookSearched() override {
    shown_.BookSearched();
    Read();
  }
  // The answer is kept before the label is read and is passed on unchanged, so watching does not
  // influence whether the search stops.
  bool Cancelled() override {
    const bool cancelled = shown_.Cancelled();
    Read();
    return cancelled;
  }

  // Each read of the label beside the place reported last, when they differ.
  std::vector<std::u16string> mismatches;
  int reads = 0;

 private:
  // Widening char by char is enough, as the text holds just ASCII digits and perhaps a minus sign.
  static std::u16string Number(int value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
  }
  void Read() {
    const plat::HWND label = plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSTEXT);
    char16_t text[256] = {};
    plat::GetWindowTextW(label, text, 256);
    ++reads;
    // Before the first place the label still holds what it held.
    if (!place_.empty() && place_ != text) mismatches.push_back(place_ + u" / " + text);
    // The length is asked for apart from the text, so a stale length behind a correct text is
    // caught. A label over 255 characters would be cut by the buffer and be recorded too.
    if (plat::GetWindowTextLengthW(label) != static_cast<int>(std::u16string_view(text).size())) {
      mismatches.push_back(u"length of " + std::u16string(text));
    }
  }

  lct::SearchWindowSink shown_;
  std::u16string book_;
  std::u16string place_;
};

TEST_F(SearchTest, TheLabelReadDuringASearchHoldsThePlaceReportedLast) {
  WriteCatalogue(Catalogue(kHeader, Entry("01.htm", "Бытие", 3) + Entry("02.htm", "Исход", 1)));
  WriteBook("01.htm", std::string(kGenesis));
  WriteBook("02.htm", "<h4>1</h4>\n<p>1 И вот\n<p>2 имена сынов\n");
  OpenModule();
  // SearchModule is called directly here, so the test opens the progress window itself and closes
  // it at the end.
  lct::OpenProgress(2);
  LabelReadingSink sink;
  const std::string text = lct::test::Cp1251("и");  // folded already
  lct::SearchModule(kModule, text.c_str(), lct::SearchAllWords, lct::kAllBooks, sink);
  EXPECT_EQ(sink.mismatches, std::vector<std::u16string>{});
  // An empty list of mismatches would also come from a sink that was never called; the count rules
  // that out.
  EXPECT_GT(sink.reads, 20);
  // A text of its own replaces the place, and the next place is shown again.
  lct::SetProgressText(u"Looking for books");
  const plat::HWND label = plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSTEXT);
  char16_t shown[256] = {};
  plat::GetWindowTextW(label, shown, 256);
  EXPECT_EQ(std::u16string(shown), u"Looking for books");
  // The book alone is not a place; the label is checked after both calls, when it joins them as
  // "Руфь 4:22".
  lct::SetProgressBook(u"Руфь");
  lct::SetProgressPlace(4, 22);
  plat::GetWindowTextW(label, shown, 256);
  EXPECT_EQ(std::u16string(shown), u"Руфь 4:22");
  lct::CloseProgress();
}

TEST_F(SearchTest, ANewSearchReplacesTheLinesAndNoModuleStartsNone) {
  WriteCatalogue(kPlain);
  WriteBook("01.htm", std::string(kGenesis));
  Search("жена");  // nothing selected in SourceList: no search
  EXPECT_TRUE(Results().empty());
  OpenModule();
  Search("жена");
  // Had the lines of the earlier search been kept, "Бытие 3:2" would still stand in the list.
  Search("земля");
  EXPECT_EQ(Results(), Lines({"Бытие 1:2"}));
}

TEST_F(SearchTest, OptionCommandsKeepOneModeCheckedAndToggleTheRange) {
  const lct::AppWindows& a = lct::App();
  auto check = [](plat::HWND button) {
    return static_cast<int>(plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0));
  };
  EXPECT_EQ(lct::GetSearchMode(), lct::SearchAllWords);
  ChooseMode(lct::SearchExactPhrase);
  EXPECT_EQ(lct::GetSearchMode(), lct::SearchExactPhrase);
  // A checked button answers 1 and an unchecked one 0, so the sum is the number of modes checked.
  EXPECT_EQ(check(a.OptionSearchAll) + check(a.OptionSearchAny) + check(a.OptionSearchExact), 1);
  ChooseMode(lct::SearchAnyWord);
  EXPECT_EQ(lct::GetSearchMode(), lct::SearchAnyWord);
  ChooseMode(lct::SearchAllWords);
  EXPECT_EQ(lct::GetSearchMode(), lct::SearchAllWords);
  // The range button switches on its own: the first tap checks it, the second clears it.
  TapOption(a.OptionSearchBooks);
  EXPECT_EQ(check(a.OptionSearchBooks), 1);
  TapOption(a.OptionSearchBooks);
  EXPECT_EQ(check(a.OptionSearchBooks), 0);
}

}  // namespace
}  // namespace search_test
