// A book text split into verses as the search numbers them, and a verse
// put on one line as the view shows it.
#include <gtest/gtest.h>

#include "search/BookVerses.h"

namespace lct {
namespace {

// The cases below lean on its details: CRLF line ends, a blank line between chapters, a tag inside
// verse 2, a verse running over two lines, and numbers (7225, 776) within the text.
constexpr const char* kBook =
    "<h4>1</h4>\r\n"
    "<p>1 In the beginning 7225 God\r\n"
    "<p>2 And the earth 776<br>was without form.\r\n"
    "\r\n"
    "<h4>2</h4>\r\n"
    "<p>1 Thus the heavens\r\n"
    "and the earth 776 were finished.\r\n";

TEST(BookVerses, SplitAsTheSearchCounts) {
  const std::vector<BookVerse> verses = SplitVerses(kBook, "<h4>", "<p>", false);
  // Two headings and three verses: a heading counts as verse 0 of its chapter, and the blank line
  // adds no entry.
  ASSERT_EQ(verses.size(), 5u);
  EXPECT_EQ(verses[0].chapter, 1);
  EXPECT_EQ(verses[0].verse, 0);
  EXPECT_EQ(verses[0].html, "<h4>1</h4>");
  EXPECT_EQ(verses[2].chapter, 1);
  EXPECT_EQ(verses[2].verse, 2);
  EXPECT_EQ(verses[2].html, "<p>2 And the earth 776<br>was without form.");
  EXPECT_EQ(verses[4].chapter, 2);
  EXPECT_EQ(verses[4].verse, 1);
  // Continuation lines are joined with neither the line break nor a space, hence "heavensand".
  EXPECT_EQ(verses[4].html, "<p>1 Thus the heavensand the earth 776 were finished.");
}

TEST(BookVerses, ChapterZeroAndTextBeforeTheFirstChapter) {
  const std::vector<BookVerse> verses = SplitVerses("intro\n<h4>0\n<p>1 a\n", "<h4>", "<p>", true);
  ASSERT_EQ(verses.size(), 3u);
  // With the last argument true, numbering starts one lower: text before any heading gets -1, and
  // the first heading makes it 0.
  EXPECT_EQ(verses[0].chapter, -1);
  EXPECT_EQ(verses[0].html, "intro");
  EXPECT_EQ(verses[2].chapter, 0);
  EXPECT_EQ(verses[2].verse, 1);
}

TEST(BookVerses, OneLineWithoutNumbers) {
  const std::vector<BookVerse> verses = SplitVerses(kBook, "<h4>", "<p>", false);
  EXPECT_EQ(VerseLineText(verses[1], "<p>", true), "In the beginning God");
  EXPECT_EQ(VerseLineText(verses[2], "<p>", true), "And the earth was without form.");
  // The flag governs only numbers inside the text; the leading verse number goes either way, and
  // <br> becomes one space.
  EXPECT_EQ(VerseLineText(verses[2], "<p>", false), "And the earth 776 was without form.");
  // A heading's number survives even with the flag set.
  EXPECT_EQ(VerseLineText(verses[0], "<p>", true), "1");
}

TEST(BookVerses, Markers) {
  EXPECT_EQ(VerseMarker("<p>"), "<p>");
  EXPECT_EQ(VerseMarker("sup"), "<sup>");
  EXPECT_EQ(VerseMarker(""), "<>");
  // An overlong marker is cut, not rejected.
  EXPECT_EQ(VerseMarker("<" + std::string(1000, 'x') + ">").size(), kVerseMarkerBytes - 1);
}

}  // namespace
}  // namespace lct
