// Finding a run of bytes in a line: the substring test behind every token,
// phrase and marker test of a search.
#pragma once

#include <string_view>

namespace lct {

// Whether `part` occurs in `text` as one run of bytes, as strstr finds it
// in a terminated text without zero bytes: the empty part occurs in every
// text. Bytes are compared as they are, without regard to letters.
bool ContainsBytes(std::string_view text, std::string_view part);

}  // namespace lct
