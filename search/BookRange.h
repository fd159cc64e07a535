// Which books of a module a search covers.
#pragma once

#include <cstdint>

namespace lct {

// The first book's index in the high 16 bits, the last book's in the low 16,
// both inclusive; all bits set means every book.
using BookRange = std::int32_t;

inline constexpr BookRange kAllBooks = -1;

inline constexpr BookRange MakeBookRange(std::uint16_t first, std::uint16_t last) {
  return static_cast<BookRange>((static_cast<std::uint32_t>(first) << 16) | last);
}
inline constexpr std::uint16_t RangeFirst(BookRange range) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(range) >> 16);
}
inline constexpr std::uint16_t RangeLast(BookRange range) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(range) & 0xFFFFu);
}
// A book past the last index a half can hold is in no range but all books.
inline constexpr bool InRange(BookRange range, std::uint32_t book) {
  return range == kAllBooks || (RangeFirst(range) <= book && book <= RangeLast(range));
}

}  // namespace lct
