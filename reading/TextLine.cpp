#include "reading/TextLine.h"

#include <cstring>

namespace lct {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

}  // namespace

const char* NextTextLine(char* buffer, std::size_t capacity, const char* position) {
  if (buffer == nullptr || position == nullptr || capacity < 2 || *position == '\0') {
    return nullptr;
  }
  if (*position == kCarriageReturn || *position == kLineFeed) {
    buffer[0] = kLineFeed;
    buffer[1] = '\0';
    const bool crlf = position[0] == kCarriageReturn && position[1] == kLineFeed;
    return position + (crlf ? 2 : 1);
  }

  // Two library scans find the line end, bounded by the buffer and never
  // past the text's terminator: the search runs this for every line.
  const std::size_t limit = capacity - 1;
  const std::size_t scan = ::strnlen(position, limit + 1);
  const auto* lineFeed = static_cast<const char*>(std::memchr(position, kLineFeed, scan));
  std::size_t i = 0;
  const char* next = nullptr;
  if (lineFeed != nullptr) {
    i = static_cast<std::size_t>(lineFeed - position);
    if (position[i - 1] == kCarriageReturn) --i;  // i >= 1: a line end at the start returned above
    next = lineFeed + 1;
  } else if (scan <= limit) {
    i = scan;  // the end of the text
    next = position + i;
  } else {
    // Cut at the limit; the rest of an over-long line comes with the
    // following calls, unless a CR LF stands right there.
    i = limit;
    const bool crlf = position[limit] == kCarriageReturn && position[limit + 1] == kLineFeed;
    next = position + limit + (crlf ? 2 : 0);
  }
  std::memcpy(buffer, position, i);
  buffer[i] = '\0';
  return next;
}

}  // namespace lct
