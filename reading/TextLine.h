// Splitting a text held in memory into lines, as the book files are read.
#pragma once

#include <cstddef>
#include <string_view>

#include "library/Limits.h"

namespace lct {

// Delivers the line that starts at `position` into `buffer`, without its line
// end and always terminated, and returns where the next line begins; nullptr
// when there is none (no buffer, no position, or the end of the text).
//
// A line ends with LF or CR LF. A CR at the very start of a line ends an empty
// line by itself; elsewhere a lone CR is an ordinary byte. An empty line is
// delivered as the single byte LF. A line longer than capacity - 1 bytes is
// cut there and its rest comes as further lines. A last line without a line
// end is delivered too, and the result is then the end of the text.
// Readers pass a buffer of kBookLineBytes; one of fewer than two bytes cannot
// hold a line and gives nullptr.
const char* NextTextLine(char* buffer, std::size_t capacity, const char* position);

// The line NextTextLine would deliver into a buffer of `capacity` bytes,
// found without copying it, in a text whose length is known: `end` is its
// terminator, and no zero byte stands before it. `line` points into the
// text, except for the LF of an empty line, which stands apart; `next` is
// where the next line begins (`end` after the last). Needs position < end
// and capacity >= 2.
struct TextLineSpan {
  std::string_view line;
  const char* next;
};
TextLineSpan FindTextLine(std::size_t capacity, const char* position, const char* end);

}  // namespace lct
