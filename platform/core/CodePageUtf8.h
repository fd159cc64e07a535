// CP_UTF8 for the code-page conversions, into caller buffers without
// allocating: lossy unless strict, as those conversions are.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

// Each converts `text`, writing to `out` when it is not null, and sets *count
// to the units or bytes the result takes. Without `strict` an invalid part
// becomes U+FFFD; with it the call returns false at the first one.
bool DecodeUtf8(std::string_view text, bool strict, char16_t* out, std::size_t* count);
// A lone surrogate is the invalid part here.
bool EncodeUtf8(std::u16string_view text, bool strict, char* out, std::size_t* count);

}  // namespace plat
