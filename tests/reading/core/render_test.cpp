/*
 * Checks how chapter markup becomes plain text, from whole chapters down to the helpers that work
 * on single tags, numbers and breaks. A table gives each chapter with its expected text and runs
 * it through the call that returns a string; the call that writes into a given buffer is tested
 * apart for cutting and its final zero. The helper tests pin the rules that the table's results
 * rest on: a tag's name is read first and its kind is then decided from that name, and breaks go
 * through an output with separate end and write positions.
 */
#include "reading/Render.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lct {
namespace {

struct RenderCase {
  const char* name;
  std::string chapter;
  // When true, numbers in the text are left out, except one directly after the verse tag, which is
  // the verse number.
  bool strong;
  std::string expected;
  // Stands last so that most rows can leave it out. The rows with "<sup>" and "sup" expect the
  // same text, so the brackets are optional.
  std::string verseSign = "<p>";
};

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
void PrintTo(const RenderCase& c, std::ostream* out) { *out << c.name; }

const std::string kWorkedExample =
    "<h4>Chapter 1</h4><p>1 In the beginning 722 God 43 created 125 85 the heaven 806 and 85 the "
    "earth 77.<p>2 And the earth 77 was 196 without form 841";

// In the Strong rows a dropped number takes one following space with it; with none there, the
// write position steps back one byte. So in "x 12.34 more" the full stop after 12 replaces the
// space before it, then "34 " goes, leaving "x.more". The step back doesn't look at what it lands
// on: "abc123.x" loses its c and gives "ab.x". At the start of the output there is nothing to step
// back over, so "12.x" gives ".x".
const RenderCase kRenderCases[] = {
    // The worked example; the last Strong number, with no space after it, is
    // left out too and gives up the space before it only for a following byte.
    {"WorkedExampleStrong", kWorkedExample, true,
     "\r\nChapter 1\r\n\r\n  1 In the beginning God created the heaven and the earth.\r\n\r\n"
     "  2 And the earth was without form "},
    {"WorkedExamplePlain", kWorkedExample, false,
     "\r\nChapter 1\r\n\r\n  1 In the beginning 722 God 43 created 125 85 the heaven 806 and 85 "
     "the "
     "earth 77.\r\n\r\n  2 And the earth 77 was 196 without form 841"},

    {"SpacesCollapse", "Hello  world<p>next", false, "Hello world\r\n\r\n  next"},
    {"LeadingSpaceIsWritten", " lead", false, " lead"},
    {"SpacesAfterParagraphDropped", "<p>  two  spaces", false, "\r\n\r\n  two spaces"},
    {"SpaceAfterLineBreakWritten", "<br> lead", false, "\r\n lead"},
    {"OnlyBareNamesBreak", "one<p class=x>two<br >three<BR>four<br/>five<P>six", false,
     "onetwo\r\nthree\r\nfourfive\r\n\r\n  six"},
    {"LessThanToGreaterThanIsATag", "x < y and z > w", false, "x w"},
    {"EmptyTagRunsIntoText", "x<>abc<p>y", false, "xabc\r\n\r\n  y"},
    {"UnclosedParagraphStillBreaks", "text <p", false, "text \r\n\r\n  "},
    {"UnclosedOtherTagEndsRendering", "text <p and more", false, "text "},
    {"UnclosedTagDropsTheRest", "a<br", false, "a\r\n"},
    {"TabIsWrittenAndSpaceAfterIt", "a\t b", false, "a\t b"},
    {"LoneCrIsWritten", "a\rb", false, "a\rb"},
    {"OnlyTagsGiveNothing", "<b></b><font>", false, ""},
    {"HeadingWithAttributes", "<h4 class=x>T 1</h4>", true, "\r\nT 1"},
    {"PlainKeepsNumbers", "x 12.34 more", false, "x 12.34 more"},

    {"StrongSpaceAfterVerseTagClearsFlag", "<p> 1 In the", true, "\r\n\r\n  In the"},
    {"StrongVerseTagCaseCounts", "<P>12 In the", true, "\r\n\r\n  In the"},
    {"StrongVerseNumberStays", "<p>12 In the", true, "\r\n\r\n  12 In the"},
    {"StrongStrayClosingHeading", "</h4>text 123 more<h4>x 5 y</h4> 6 z", true,
     "text 123 more\r\nx y 6 z"},
    {"StrongNumberThenFullStop", "x 12.34 more", true, "x.more"},
    {"StrongLastNumberLeftOut", "<p>1 a 777", true, "\r\n\r\n  1 a "},
    {"StrongLastNumberThenFullStop", "<p>1 a 777.", true, "\r\n\r\n  1 a."},
    {"StrongNumberFullStopMore", "<p>1 a 777. b", true, "\r\n\r\n  1 a. b"},
    {"StrongSpaceBeforeBreakStays", "<p>1 In earth 776<br>x y", true,
     "\r\n\r\n  1 In earth \r\nx y"},
    {"StrongNumberInsideWordStepsOntoLetter", "<p>1 abc123.x y", true, "\r\n\r\n  1 ab.x y"},
    {"StrongNumberInsideWordThenBreak", "<p>1 abc123<br>x y", true, "\r\n\r\n  1 abc\r\nx y"},
    {"StrongSteppedBackSpaceRewritten", "<p>1 a 12<b> x", true, "\r\n\r\n  1 a x"},
    {"StrongNumberInsideFontTag", "<p>1 a <font color=red>3</font> b 12 d", true,
     "\r\n\r\n  1 a b d"},
    {"StrongOtherVerseSign", "<sup>1</sup> word 55 word", true, "1 word word", "<sup>"},
    {"StrongVerseSignWithoutBrackets", "<sup>1</sup> word 55 word", true, "1 word word", "sup"},
    {"StrongNumberAtStart", "12 word 3", true, "word "},
    {"StrongStepBackAtStartOfOutput", "12.x", true, ".x"},
    {"StrongNumbersInARow", "a 1 2 3 b", true, "a b"},
};

class RenderTable : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderTable, Renders) {
  const RenderCase& c = GetParam();
  EXPECT_EQ(RenderChapterText(c.chapter, c.verseSign, c.strong), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RenderTable, ::testing::ValuesIn(kRenderCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Render, SmallBufferCutsNeverOverruns) {
  // Two bytes larger than the span passed below, so that a write past its end shows up as a
  // changed '#'.
  char buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  const std::size_t length = RenderChapterText(kWorkedExample, "<p>", true, std::span(buffer, 6));
  // Six bytes hold five of text and the final zero, and the returned length leaves the zero out.
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(std::string(buffer, 6), std::string("\r\nCha\0", 6));
  // A break may be cut in the middle: three of its six bytes fit before the zero.
  EXPECT_EQ(RenderChapterText("<p>abc", "", false, std::span(buffer, 4)), 3u);
  EXPECT_EQ(std::string(buffer, 4), std::string("\r\n\r\0", 4));
  EXPECT_EQ(buffer[6], '#');
  // An empty span has no room even for the zero, so nothing may be written.
  EXPECT_EQ(RenderChapterText("abc", "", false, std::span<char>()), 0u);
}

TEST(Render, BreaksFitTheBufferSize) {
  std::string tags;
  for (int i = 0; i < 1000; ++i) tags += "<p>";
  // An unclosed "<p" still breaks and is the tightest case, six bytes out for two in. The input is
  // 3002 bytes and the text 1001 * 6 = 6006, one below the bound of 2 * 3002 + 3 = 6007.
  tags += "<p";
  const std::string text = RenderChapterText(tags, "", false);
  EXPECT_EQ(text.size(), 1001u * 6u);
  EXPECT_LE(text.size(), 2 * tags.size() + 3);
}

struct TagNameCase {
  std::string text;
  std::string name;
  TagKind kind;
};

// A digit or "=" ends the name, while inner spaces and slashes stay in it. That is why "<H1
// class=x>" is still a heading, read as "H", but "<p class=x>" reads as "p class" and is no
// paragraph. A ">" directly after "<" doesn't end the name either, so "<>abc<p>" gives ">abc<p".
TEST(Tags, NamesAndKinds) {
  const TagNameCase cases[] = {
      {"<p>", "p", TagParagraph},
      {"<P>", "P", TagParagraph},
      {"p", "p", TagParagraph},
      {"<  p  >", "p", TagParagraph},
      {"<br>", "br", TagLineBreak},
      {"<br >", "br", TagLineBreak},
      {"<BR>", "BR", TagLineBreak},
      {"<br/>", "br/", TagOther},
      {"<h4>", "h", TagHeading},
      {"<H1 class=x>", "H", TagHeading},
      {"</h4>", "/h", TagHeadingEnd},
      {"</H2>", "/H", TagHeadingEnd},
      {"<font>", "font", TagFont},
      {"<font size=2>", "font size", TagOther},
      {"</FONT>", "/FONT", TagFontEnd},
      {"</p>", "/p", TagOther},
      {"</br>", "/br", TagOther},
      {"</>", "/", TagOther},
      {"<p class=x>", "p class", TagOther},
      {"<>abc<p>", ">abc<p", TagOther},
      {"<", "", TagOther},
      {"< 1>", "", TagOther},
      {"", "", TagOther},
      {"<b\tc\t>", "b\tc", TagOther},
  };
  for (const TagNameCase& c : cases) {
    // Filled beforehand so that an empty name counts as right only if ReadTagName really writes
    // the final zero.
    char name[kTagNameBytes] = "untouched";
    EXPECT_EQ(ReadTagName(c.text, name), c.name.size()) << c.text;
    EXPECT_EQ(std::string(name), c.name) << c.text;
    EXPECT_EQ(ClassifyTag(name), c.kind) << c.text;
  }
}

TEST(Tags, LongNameIsCutAndCounted) {
  const std::string text = "<" + std::string(2000, 'p') + ">";
  char name[kTagNameBytes];
  // The full length comes back although the buffer holds less, so a caller can tell that the name
  // was cut.
  EXPECT_EQ(ReadTagName(text, name), 2000u);
  EXPECT_EQ(std::string(name), std::string(kTagNameBytes - 1, 'p'));
  char tiny[1] = {'#'};
  EXPECT_EQ(ReadTagName("<br>", tiny), 2u);
  EXPECT_EQ(tiny[0], '\0');
}

// The length includes both brackets and ends at the first ">", hence 11 and not 13 for the third
// tag. 0 means the tag is never closed.
TEST(Tags, Length) {
  EXPECT_EQ(TagLength("<p>rest"), 3u);
  EXPECT_EQ(TagLength("<>x"), 2u);
  EXPECT_EQ(TagLength("<p class=x>y>"), 11u);
  EXPECT_EQ(TagLength("<p"), 0u);
  EXPECT_EQ(TagLength("<"), 0u);
  EXPECT_EQ(TagLength(""), 0u);
}

TEST(Numbers, StartAndLength) {
  EXPECT_TRUE(StartsNumber("12 x"));
  EXPECT_TRUE(StartsNumber("841"));
  EXPECT_TRUE(StartsNumber("7."));
  EXPECT_FALSE(StartsNumber("a1 "));
  EXPECT_FALSE(StartsNumber(""));
  // Three digits and the one space after them. A tab or full stop is not counted, as the lines
  // below show.
  EXPECT_EQ(NumberLength("125 85"), 4u);
  EXPECT_EQ(NumberLength("77."), 2u);
  EXPECT_EQ(NumberLength("841"), 3u);
  EXPECT_EQ(NumberLength("1\t"), 1u);
}

TEST(Breaks, AppendAtTheEndAndMoveTheWritePosition) {
  char buffer[32] = "ab";
  // The end is at 2 and the write position at 1. A break must go in at the end, or it would
  // overwrite the "b"; this is how "abc123<br>" keeps its c in the table above.
  RenderOutput output{buffer, 2, 1};  // stepped back onto "b"
  AppendBreak(output, TagOther);
  EXPECT_EQ(output.length, 2u);
  EXPECT_EQ(output.write, 1u);
  // A closing font tag adds no text but still moves the write position to the end, which TagOther
  // does not.
  AppendBreak(output, TagFontEnd);
  EXPECT_EQ(output.length, 2u);
  EXPECT_EQ(output.write, 2u);
  output.write = 1;
  AppendBreak(output, TagHeading);
  EXPECT_STREQ(buffer, "ab\r\n");
  EXPECT_EQ(output.write, 4u);
  AppendBreak(output, TagParagraph);
  EXPECT_STREQ(buffer, "ab\r\n\r\n\r\n  ");
  AppendBreak(output, TagLineBreak);
  EXPECT_STREQ(buffer, "ab\r\n\r\n\r\n  \r\n");
  EXPECT_EQ(output.write, output.length);
}

}  // namespace
}  // namespace lct
