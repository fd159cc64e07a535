#include "search/WordRules.h"

#include "search/ByteSearch.h"

namespace lct {

std::size_t FindPart(std::string_view text, std::string_view part, std::size_t from,
                     bool wholeWords) {
  while (from <= text.size()) {
    const std::size_t found = FindBytes(text.substr(from), part);
    if (found == std::string_view::npos) return found;
    const std::size_t at = from + found;
    if (!wholeWords || AtWordBoundaries(text, at, part.size())) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

void FoldYo(char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == kSmallYo || text[i] == kCapitalYo) text[i] = kSmallYe;
  }
}

}  // namespace lct
