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

  const std::size_t limit = capacity - 1;
  std::size_t i = 0;
  const char* next = nullptr;
  for (;; ++i) {
    const char c = position[i];
    if (c == '\0') {
      next = position + i;
      break;
    }
    if (c == kLineFeed) {
      next = position + i + 1;
      break;
    }
    if (c == kCarriageReturn && position[i + 1] == kLineFeed) {
      next = position + i + 2;
      break;
    }
    if (i == limit) {
      // The rest of an over-long line comes with the following calls.
      next = position + i;
      break;
    }
  }
  std::memcpy(buffer, position, i);
  buffer[i] = '\0';
  return next;
}

}  // namespace lct
