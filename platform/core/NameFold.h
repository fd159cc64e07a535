// The simple lower-case fold that the device's file system uses to match
// names ignoring letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Lower case of one character for ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic; every other character is its own lower case.
char32_t FoldCase(char32_t c);

// The text with every character folded; nullopt when it is not valid UTF-8.
std::optional<std::string> FoldUtf8(std::string_view text);

}  // namespace plat
