// UTF-8 and UTF-16 conversion for the layer's own use (host file names, the
// store's text file) and for CP_UTF8.
//
// Invalid UTF-8 is split as the Unicode standard recommends ("maximal
// subparts"): each invalid part counts as one error and, when replaced, as one
// U+FFFD. Overlong forms, encoded surrogates and code points above U+10FFFF
// are invalid.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

inline constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

struct Utf8Decoded {
  char32_t codePoint = 0;   // U+FFFD when !valid
  std::size_t length = 0;   // bytes taken, at least 1
  bool valid = false;
};

// Decodes the character that starts at text[pos]; pos < text.size().
Utf8Decoded DecodeUtf8At(std::string_view text, std::size_t pos);

// Strict conversions: nullopt for invalid UTF-8 or a lone surrogate.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// Appends the UTF-8 form of one code point (at most U+10FFFF, no surrogate).
void AppendUtf8CodePoint(std::string& out, char32_t codePoint);

// Lossy conversions: every invalid part or lone surrogate becomes U+FFFD.
std::u16string Utf8ToUtf16Lossy(std::string_view text);
std::string Utf16ToUtf8Lossy(std::u16string_view text);

}  // namespace plat
