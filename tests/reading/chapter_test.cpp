// Cutting a chapter out of its book file, and the handler of ChapterList.
#include <string>
#include <vector>

#include "ReadingFixture.h"
#include "platform/core/Heap.h"
#include "reading/Render.h"

namespace reading_test {
namespace {

using lct::App;

// What View shows for a chapter text, rendered as a module without Strong
// numbers renders it.
std::u16string Shown(std::string_view chapterText) {
  return Wide(lct::RenderChapterText(chapterText, "", false));
}

std::string Lines(const std::vector<std::string>& lines, std::string_view end) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(end);
  return text;
}

const std::vector<std::string> kExample = {
    "Preface", "<h4>Chapter 1</h4>", "<p>1 First", "", "<p>2 Second", "<h4>Chapter 2</h4>", "<p>1 Third",
};
constexpr const char* kChapter1 = "<h4>Chapter 1</h4><p>1 First<p>2 Second";
constexpr const char* kChapter2 = "<h4>Chapter 2</h4><p>1 Third";

class ChapterTest : public ReadingTest {
 protected:
  void LoadCatalogue(bool chapterZero, std::string_view chapterSign = "<h4>") {
    WriteCatalogue("ChapterSign = " + std::string(chapterSign) + "\nChapterZero = " + (chapterZero ? "Y" : "N") +
                   "\n");
    lct::LoadModule(kModule);
  }
  static void Show(int chapter, const char16_t* file = u"01.htm") {
    lct::SetViewText(u"");
    lct::ShowChapter(kModule, file, chapter);
  }
};

TEST_F(ChapterTest, TheExampleBookInBothLineEnds) {
  struct Case {
    const char* lineEnd;
    bool chapterZero;
    int chapter;
    const char* text;  // nullptr: nothing is shown
  };
  const Case cases[] = {
      {"\r\n", false, 1, kChapter1}, {"\r\n", false, 2, kChapter2}, {"\r\n", false, 3, nullptr},
      {"\r\n", true, 0, kChapter1},  {"\r\n", true, 1, kChapter2},  {"\r\n", true, 2, nullptr},
      {"\n", false, 1, kChapter1},   {"\n", false, 2, kChapter2},   {"\n", false, 3, nullptr},
      {"\n", true, 0, kChapter1},    {"\n", true, 1, kChapter2},    {"\n", true, -2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.lineEnd[0] == '\r' ? "CR LF" : "LF") << " zero " << c.chapterZero
                                    << " chapter " << c.chapter);
    WriteBook("01.htm", Lines(kExample, c.lineEnd));
    LoadCatalogue(c.chapterZero);
    Show(c.chapter);
    EXPECT_EQ(ViewText(), c.text ? Shown(c.text) : u"");
  }
}

// A last line without a line end is part of its chapter.
TEST_F(ChapterTest, TheLastLineWithoutALineEndIsShown) {
  std::string book = Lines(kExample, "\r\n");
  book.resize(book.size() - 2);
  WriteBook("01.htm", book);
  LoadCatalogue(false);
  Show(2);
  EXPECT_EQ(ViewText(), Shown(kChapter2));
}

TEST_F(ChapterTest, LinesAreJoinedWithNothingBetween) {
  WriteBook("01.htm", "<h4>1\nabc\r\ndef\n\r\nab\rcd\ntext<h4>2\nx\n");
  LoadCatalogue(false);
  Show(1);
  EXPECT_EQ(ViewText(), Shown("<h4>1abcdefab\rcd"));
  Show(2);
  EXPECT_EQ(ViewText(), Shown("text<h4>2x"));
}

// A 5000-byte line comes as 4095 bytes and then 905: a marker across the cut
// is not found, one after it is.
TEST_F(ChapterTest, AnOverlongLineIsCutAt4095Bytes) {
  struct Case {
    std::size_t markerAt;
    const char* secondChapter;  // how the second chapter starts, or nullptr
  };
  const Case cases[] = {{4093, nullptr}, {4095, "<h4>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markerAt);
    std::string line(5000, 'a');
    line.replace(c.markerAt, 4, "<h4>");
    WriteBook("01.htm", "<h4>1\n" + line + "\n");
    LoadCatalogue(false);
    Show(1);
    EXPECT_EQ(ViewText(), Shown(c.secondChapter ? "<h4>1" + line.substr(0, 4095) : "<h4>1" + line));
    Show(2);
    EXPECT_EQ(ViewText(), c.secondChapter ? Shown(line.substr(4095)) : u"");
  }
}

TEST_F(ChapterTest, AZeroByteEndsTheBookText) {
  WriteBook("01.htm", std::string("<h4>1\nbefore\n") + '\0' + "after\n<h4>2\nx\n");
  LoadCatalogue(false);
  Show(1);
  EXPECT_EQ(ViewText(), Shown("<h4>1before"));
  Show(2);
  EXPECT_EQ(ViewText(), u"");
}

// An empty sign is in every line, the empty ones included.
TEST_F(ChapterTest, AnEmptyChapterSignMakesEveryLineAChapter) {
  WriteBook("01.htm", "a\n\nb\n");
  LoadCatalogue(false, "");
  Show(1);
  EXPECT_EQ(ViewText(), Shown("a"));
  Show(2);
  EXPECT_EQ(ViewText(), u"");
  Show(3);
  EXPECT_EQ(ViewText(), Shown("b"));
}

TEST_F(ChapterTest, ABookThatCannotBeReadShowsNothing) {
  WriteBook("empty.htm", "");
  LoadCatalogue(false);
  const struct {
    const char16_t* file;
    plat::FaultPoint fault;
  } cases[] = {
      {u"missing.htm", plat::FaultPoint::FileOpen},  // no fault needed: the file is missing
      {u"empty.htm", plat::FaultPoint::FileOpen},
      {u"01.htm", plat::FaultPoint::FileOpen},
      {u"01.htm", plat::FaultPoint::FileSize},  // INVALID_FILE_SIZE is an empty file
      {u"01.htm", plat::FaultPoint::FileRead},
      {u"01.htm", plat::FaultPoint::HeapAlloc},
  };
  WriteBook("01.htm", Lines(kExample, "\n"));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.fault));
    const bool armed = std::u16string_view(c.file) == u"01.htm";
    if (armed) plat::SetFault(c.fault, 1);
    Show(1, c.file);
    EXPECT_EQ(ViewText(), u"");
    if (armed) {
      EXPECT_TRUE(plat::FaultTriggered(c.fault));
    }
    plat::ResetFaults();
    // The busy flag is clear again.
    Show(1);
    EXPECT_EQ(ViewText(), Shown(kChapter1));
  }
}

// Whichever allocation fails, nothing is shown, nothing leaks, and the next
// extraction works.
TEST_F(ChapterTest, EveryFailedAllocationLeavesNothingBehind) {
  WriteBook("01.htm", Lines(kExample, "\n"));
  LoadCatalogue(false);
  const std::size_t blocks = plat::HeapBlockCount(plat::GetProcessHeap());
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    plat::SetFault(plat::FaultPoint::HeapAlloc, n);
    Show(1);
    const bool failed = plat::FaultTriggered(plat::FaultPoint::HeapAlloc);
    plat::ResetFaults();
    EXPECT_EQ(plat::HeapBlockCount(plat::GetProcessHeap()), blocks);
    if (!failed) {
      EXPECT_EQ(ViewText(), Shown(kChapter1));
      break;
    }
    EXPECT_EQ(ViewText(), u"");
    Show(1);
    EXPECT_EQ(ViewText(), Shown(kChapter1));
  }
}

// A path longer than 1023 units fails like a missing file, even where the
// host could open it.
TEST_F(ChapterTest, ABookPathLongerThan1023UnitsIsNotOpened) {
  LoadCatalogue(false);
  for (const std::size_t pathUnits : {std::size_t{1023}, std::size_t{1024}}) {
    SCOPED_TRACE(pathUnits);
    // "\" + four folders of 200 + the last folder + "\" + "b.htm".
    const std::size_t lastFolder = pathUnits - 1 - 4 * 201 - 1 - 5;
    std::string host;
    for (int i = 0; i < 4; ++i) host += std::string(200, static_cast<char>('a' + i)) + "/";
    host += std::string(lastFolder, 'e');
    WriteFile(host + "/b.htm", "<h4>1\nx\n");
    std::u16string folder = u"\\" + Wide(host);
    for (char16_t& unit : folder) {
      if (unit == u'/') unit = u'\\';
    }
    ASSERT_EQ(folder.size() + 1 + 5, pathUnits);
    lct::SetViewText(u"");
    lct::ShowChapter(folder.c_str(), u"b.htm", 1);
    EXPECT_EQ(ViewText(), pathUnits <= 1023 ? Shown("<h4>1x") : u"");
  }
}

// One step per marker line met, the one after the chapter included; the walk
// stops there.
TEST_F(ChapterTest, TheProgressStepsOncePerMarkerLine) {
  WriteBook("01.htm", "<h4>1\na\n<h4>2\nb\n<h4>3\nc\n<h4>4\n");
  LoadCatalogue(false);
  lct::OpenProgress(100);
  Show(2);
  EXPECT_EQ(ProgressPosition(), 3);
  EXPECT_EQ(ProgressText(), u"Reading the chapter");
  lct::CloseProgress();
  lct::OpenProgress(100);
  Show(9);
  EXPECT_EQ(ProgressPosition(), 4);
  EXPECT_EQ(ProgressText(), u"Searching for chapter");
}

TEST_F(ChapterTest, AStrongModuleRendersWithItsVerseSign) {
  WriteCatalogue("ChapterSign = <h4>\nVerseSign = <p>\nStrongNumbers = Y\n");
  lct::LoadModule(kModule);
  WriteBook("01.htm", "<h4>Chapter 1</h4>\n<p>1 In the beginning 7225 God 430 created.\n");
  Show(1);
  EXPECT_EQ(ViewText(), u"\r\nChapter 1\r\n\r\n  1 In the beginning God created.");
}

class ChapterSelectedTest : public ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    WriteCatalogue(
        "ChapterSign = <h4>\n"
        "PathName = 01.htm\nFullName = First\nShortName = F\nChapterQty = 2\n");
    WriteBook("01.htm", Lines(kExample, "\r\n"));
    AddModule();
  }
};

// The chain as the main window runs it: each posted notification leads to
// the next handler, and the chapter step closes the progress window.
TEST_F(ChapterSelectedTest, TheChainShowsTheFirstChapterAndClosesTheProgressWindow) {
  lct::OnSourceSelected(parent_, true);
  EXPECT_EQ(ProgressHigh(), 4);
  ASSERT_EQ(Posted().size(), 1u);
  lct::OnBookSelected(parent_, true);
  ASSERT_EQ(Posted().size(), 1u);
  EXPECT_EQ(ProgressHigh(), 4);
  lct::OnChapterSelected(parent_, true);
  EXPECT_EQ(ViewText(), Shown(kChapter1));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ChapterSelectedTest, TheSelectedChapterIsShown) {
  lct::OnSourceSelected(parent_, false);
  SelectItem(App().BookList, 0);
  lct::OnBookSelected(parent_, false);
  lct::CloseProgress();
  SelectItem(App().ChapterList, 1);
  lct::OnChapterSelected();
  EXPECT_EQ(ViewText(), Shown(kChapter2));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

TEST_F(ChapterSelectedTest, BookDataWithoutACountIsTheFileName) {
  lct::LoadModule(kModule);
  ASSERT_TRUE(lct::AddBook(u"Whole", u"01.htm", -1));
  ASSERT_TRUE(lct::AddChapter(u"2", -1));
  SelectItem(App().BookList, 1);
  SelectItem(App().ChapterList, 0);
  lct::OnChapterSelected();
  EXPECT_EQ(ViewText(), Shown(kChapter2));
}

// Nothing selected in any one of the lists, or an empty chapter item: the
// view keeps its text and the window the chain opened is closed.
TEST_F(ChapterSelectedTest, AMissingSelectionClosesTheProgressWindowOnly) {
  lct::OnSourceSelected(parent_, false);
  SelectItem(App().BookList, 0);
  lct::OnBookSelected(parent_, false);
  ASSERT_TRUE(lct::AddChapter(u"", -1));
  const struct {
    int source, book, chapter;
  } cases[] = {{-1, 0, 0}, {1, -1, 0}, {1, 0, -1}, {1, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " " << c.book << " " << c.chapter);
    SelectItem(App().SourceList, c.source);
    SelectItem(App().BookList, c.book);
    SelectItem(App().ChapterList, c.chapter);
    lct::SetViewText(u"kept");
    lct::OpenProgress(4);
    lct::OnChapterSelected();
    EXPECT_EQ(ViewText(), u"kept");
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
  }
}

TEST_F(ChapterSelectedTest, WithoutChapterListNothingHappens) {
  plat::DestroyWindow(App().ChapterList);
  lct::OpenProgress(4);
  lct::SetViewText(u"kept");
  lct::OnChapterSelected();
  EXPECT_EQ(ViewText(), u"kept");
  EXPECT_NE(lct::ProgressWindow(), nullptr);
}

}  // namespace
}  // namespace reading_test
