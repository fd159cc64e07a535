// The runtime's string and number functions that the program relies on,
// under names of their own so nothing collides with the host's C library:
//
//   atol     -> plat::TextToLong          strstr  -> plat::FindText
//   _wtol    -> plat::WideTextToLong      wcsstr  -> plat::FindWideText
//   wcstol   -> plat::WideTextToLongEnd   _strlwr -> plat::LowerAscii
//   strlen   -> plat::TextLength          wcslen  -> plat::WideTextLength
//   bounded copies: plat::CopyText, plat::CopyWideText
//
// Numbers: leading white space (space, tab, line feed, vertical tab, form
// feed, carriage return), an optional sign, then decimal digits up to the
// first unit that is not one; 0 when there are no digits. A LONG is 32 bits,
// as on the device; a value past its range saturates at LONG_MIN or LONG_MAX
// instead of overflowing. A null text reads as 0.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

LONG TextToLong(LPCSTR text);
LONG WideTextToLong(LPCWSTR text);
// Like wcstol: *end (when given) points past the last digit taken, or at
// `text` itself when there was no number. Bases 2 to 36 (digits and letters);
// another base reads nothing.
LONG WideTextToLongEnd(LPCWSTR text, LPCWSTR* end, int base);

// The first place where `needle` occurs in `text`, or null; the empty needle
// occurs at the start of every text. Null for a null argument.
const char* FindText(const char* text, const char* needle);
char* FindText(char* text, const char* needle);
const char16_t* FindWideText(const char16_t* text, const char16_t* needle);
char16_t* FindWideText(char16_t* text, const char16_t* needle);

// A to Z become a to z in place; no other byte changes. Returns `text`.
char* LowerAscii(char* text);

// Units before the terminator; 0 for null.
std::size_t TextLength(const char* text);
std::size_t WideTextLength(const char16_t* text);

// Copies as much of `source` as fits before the terminator and terminates
// (when `out` is not empty); returns the units copied.
std::size_t CopyText(std::span<char> out, std::string_view source);
std::size_t CopyWideText(std::span<char16_t> out, std::u16string_view source);
// The same into a buffer of `capacity` units as a message or call hands it
// over: a null buffer or a capacity below 1 takes nothing.
int CopyWideText(LPWSTR buffer, int capacity, std::u16string_view source);

}  // namespace plat
