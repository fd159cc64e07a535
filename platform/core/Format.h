// A bounded, type-safe stand-in for the runtime's wsprintfW.
//
// Conversions: %s (text: LPCWSTR or a UTF-16 string for wsprintfW, LPCSTR or
// an 8-bit string for wsprintfA; a null pointer prints "(null)"), %d and %i
// (any integer, printed with its sign) and %% for a percent sign; no flags
// or widths. Any other "%x" is copied as it stands. An argument of the wrong
// kind for its conversion, or a missing one, prints nothing; extra ones are
// ignored.
//
// The output never passes the buffer: it is cut at buffer.size() - 1 units
// and always terminated when the buffer has room for the terminator. The
// result is the number of units written, the terminator not counted.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

struct FormatArg {
  enum class Kind { Number, Text16, Text8 };
  Kind kind = Kind::Number;
  bool negative = false;
  std::uint64_t magnitude = 0;
  const char16_t* text16 = nullptr;
  std::size_t length16 = 0;
  const char* text8 = nullptr;
  std::size_t length8 = 0;

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
  FormatArg(T value) {  // NOLINT: implicit by design
    kind = Kind::Number;
    if constexpr (std::signed_integral<T>) {
      negative = value < 0;
      // Negate in unsigned arithmetic so the most negative value is fine.
      magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    } else {
      magnitude = static_cast<std::uint64_t>(value);
    }
  }
  FormatArg(const char16_t* text) : kind(Kind::Text16), text16(text), length16(text ? std::u16string_view(text).size() : 0) {}
  FormatArg(char16_t* text) : FormatArg(static_cast<const char16_t*>(text)) {}
  FormatArg(std::u16string_view text) : kind(Kind::Text16), text16(text.data()), length16(text.size()) {}
  FormatArg(const std::u16string& text) : FormatArg(std::u16string_view(text)) {}
  FormatArg(const char* text) : kind(Kind::Text8), text8(text), length8(text ? std::string_view(text).size() : 0) {}
  FormatArg(char* text) : FormatArg(static_cast<const char*>(text)) {}
  FormatArg(std::string_view text) : kind(Kind::Text8), text8(text.data()), length8(text.size()) {}
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
  FormatArg(std::nullptr_t) : kind(Kind::Text16) {}
};

int FormatW(std::span<WCHAR> buffer, LPCWSTR format, std::span<const FormatArg> args);
int FormatA(std::span<CHAR> buffer, LPCSTR format, std::span<const FormatArg> args);

template <typename... Args>
int wsprintfW(std::span<WCHAR> buffer, LPCWSTR format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatW(buffer, format, list);
}

template <typename... Args>
int wsprintfA(std::span<CHAR> buffer, LPCSTR format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatA(buffer, format, list);
}

}  // namespace plat
