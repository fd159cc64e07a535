/*
 * Checks how a text is cut into lines by running one table of texts through two routines.
 * NextTextLine copies a line into the caller's buffer and returns the position after it, while
 * FindTextLine returns the line and the next position as a span. Each table row is first compared
 * with its expected lines, then used to hold both routines against each other step by step.
 * Separate tests pin the returned positions, the refused arguments and the terminator.
 */
#include "reading/TextLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace lct {
namespace {

// Every line NextTextLine delivers, in order, the way the readers walk a text.
std::vector<std::string> SplitAll(const std::string& text, std::size_t capacity = kBookLineBytes) {
  std::vector<std::string> lines;
  // The '#' filling contains no zero byte, so a line that came back without its own terminator
  // would show up as trailing '#' characters.
  std::vector<char> buffer(capacity + 1, '#');
  const char* position = text.c_str();
  while (position != nullptr && *position != '\0') {
    position = NextTextLine(buffer.data(), capacity, position);
    // A null result means nothing was delivered, so the buffer must not be read as a line.
    if (position == nullptr) break;
    lines.emplace_back(buffer.data());
  }
  return lines;
}

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
  std::size_t capacity = kBookLineBytes;
};

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

const std::string kLong5000(5000, 'a');
const std::string kLong4095(4095, 'b');

// The capacity counts the terminator: at 4 a line holds three characters, so "abcdefg" gives
// "abc", "def", "g". An empty line arrives as "\n", which tells it from no text at all. When a
// line exactly fills the buffer its line end is consumed with it, so "abc\r\n" at 4 gives no extra
// "\n" marker.
const LinesCase kLinesCases[] = {
    {"BookFileCrLf",
     "Preface\r\n<h4>Chapter 1</h4>\r\n<p>1 First\r\n\r\n<p>2 Second\r\n<h4>Chapter 2</h4>\r\n<p>1 "
     "Third\r\n",
     {"Preface", "<h4>Chapter 1</h4>", "<p>1 First", "\n", "<p>2 Second", "<h4>Chapter 2</h4>",
      "<p>1 Third"}},
    {"BookFileLf",
     "Preface\n<h4>Chapter 1</h4>\n<p>1 First\n\n<p>2 Second\n<h4>Chapter 2</h4>\n<p>1 Third\n",
     {"Preface", "<h4>Chapter 1</h4>", "<p>1 First", "\n", "<p>2 Second", "<h4>Chapter 2</h4>",
      "<p>1 Third"}},
    {"LastLineWithoutLineEndIsKept",
     "Preface\r\n<h4>Chapter 2</h4>\r\n<p>1 Third",
     {"Preface", "<h4>Chapter 2</h4>", "<p>1 Third"}},
    {"LoneCrAtLineStartEndsEmptyLine", "\rab\n", {"\n", "ab"}},
    {"LoneCrInsideLineStays", "ab\rcd\n", {"ab\rcd"}},
    {"CrCrLfKeepsOneCr", "ab\r\r\nc\n", {"ab\r", "c"}},
    {"EmptyLinesEachAMarker", "\n\r\n\n", {"\n", "\n", "\n"}},
    {"LineOf5000BytesIsCut", kLong5000 + "\n", {std::string(4095, 'a'), std::string(905, 'a')}},
    {"LineOfCapacityMinusOneIsWhole", kLong4095 + "\r\nx\n", {kLong4095, "x"}},
    {"SmallCapacityCutsRepeatedly", "abcdefg\n", {"abc", "def", "g"}, 4},
    {"CutJustBeforeCrLf", "abc\r\n", {"abc"}, 4},
    {"EmptyText", "", {}},
};

class NextTextLineLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(NextTextLineLines, DeliversLines) {
  const LinesCase& c = GetParam();
  EXPECT_EQ(SplitAll(c.text, c.capacity), c.lines);
}

// FindTextLine finds the same lines and next positions without a copy, in
// a block of exactly the text and its terminator.
TEST_P(NextTextLineLines, FindTextLineFindsTheSameLines) {
  const LinesCase& c = GetParam();
  const std::vector<char> text(c.text.c_str(), c.text.c_str() + c.text.size() + 1);
  const char* end = text.data() + c.text.size();
  std::vector<char> buffer(c.capacity);
  std::vector<std::string> lines;
  for (const char* position = text.data(); position != end;) {
    const TextLineSpan found = FindTextLine(c.capacity, position, end);
    ASSERT_EQ(found.next, NextTextLine(buffer.data(), c.capacity, position));
    ASSERT_EQ(found.line, std::string_view(buffer.data()));
    // The loop ends only if each step moves forward, so a result that stays in place or passes the
    // end has to abort the test.
    ASSERT_GT(found.next, position);
    ASSERT_LE(found.next, end);
    lines.emplace_back(found.line);
    position = found.next;
  }
  EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Table, NextTextLineLines, ::testing::ValuesIn(kLinesCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NextTextLine, ResultPositions) {
  char buffer[kBookLineBytes] = {};
  const char* withEnd = "x\n";
  EXPECT_EQ(NextTextLine(buffer, sizeof buffer, withEnd), withEnd + 2);
  EXPECT_STREQ(buffer, "x");
  EXPECT_EQ(NextTextLine(buffer, sizeof buffer, withEnd + 2), nullptr);

  const char* withoutEnd = "x";
  // Without a line end the result points at the terminator, not past it, so a further call can
  // still see that the text is over.
  EXPECT_EQ(NextTextLine(buffer, sizeof buffer, withoutEnd), withoutEnd + 1);
  EXPECT_STREQ(buffer, "x");

  const char* crAlone = "\rx";
  EXPECT_EQ(NextTextLine(buffer, sizeof buffer, crAlone), crAlone + 1);
  EXPECT_STREQ(buffer, "\n");
}

TEST(NextTextLine, NothingToDeliver) {
  char buffer[8] = {'#', '#', '\0'};
  EXPECT_EQ(NextTextLine(buffer, sizeof buffer, ""), nullptr);
  EXPECT_EQ(NextTextLine(buffer, sizeof buffer, nullptr), nullptr);
  EXPECT_EQ(NextTextLine(nullptr, sizeof buffer, "x\n"), nullptr);
  // One byte has room for the terminator only, so no character could be delivered and the walk
  // would not advance.
  EXPECT_EQ(NextTextLine(buffer, 1, "x\n"), nullptr);
  EXPECT_EQ(NextTextLine(buffer, 0, "x\n"), nullptr);
  EXPECT_STREQ(buffer, "##");
}

TEST(NextTextLine, TerminatesWithoutCallerClearing) {
  char buffer[kBookLineBytes];
  std::fill(std::begin(buffer), std::end(buffer), 'z');
  const char* text = "longer line\nab\n";
  const char* next = NextTextLine(buffer, sizeof buffer, text);
  ASSERT_NE(next, nullptr);
  // The shorter line lands on "longer line"; without a new terminator the buffer would read
  // "abnger line".
  NextTextLine(buffer, sizeof buffer, next);
  EXPECT_STREQ(buffer, "ab");
}

}  // namespace
}  // namespace lct
