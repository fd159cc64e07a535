// The search text as the search takes it from SearchEntry: converted to the
// ANSI code page, with a note of every byte that stands for a character the
// code page cannot hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"

namespace lct {

// The search text in the ANSI code page: at most 1023 bytes and a terminator.
inline constexpr int kSearchTextBytes = 1024;

struct SearchText {
  std::string bytes;           // as the conversion gives them, not folded
  std::vector<bool> replaced;  // one per byte: the conversion's "?" for a lost character
};

// The conversion of the search (the module's code page, CP_ACP by default, flags 0, no default
// character, into kSearchTextBytes); none when it fails. A lost character becomes "?", which would
// match question marks, so each one is noted: it is the byte that differs between two conversions
// with different default characters.
std::optional<SearchText> ConvertSearchText(std::u16string_view entry,
                                            plat::UINT codePage = plat::CP_ACP);

// The same text folded by the fold of `codePage` (TextFold.h), as the search
// of a module in that code page takes it; a UTF-8 fold may shorten it.
std::optional<SearchText> FoldedSearchText(std::u16string_view entry, plat::UINT codePage);

}  // namespace lct
