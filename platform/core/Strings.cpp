/*
 * Parses numbers and searches, lowers, measures and copies text, in char and char16_t forms.
 * Number parsing and bounded copying each have one template that the public functions wrap, so
 * both widths follow the same rules. The parsing, searching and measuring functions need
 * terminated text, while the copies take a view and write the terminator themselves.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace plat {

namespace {

constexpr int kDecimal = 10;
constexpr int kMinBase = 2;
constexpr int kMaxBase = 36;
constexpr int kLetterDigitBase = 10;  // 'a' stands for ten

template <typename Unit>
bool IsSpace(Unit unit) {
  return unit == ' ' || (unit >= '\t' && unit <= '\r');
}

// The value for a non-digit equals the largest base, so the caller's single test `digit < base`
// rejects it in every base, just as it rejects '9' in base 8.
template <typename Unit>
int DigitValue(Unit unit) {
  if (unit >= '0' && unit <= '9') return static_cast<int>(unit - '0');
  if (unit >= 'a' && unit <= 'z') return static_cast<int>(unit - 'a') + kLetterDigitBase;
  if (unit >= 'A' && unit <= 'Z') return static_cast<int>(unit - 'A') + kLetterDigitBase;
  return kMaxBase;  // not a digit of any base
}

template <typename Unit>
LONG ToLong(const Unit* text, const Unit** end, int base) {
  // Set before any early return, so a bad base or text without digits leaves *end at the start,
  // ahead of white space and sign.
  if (end) *end = text;
  if (!text || base < kMinBase || base > kMaxBase) return 0;
  const Unit* p = text;
  while (IsSpace(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Collected as a magnitude that stops growing at the limit, one past
  // LONG_MAX so that LONG_MIN is reachable.
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<LONG>::max()) + 1;
  std::int64_t magnitude = 0;
  const Unit* digits = p;
  for (int digit; (digit = DigitValue(*p)) < base; ++p) {
    // Clamping at each step keeps the product within 64 bits however many digits follow.
    // 99999999999 stops at 2147483648, which returns 2147483647, or -2147483648 after a minus
    // sign. The loop still consumes the remaining digits, so *end lands after them.
    magnitude = std::min(magnitude * base + digit, kLimit);
  }
  // A sign alone, as in "-", is no number.
  if (p == digits) return 0;
  if (end) *end = p;
  if (negative) return static_cast<LONG>(-magnitude);
  return static_cast<LONG>(std::min(magnitude, kLimit - 1));
}

}  // namespace

LONG TextToLong(LPCSTR text) { return ToLong<char>(text, nullptr, kDecimal); }

LONG WideTextToLong(LPCWSTR text) { return ToLong<char16_t>(text, nullptr, kDecimal); }

LONG WideTextToLongEnd(LPCWSTR text, LPCWSTR* end, int base) { return ToLong<char16_t>(text, end, base); }

const char* FindText(const char* text, const char* needle) {
  if (!text || !needle) return nullptr;
  return std::strstr(text, needle);
}

char* FindText(char* text, const char* needle) {
  return const_cast<char*>(FindText(static_cast<const char*>(text), needle));
}

// The result is computed as an offset and added to `text`, so it points into the caller's own
// buffer.
const char16_t* FindWideText(const char16_t* text, const char16_t* needle) {
  if (!text || !needle) return nullptr;
  std::u16string_view haystack(text);
  std::size_t at = haystack.find(std::u16string_view(needle));
  return at == std::u16string_view::npos ? nullptr : text + at;
}

char16_t* FindWideText(char16_t* text, const char16_t* needle) {
  return const_cast<char16_t*>(FindWideText(static_cast<const char16_t*>(text), needle));
}

char* LowerAscii(char* text) {
  if (!text) return text;
  for (char* p = text; *p; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  }
  return text;
}

std::size_t TextLength(const char* text) { return text ? std::strlen(text) : 0; }

std::size_t WideTextLength(const char16_t* text) { return text ? std::u16string_view(text).size() : 0; }

namespace {

template <typename Unit>
std::size_t Copy(std::span<Unit> out, std::basic_string_view<Unit> source) {
  if (out.empty()) return 0;
  // One unit is kept back for the terminator: a span of 4 takes "abc" from "abcdef" and returns 3.
  // The empty span was turned away above, as size() - 1 would wrap around.
  std::size_t count = std::min(source.size(), out.size() - 1);
  std::copy_n(source.begin(), count, out.begin());
  out[count] = Unit{0};
  return count;
}

}  // namespace

std::size_t CopyText(std::span<char> out, std::string_view source) { return Copy<char>(out, source); }

std::size_t CopyWideText(std::span<char16_t> out, std::u16string_view source) { return Copy<char16_t>(out, source); }

int CopyWideText(LPWSTR buffer, int capacity, std::u16string_view source) {
  if (buffer == nullptr || capacity <= 0) return 0;
  return static_cast<int>(CopyWideText(std::span<char16_t>(buffer, static_cast<std::size_t>(capacity)), source));
}

}  // namespace plat
