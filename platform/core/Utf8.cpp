#include "platform/core/Utf8.h"

namespace plat {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

void AppendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  const char32_t v = codePoint - 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
}

// Walks UTF-16 text, handing each code point to `emit`, U+FFFD for a lone
// surrogate; returns false when there was one.
template <typename Emit>
bool ForEachUtf16(std::u16string_view text, Emit emit) {
  bool clean = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      emit(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      emit(kReplacementCharacter);
      clean = false;
    } else {
      emit(unit);
    }
  }
  return clean;
}

// Writes the UTF-8 form of one code point at `at`; returns the end.
char* PutUtf8(char* at, char32_t cp) {
  if (cp < 0x80) {
    *at++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *at++ = static_cast<char>(0xC0 | (cp >> 6));
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *at++ = static_cast<char>(0xE0 | (cp >> 12));
    *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *at++ = static_cast<char>(0xF0 | (cp >> 18));
    *at++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return at;
}

// The most UTF-8 bytes one UTF-16 unit gives (a pair's four come from two).
constexpr std::size_t kMaxUtf8BytesPerUnit = 3;
constexpr std::size_t kMaxUtf8Bytes = 4;

}  // namespace

void AppendUtf8CodePoint(std::string& out, char32_t cp) {
  char bytes[kMaxUtf8Bytes];
  out.append(bytes, PutUtf8(bytes, cp));
}

Utf8Decoded DecodeUtf8At(std::string_view text, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(pos);
  if (lead < 0x80) return {lead, 1, true};

  // The lead byte fixes the length and the range of the second byte, which
  // is what rules out overlong forms, surrogates and values past U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};
  }

  std::size_t taken = 1;
  for (; taken < length; ++taken) {
    if (pos + taken >= text.size()) return {kReplacementCharacter, taken, false};
    const unsigned char byte = at(pos + taken);
    const unsigned char lo = taken == 1 ? low : 0x80;
    const unsigned char hi = taken == 1 ? high : 0xBF;
    if (byte < lo || byte > hi) return {kReplacementCharacter, taken, false};
    cp = (cp << 6) | (byte & 0x3F);
  }
  if (cp > kMaxCodePoint) return {kReplacementCharacter, taken, false};
  return {cp, taken, true};
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Decoded d = DecodeUtf8At(text, pos);
    if (!d.valid) return std::nullopt;
    AppendUtf16(out, d.codePoint);
    pos += d.length;
  }
  return out;
}

std::u16string Utf8ToUtf16Lossy(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Decoded d = DecodeUtf8At(text, pos);
    AppendUtf16(out, d.codePoint);
    pos += d.length;
  }
  return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  if (!ForEachUtf16(text, [&](char32_t cp) { AppendUtf8CodePoint(out, cp); })) return std::nullopt;
  return out;
}

std::string Utf16ToUtf8Lossy(std::u16string_view text) {
  // Written in place and cut to size once: the CLI converts all its output
  // here.
  std::string out(text.size() * kMaxUtf8BytesPerUnit, '\0');
  char* at = out.data();
  ForEachUtf16(text, [&](char32_t cp) { at = PutUtf8(at, cp); });
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

}  // namespace plat
