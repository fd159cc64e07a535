#include "platform/core/NameFold.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Utf8.h"

namespace plat {

char32_t FoldNameCase(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  // Latin-1: À..Þ except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Latin Extended-A: pairs of capital (even) and small (odd) letters, with
  // the runs Ĺ..ň and Ź..ž shifted by one; ı, ĸ, ŉ and ſ stand alone.
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130) return U'i';
    if (c == 0x178) return 0xFF;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  // Greek: the capitals with tonos, then Α..Ω (no capital at U+03A2).
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  // The final sigma is a small sigma, as the capital folds to the other.
  if (c == 0x3C2) return 0x3C3;
  // Cyrillic: Ѐ..Џ, А..Я, and the capital/small pairs of the historic and
  // extended letters.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c == 0x4C0) return 0x4CF;
  if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 1) ? c + 1 : c;
  return c;
}

char16_t FoldUtf16Case(char16_t unit) {
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return unit;
  return static_cast<char16_t>(FoldNameCase(unit));
}

std::u16string FoldUtf16Case(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& unit : folded) unit = FoldUtf16Case(unit);
  return folded;
}

bool EqualUtf16Folded(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && CompareUtf16Folded(a, b) == 0;
}

int CompareUtf16Folded(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const char16_t x = FoldUtf16Case(a[i]);
    const char16_t y = FoldUtf16Case(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithUtf16Folded(std::u16string_view text, std::u16string_view prefix) {
  return prefix.size() <= text.size() &&
         CompareUtf16Folded(text.substr(0, prefix.size()), prefix) == 0;
}

std::optional<std::string> FoldUtf8Case(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    Utf8Decoded decoded = DecodeUtf8At(text, pos);
    if (!decoded.valid) return std::nullopt;
    AppendUtf8CodePoint(out, FoldNameCase(decoded.codePoint));
    pos += decoded.length;
  }
  return out;
}

}  // namespace plat
