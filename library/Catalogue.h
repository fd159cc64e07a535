// The line-level rules of the catalogue file lectcat.ini: splitting a line
// into key and value, and reading flags and numbers from values.
//
// Catalogue text is 8-bit; keys, flags and numbers are ASCII. White space is
// the six ASCII bytes 0x09 to 0x0D and 0x20 only, so a value may begin or end
// with a Cyrillic letter.
#pragma once

#include <span>

#include "library/Limits.h"

namespace lct {

inline constexpr const char16_t* kCatalogueFileName = u"lectcat.ini";

bool IsCatalogueSpace(char c);

// The key runs from the first byte that is not white space (whatever it is)
// up to the first "=" or white space after it; a line that ends before such
// a byte follows has no key. On success the key is in `key`, terminated, cut
// to its size - 1 bytes; on failure nothing is written.
bool SplitKey(const char* line, std::span<char> key);

// The value is everything after the first "=", white space trimmed from both
// ends; it may be empty and still counts as found. On success the value is in
// `value`, terminated, cut to its size - 1 bytes.
bool SplitValue(const char* line, std::span<char> value);

// A flag is true when its first byte is "Y" or "y". Numbers are read as atol
// reads them, with plat::TextToLong.
bool IsYes(const char* value);

}  // namespace lct
