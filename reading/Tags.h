// Tags of the book files' HTML as the chapter renderer sees them: a name read
// from after the "<", and the few kinds of tag that change the display.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace lct {

// Values are fixed; 1 is not used.
enum TagKind : int {
  TagOther = 0,
  TagParagraph = 2,
  TagLineBreak = 3,
  TagHeading = 4,
  TagHeadingEnd = 5,
  TagFont = 6,
  TagFontEnd = 7,
};

// A tag name buffer: at most 1023 bytes and a terminator.
inline constexpr std::size_t kTagNameBytes = 1024;

// White space of the renderer: the ASCII bytes 0x09 to 0x0D and 0x20.
bool IsTextSpace(char c);
bool IsTextDigit(char c);

// Reads the name of the tag at the start of `text` (after its "<", or from
// the first byte when there is none, as for a verse sign) into `name`: the
// first byte that is not white space, whatever it is, then every byte up to
// the first digit, "=" or ">", trailing white space removed. A name that
// would begin with a digit is empty. So "h4" gives "h", "p class=x" gives
// "p class", and "<>" takes the ">" and runs on into the following text.
// The name is copied terminated and cut to fit; the result is its full
// length, so a result of name.size() or more means the copy was cut.
std::size_t ReadTagName(std::string_view text, std::span<char> name);

// Compares the name with "p", "br", "h" and "font", ignoring ASCII letter
// case, and after a leading "/" with "h" and "font". Anything else, closing
// paragraph and line-break tags included, is TagOther.
TagKind ClassifyTag(std::string_view name);

// Bytes from the "<" at the start of `text` through the first ">" after it;
// 0 when the text ends first.
std::size_t TagLength(std::string_view text);

}  // namespace lct
