/*
 * Converts between UTF-8 and UTF-16 in one pass over the text, sending each unit or byte through a
 * Sink that counts and, given a buffer, stores. Callers run it with a null buffer to learn the
 * size, then again to write; the buffer's size is not checked here. On a strict failure *count is
 * not set.
 */
#include "platform/core/CodePageUtf8.h"

#include "platform/core/Utf8.h"

namespace plat {
namespace {

class Sink {
 public:
  template <typename T>
  void Put(T* out, T value) {
    if (out != nullptr) out[count_] = value;
    ++count_;
  }
  std::size_t count() const { return count_; }

 private:
  std::size_t count_ = 0;
};

}  // namespace

bool DecodeUtf8(std::string_view text, bool strict, char16_t* out, std::size_t* count) {
  Sink sink;
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Decoded d = DecodeUtf8At(text, pos);
    if (!d.valid && strict) return false;
    if (d.codePoint < 0x10000) {
      sink.Put(out, static_cast<char16_t>(d.codePoint));
    } else {
      // U+1F600 leaves v = 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
      // give DE00.
      const char32_t v = d.codePoint - 0x10000;
      sink.Put(out, static_cast<char16_t>(0xD800 + (v >> 10)));
      sink.Put(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
    pos += d.length;
  }
  *count = sink.count();
  return true;
}

bool EncodeUtf8(std::u16string_view text, bool strict, char* out, std::size_t* count) {
  Sink sink;
  const auto put = [&](char32_t bits) { sink.Put(out, static_cast<char>(bits)); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      if (strict) return false;
      cp = kReplacementCharacter;
    }
    if (cp < 0x80) {
      put(cp);
    } else if (cp < 0x800) {
      // U+0416 becomes D0 96: 0x10 goes into the lead byte and 0x16 into the next.
      put(0xC0 | (cp >> 6));
      put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      put(0xE0 | (cp >> 12));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    } else {
      put(0xF0 | (cp >> 18));
      put(0x80 | ((cp >> 12) & 0x3F));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    }
  }
  *count = sink.count();
  return true;
}

}  // namespace plat
