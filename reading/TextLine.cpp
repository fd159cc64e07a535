#include "reading/TextLine.h"

#include <cstring>

namespace lct {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

constexpr char kEmptyLine[] = "\n";

// The line at `position`, whose first `scan` bytes are all of the text
// there or capacity of them, whichever is fewer; position[scan] may be
// read. A line end at the start is the caller's.
TextLineSpan LineWithin(std::size_t capacity, const char* position, std::size_t scan) {
  const std::size_t limit = capacity - 1;
  const auto* lineFeed = static_cast<const char*>(std::memchr(position, kLineFeed, scan));
  if (lineFeed != nullptr) {
    auto i = static_cast<std::size_t>(lineFeed - position);
    if (position[i - 1] == kCarriageReturn) --i;  // i >= 1: a line end at the start is handled
    return {{position, i}, lineFeed + 1};
  }
  if (scan <= limit) return {{position, scan}, position + scan};  // the end of the text
  // Cut at the limit; the rest of an over-long line comes with the
  // following calls, unless a CR LF stands right there.
  const bool crlf = position[limit] == kCarriageReturn && position[limit + 1] == kLineFeed;
  return {{position, limit}, position + limit + (crlf ? 2 : 0)};
}

// An empty line, ended by LF, CR LF or a CR alone.
TextLineSpan EmptyLine(const char* position) {
  const bool crlf = position[0] == kCarriageReturn && position[1] == kLineFeed;
  return {{kEmptyLine, 1}, position + (crlf ? 2 : 1)};
}

bool StartsWithLineEnd(const char* position) {
  return *position == kCarriageReturn || *position == kLineFeed;
}

}  // namespace

const char* NextTextLine(char* buffer, std::size_t capacity, const char* position) {
  if (buffer == nullptr || position == nullptr || capacity < 2 || *position == '\0') {
    return nullptr;
  }
  // The line end is found by library scans, bounded by the buffer and never
  // past the text's terminator.
  const TextLineSpan found = StartsWithLineEnd(position)
                                 ? EmptyLine(position)
                                 : LineWithin(capacity, position, ::strnlen(position, capacity));
  std::memcpy(buffer, found.line.data(), found.line.size());
  buffer[found.line.size()] = '\0';
  return found.next;
}

// The search runs this for every line of every book: with the text's end
// known, one scan finds the line.
TextLineSpan FindTextLine(std::size_t capacity, const char* position, const char* end) {
  if (StartsWithLineEnd(position)) return EmptyLine(position);
  const auto rest = static_cast<std::size_t>(end - position);
  return LineWithin(capacity, position, rest < capacity ? rest : capacity);
}

}  // namespace lct
