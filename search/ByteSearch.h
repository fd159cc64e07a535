// Finding a run of bytes in a line: the substring test behind every token,
// phrase and marker test of a search.
#pragma once

#include <cstddef>
#include <string_view>

namespace lct {

// Whether `part` occurs in `text` as one run of bytes, as strstr finds it
// in a terminated text without zero bytes: the empty part occurs in every
// text. Bytes are compared as they are, without regard to letters.
bool ContainsBytes(std::string_view text, std::string_view part);

// Whether `text` starts with `part`, compared here: the markers it is
// used for are a few bytes, which a library call costs more than.
inline bool StartsWithBytes(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (text[i] != part[i]) return false;
  }
  return true;
}

// Where `part` first occurs in `text`, as std::string_view::find gives it:
// the offset of its first byte, 0 for the empty part, npos for none.
std::size_t FindBytes(std::string_view text, std::string_view part);

}  // namespace lct
