/*
 * Holds FoldNextLine to what NextTextLine followed by FoldCase gives. ExpectSameWalk takes both
 * through a text from the same positions and compares where they go next, the line before folding
 * and the folded buffer. The tests feed it chosen texts and random ones, each with several buffer
 * capacities, so that lines are also cut.
 */
#include "search/FoldedLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "library/Limits.h"
#include "reading/TextLine.h"
#include "search/FoldCase.h"

namespace lct {
namespace {

// Walks a text with FoldNextLine and with NextTextLine and FoldCase side by
// side, in a block of exactly the text and its terminator: the same lines,
// the same next positions and the same folded line buffer, every time.
void ExpectSameWalk(const std::string& content, std::size_t capacity) {
  // The vector has no spare bytes, so reading a whole block across the terminator leaves the
  // allocation, where a memory checker can report it.
  const std::vector<char> text(content.c_str(), content.c_str() + content.size() + 1);
  const char* end = text.data() + content.size();
  std::vector<char> folded(capacity);
  std::vector<char> delivered(capacity);
  for (const char* position = text.data(); position != end;) {
    SCOPED_TRACE(position - text.data());
    const TextLineSpan found = FoldNextLine(folded.data(), capacity, position, end);
    // The loop ends only when the position equals end exactly, so a wrong next position must stop
    // the walk here and not be followed.
    ASSERT_EQ(found.next, NextTextLine(delivered.data(), capacity, position));
    // Compared before FoldCase changes the delivered buffer in place, because found.line is the
    // line as it stands in the text.
    ASSERT_EQ(found.line, std::string_view(delivered.data()));
    FoldCase(delivered.data());
    ASSERT_EQ(std::string_view(folded.data()), std::string_view(delivered.data()));
    position = found.next;
  }
}

TEST(FoldNextLine, LinesOfEveryKind) {
  const std::string cases[] = {
      "Preface\r\n<h4>Chapter 1</h4>\r\n<p>1 First\r\n\r\n<p>2 Second\r\n",
      "\xC0\xC1\xC2 \xA8\xCB\xCA\xC0 HELLO WORLD AND MORE THAN SIXTEEN BYTES\n\xDF\n",
      "last line without a line end, longer than a block",
      "\rab\n\n\r\n\n",
      "ab\rcd\nab\r\r\nc\n",
      std::string(5000, 'A') + "\n" + std::string(4095, 'B') + "\r\nx\n",
      std::string(4094, 'C') + "\r\n" + std::string(4093, 'D') + "\r\r\n",
      std::string(31, 'E') + "\n" + std::string(32, 'F') + "\r\n" + std::string(15, 'G'),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    ExpectSameWalk(text, kBookLineBytes);
    ExpectSameWalk(text, 17);
    ExpectSameWalk(text, 4);
  }
}

TEST(FoldNextLine, RandomTexts) {
  std::mt19937 random(11);
  const char bytes[] = {'a', 'Z', '\n', '\r', ' ', '\xC5', '\xA8', '\xE5'};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof bytes - 1);
  std::uniform_int_distribution<std::size_t> size(0, 200);
  for (int round = 0; round < 3000; ++round) {
    std::string text(size(random), ' ');
    // Two of the eight bytes are line ends, so \r and \n meet in many orders and lines stay short.
    for (char& c : text) c = bytes[pick(random)];
    for (std::size_t capacity : {std::size_t{2}, std::size_t{16}, std::size_t{33}, kBookLineBytes}) {
      ExpectSameWalk(text, capacity);
      // A failed ASSERT leaves only ExpectSameWalk, not this test. Without this check the
      // remaining rounds would go on reporting failures.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace lct
