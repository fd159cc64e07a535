// Loading a module's settings and books, the chapter list, and the handlers
// of SourceList and BookList with and without handing on.
#include <cstring>
#include <string>
#include <vector>

#include "ReadingFixture.h"

namespace reading_test {
namespace {

using lct::App;
using lct::CurrentModuleInfo;

using Texts = std::vector<std::u16string>;

TEST_F(ReadingTest, BooksAreListedInCatalogueOrderWithTheirData) {
  WriteCatalogue(
      "BibleName = Test\r\n"
      "ChapterSign = <h4>\r\n"
      "VerseSign = <p>\r\n"
      "DesiredFontName = Tahoma\r\n"
      "ChapterZero = N\r\n"
      "StrongNumbers = Yes\r\n"
      "// a comment\r\n"
      "\r\n"
      "PathName = 01.htm\r\nFullName = \xc1\xfb\xf2\xe8\xe5\r\nShortName = Gen\r\nChapterQty = 50\r\n"
      "PathName = 02.htm\r\nFullName = Exodus\r\nShortName = Ex\r\nChapterQty = 40\r\n"
      "PathName = 03.htm\r\nFullName = Leviticus\r\nShortName = Lev\r\nChapterQty = 27\r\n");
  lct::LoadModule(kModule);

  // The first name is written as single bytes of the Cyrillic ANSI code page and is listed
  // converted to UTF-16. Each item's data joins the path and the chapter count with a semicolon.
  EXPECT_EQ(Items(App().BookList), (Texts{u"Бытие", u"Exodus", u"Leviticus"}));
  EXPECT_EQ(BookData(0), u"01.htm;50");
  EXPECT_EQ(BookData(1), u"02.htm;40");
  EXPECT_EQ(BookData(2), u"03.htm;27");
  const lct::ModuleInfo& info = CurrentModuleInfo();
  EXPECT_STREQ(info.ChapterSign, "<h4>");
  EXPECT_STREQ(info.VerseSign, "<p>");
  EXPECT_STREQ(info.DesiredFontName, "Tahoma");
  EXPECT_FALSE(info.ChapterZero);
  EXPECT_TRUE(info.StrongNumbers);
}

// Each entry is listed when its last key arrives, whatever the order.
TEST_F(ReadingTest, BookKeysMayComeInAnyOrder) {
  // Alpha is completed by its FullName, Beta by its PathName and Gamma by its ShortName, so no
  // single key can serve as the end of an entry.
  WriteCatalogue(
      "ChapterQty = 3\nPathName = a.htm\nShortName = A\nFullName = Alpha\n"
      "ShortName = B\nFullName = Beta\nChapterQty = 4\nPathName = b.htm\n"
      "FullName = Gamma\nChapterQty = 5\nPathName = c.htm\nShortName = C\n");
  lct::LoadModule(kModule);
  EXPECT_EQ(Items(App().BookList), (Texts{u"Alpha", u"Beta", u"Gamma"}));
  EXPECT_EQ(BookData(0), u"a.htm;3");
  EXPECT_EQ(BookData(1), u"b.htm;4");
  EXPECT_EQ(BookData(2), u"c.htm;5");
}

// The keys of an entry without ShortName stay pending: the next entry is
// listed at its own ShortName with the pending count, and its own count
// waits for the entry after it.
TEST_F(ReadingTest, KeysOfAnIncompleteEntryJoinTheNextOne) {
  // Path and name of Alpha are overwritten by those of Beta, but the count 5 is still pending when
  // ShortName B completes the set, which gives "b.htm;5". The 7 then waits for Gamma, and the
  // final 9 finds no further entry to join.
  WriteCatalogue(
      "PathName = a.htm\nFullName = Alpha\nChapterQty = 5\n"
      "PathName = b.htm\nFullName = Beta\nShortName = B\nChapterQty = 7\n"
      "PathName = c.htm\nFullName = Gamma\nShortName = C\nChapterQty = 9\n");
  lct::LoadModule(kModule);
  EXPECT_EQ(Items(App().BookList), (Texts{u"Beta", u"Gamma"}));
  EXPECT_EQ(BookData(0), u"b.htm;5");
  EXPECT_EQ(BookData(1), u"c.htm;7");
}

TEST_F(ReadingTest, ABookWithoutAPositiveChapterCountIsNotListed) {
  for (const char* count : {"0", "-3", "none", "", " +0"}) {
    SCOPED_TRACE(count);
    // Loading does not empty the book list itself, so without this reset a book wrongly listed for
    // one count would fail the following counts too.
    lct::ResetBookList();
    WriteCatalogue(std::string("PathName = a.htm\nFullName = Alpha\nShortName = A\nChapterQty = ") + count + "\n");
    lct::LoadModule(kModule);
    EXPECT_TRUE(Items(App().BookList).empty());
  }
}

TEST_F(ReadingTest, TheLastValueOfAModuleKeyHolds) {
  // The later "no" has to switch off the earlier "Y", not merely leave it alone. VerseSign also
  // shows that the blanks around the equals sign are optional.
  WriteCatalogue(
      "ChapterSign = <h3>\nStrongNumbers = Y\nChapterSign = <h4>\nStrongNumbers = no\n"
      "VerseSign=<sup>\n");
  lct::LoadModule(kModule);
  EXPECT_STREQ(CurrentModuleInfo().ChapterSign, "<h4>");
  EXPECT_STREQ(CurrentModuleInfo().VerseSign, "<sup>");
  EXPECT_FALSE(CurrentModuleInfo().StrongNumbers);
}

TEST_F(ReadingTest, AModuleTextLongerThanItsFieldIsCut) {
  const std::string sign(300, 'x');
  WriteCatalogue("ChapterSign = " + sign + "\n");
  lct::LoadModule(kModule);
  // The last byte of the field is kept for the terminator, so one character fewer than its size
  // survives.
  EXPECT_EQ(std::string(CurrentModuleInfo().ChapterSign), sign.substr(0, lct::kModuleTextBytes - 1));
}

// A module without a catalogue is left with cleared settings; the books the
// caller left and the view's font are not touched.
TEST_F(ReadingTest, AFolderWithoutCatalogueClearsTheSettingsOnly) {
  WriteCatalogue("ChapterSign = <h4>\nChapterZero = Y\nDesiredFontName = Tahoma\n");
  lct::LoadModule(kModule);
  // The handle is kept for comparison: the second load must leave this very font in the view, not
  // an equal one made anew.
  const plat::HGDIOBJ font = ViewFont();
  ASSERT_NE(font, SystemFont());
  ASSERT_TRUE(lct::AddBook(u"Kept", u"k.htm;1", -1));

  lct::LoadModule(u"\\Texts\\Nothing");
  EXPECT_STREQ(CurrentModuleInfo().ChapterSign, "");
  EXPECT_FALSE(CurrentModuleInfo().ChapterZero);
  EXPECT_EQ(Items(App().BookList), Texts{u"Kept"});
  EXPECT_EQ(ViewFont(), font);
  EXPECT_EQ(plat::GetGdiCounts().fonts, 1);
}

TEST_F(ReadingTest, TheModuleFontIsMadeFromDesiredFontName) {
  WriteCatalogue("DesiredFontName = Arial Cyr\n");
  lct::LoadModule(kModule);
  const auto* font = plat::FontInfo(static_cast<plat::HFONT>(ViewFont()));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(std::u16string(font->lfFaceName), u"Arial Cyr");
  // Only the face name comes from the catalogue. Height and character set are fixed, and weight 0
  // leaves the choice to the font mapper.
  EXPECT_EQ(font->lfHeight, 10);
  EXPECT_EQ(font->lfCharSet, plat::OEM_CHARSET);
  EXPECT_EQ(font->lfWeight, 0);
}

TEST_F(ReadingTest, AModuleWithoutDesiredFontNameGetsTheSystemFont) {
  WriteCatalogue("DesiredFontName = Tahoma\n");
  lct::LoadModule(kModule);
  // The second catalogue has no font key, so the name from the first must be forgotten and its
  // font deleted. The font count of 0 shows the deletion, and the bad release count shows that
  // nothing was released wrongly.
  WriteCatalogue("ChapterSign = <h4>\n");
  lct::LoadModule(kModule);
  EXPECT_EQ(ViewFont(), SystemFont());
  EXPECT_EQ(plat::GetGdiCounts().fonts, 0);
  EXPECT_EQ(plat::GetGdiCounts().badReleases, 0);
}

TEST_F(ReadingTest, TheChapterListHoldsCountItemsFromTheFirstNumber) {
  struct Case {
    bool chapterZero;
    int count;
    Texts items;
  };
  // ChapterZero moves the first number but not the number of items: a count of 3 gives 0 to 2
  // instead of 1 to 3. Zero and negative counts give an empty list in both modes.
  const Case cases[] = {
      {false, 3, {u"1", u"2", u"3"}}, {true, 3, {u"0", u"1", u"2"}}, {true, 1, {u"0"}},
      {false, 1, {u"1"}},             {false, 0, {}},                {true, 0, {}},
      {false, -2, {}},                {true, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zero " << c.chapterZero << " count " << c.count);
    WriteCatalogue(c.chapterZero ? "ChapterZero = yes\n" : "ChapterZero = N\n");
    lct::LoadModule(kModule);
    lct::ResetChapterList();
    lct::FillChapterList(c.count);
    EXPECT_EQ(Items(App().ChapterList), c.items);
  }
}

// A count far beyond what a list holds ends when the list refuses items.
TEST_F(ReadingTest, AHugeChapterCountEndsWhenTheListIsFull) {
  // The largest 32-bit signed value makes sure that the refusal by the list, not the count, ends
  // the loop.
  lct::FillChapterList(2147483647);
  EXPECT_EQ(Items(App().ChapterList).size(), static_cast<std::size_t>(plat::kMaxListItems));
}

// The two books have different chapter counts, so the length of the chapter list shows which book
// was taken.
constexpr const char* kTwoBooks =
    "ChapterSign = <h4>\n"
    "PathName = 01.htm\nFullName = Genesis\nShortName = Gen\nChapterQty = 2\n"
    "PathName = 02.htm\nFullName = Exodus\nShortName = Ex\nChapterQty = 3\n";

TEST_F(ReadingTest, ASourceThatHandsOnSelectsTheFirstBookAndPostsItsNotification) {
  WriteCatalogue(kTwoBooks);
  AddModule();
  // A leftover chapter and an old view text are planted so that the checks below prove they were
  // cleared, not just empty from the start.
  ASSERT_TRUE(lct::AddChapter(u"9", -1));
  lct::SetViewText(u"old");

  lct::OnSourceSelected(parent_, true);
  EXPECT_EQ(Items(App().BookList), (Texts{u"Genesis", u"Exodus"}));
  EXPECT_EQ(Selection(App().BookList), 0);
  EXPECT_TRUE(Items(App().ChapterList).empty());
  EXPECT_EQ(ViewText(), u"");
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, plat::WM_COMMAND);
  // For WM_COMMAND the low word is the control identifier and the high word the notification code:
  // 65647 is 1 * 65536 + 111. The message matches what the list would send for itself, so the book
  // step runs through the same handler as a user's choice.
  EXPECT_EQ(posted[0].wParam, 65647u);
  EXPECT_EQ(posted[0].lParam, reinterpret_cast<plat::LPARAM>(App().BookList));
  // Opened with range 4 and stepped once; the chapter step closes it.
  ASSERT_NE(lct::ProgressWindow(), nullptr);
  EXPECT_EQ(ProgressHigh(), 4);
  EXPECT_EQ(ProgressPosition(), 1);
  EXPECT_EQ(ProgressText(), u"Reading books list");
}

TEST_F(ReadingTest, ASourceCalledDirectlyLoadsWithoutHandingOn) {
  WriteCatalogue(kTwoBooks);
  AddModule();
  lct::OnSourceSelected(parent_, false);
  EXPECT_EQ(Items(App().BookList).size(), 2u);
  // Without handing on, the books are filled in but none is selected, which leaves the choice to
  // the caller.
  EXPECT_EQ(Selection(App().BookList), -1);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ReadingTest, NoSourceSelectedChangesNothing) {
  WriteCatalogue(kTwoBooks);
  // AddModule is not called here, so no source is selected although a catalogue exists. The
  // planted book and text must survive, and no progress window may open.
  ASSERT_TRUE(lct::AddBook(u"Kept", u"k.htm;1", -1));
  lct::SetViewText(u"old");
  lct::OnSourceSelected(parent_, true);
  EXPECT_EQ(Items(App().BookList), Texts{u"Kept"});
  EXPECT_EQ(ViewText(), u"old");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Posted().empty());
}

// A group header has no folder: the lists end empty and the next step, which
// finds no book selected, closes the progress window.
TEST_F(ReadingTest, AGroupHeaderEndsWithEmptyListsAndTheProgressWindowClosed) {
  WriteCatalogue(kTwoBooks);
  AddModule();
  lct::OnSourceSelected(parent_, true);
  // Posted hands over the messages gathered since its last call, which is why the count is 1 again
  // after the next step. The messages are not dispatched here, so the test calls the next handler
  // itself.
  ASSERT_EQ(Posted().size(), 1u);
  lct::OnBookSelected(parent_, true);
  ASSERT_EQ(Posted().size(), 1u);
  // The chapter step that would close the window is not run in this test, so it is closed by hand
  // to let the header start without one.
  lct::CloseProgress();
  lct::SetViewText(u"chapter");

  SelectItem(App().SourceList, 0);
  lct::OnSourceSelected(parent_, true);
  // The source step opens the window and posts its message even for a header; only the book step
  // finds that there is nothing to go on with.
  EXPECT_NE(lct::ProgressWindow(), nullptr);
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wParam, 65647u);
  lct::OnBookSelected(parent_, true);
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(Items(App().BookList).empty());
  EXPECT_TRUE(Items(App().ChapterList).empty());
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_STREQ(CurrentModuleInfo().ChapterSign, "");
}

TEST_F(ReadingTest, ABookThatHandsOnFillsTheChaptersAndPostsTheirNotification) {
  WriteCatalogue(kTwoBooks);
  AddModule();
  lct::OnSourceSelected(parent_, false);
  // With the window of the source step gone, the book step has to open its own, which gives range
  // 3 and position 1 below instead of the range 4 of a run that starts at the source.
  lct::CloseProgress();
  SelectItem(App().BookList, 1);
  lct::SetViewText(u"old");

  lct::OnBookSelected(parent_, true);
  EXPECT_EQ(Items(App().ChapterList), (Texts{u"1", u"2", u"3"}));
  EXPECT_EQ(Selection(App().ChapterList), 0);
  EXPECT_EQ(ViewText(), u"");
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, plat::WM_COMMAND);
  // This is 1 * 65536 + 112: the same notification code as for the book list, but with the
  // identifier of the chapter list.
  EXPECT_EQ(posted[0].wParam, 65648u);
  EXPECT_EQ(posted[0].lParam, reinterpret_cast<plat::LPARAM>(App().ChapterList));
  ASSERT_NE(lct::ProgressWindow(), nullptr);
  EXPECT_EQ(ProgressHigh(), 3);
  EXPECT_EQ(ProgressPosition(), 1);
}

TEST_F(ReadingTest, ABookCalledDirectlyFillsTheChaptersWithoutHandingOn) {
  WriteCatalogue(kTwoBooks);
  AddModule();
  lct::OnSourceSelected(parent_, false);
  SelectItem(App().BookList, 0);
  lct::OnBookSelected(parent_, false);
  EXPECT_EQ(Items(App().ChapterList), (Texts{u"1", u"2"}));
  EXPECT_EQ(Selection(App().ChapterList), -1);
  EXPECT_TRUE(Posted().empty());
  // The window the source step opened is reused, not reopened.
  EXPECT_EQ(ProgressHigh(), 4);
  // The source step accounts for the first position and the book step for the second.
  EXPECT_EQ(ProgressPosition(), 2);
}

TEST_F(ReadingTest, NoBookSelectedClosesTheProgressWindowAndKeepsTheRest) {
  // The chapter and the text stand for what the user was reading; a book step without a book must
  // not wipe them.
  ASSERT_TRUE(lct::AddChapter(u"7", -1));
  lct::SetViewText(u"old");
  lct::OnBookSelected(parent_, true);
  EXPECT_EQ(Items(App().ChapterList), Texts{u"7"});
  EXPECT_EQ(ViewText(), u"old");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ReadingTest, BookDataWithoutACountGivesNoChapters) {
  // The data lacks the separator, the number or a readable number in turn, and each is taken as no
  // chapters.
  for (const char16_t* data : {u"01.htm", u"01.htm;", u"01.htm;x"}) {
    lct::ResetBookList();
    ASSERT_TRUE(lct::AddBook(u"Book", data, -1));
    // Without a selection the handler would leave early and the data would not be read at all.
    SelectItem(App().BookList, 0);
    lct::OnBookSelected(parent_, false);
    EXPECT_TRUE(Items(App().ChapterList).empty());
  }
}

TEST_F(ReadingTest, HandlersWithoutTheirListDoNothing) {
  plat::DestroyWindow(App().SourceList);
  lct::OnSourceSelected(parent_, true);
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  plat::DestroyWindow(App().BookList);
  lct::OnBookSelected(parent_, true);
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Posted().empty());
}

}  // namespace
}  // namespace reading_test
