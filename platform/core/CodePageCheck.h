// Whether bytes are text in a code page, for readers that check modules.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

// One part of the bytes that the code page does not define: a single
// undefined byte of a single-byte code page, or one invalid UTF-8 sequence
// (its maximal subpart, so a character cut at the end is one part).
struct InvalidBytes {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// The first invalid part at or after `from`, or none. CP_ACP stands for the
// code page GetACP names; an unsupported code page finds none.
std::optional<InvalidBytes> FindInvalidBytes(UINT codePage, std::string_view bytes,
                                             std::size_t from = 0);

// True for the single-byte code pages of the layer (CP_UTF8 is not one).
bool IsSingleByteCodePage(UINT codePage);

// In a single-byte code page: the character a byte stands for, none for a
// byte it does not define; the one byte that stands for a character, none
// when it has no byte of its own for it (no default character).
std::optional<char16_t> CharacterOfByte(UINT codePage, char byte);
std::optional<char> ByteOfCharacter(UINT codePage, char16_t unit);

}  // namespace plat
