// Tables of the single-byte code pages, built once from the host's iconv.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Types.h"

namespace plat {

struct SingleByteTable {
  // The UTF-16 unit of each byte; U+FFFD for a byte the code page leaves
  // undefined.
  std::array<char16_t, 256> toWide{};
  // The byte of each UTF-16 unit. 0 means "not in the code page" for every
  // unit but U+0000 itself, which no other byte decodes to.
  std::array<std::uint8_t, 65536> fromWide{};

  bool Encode(char16_t unit, std::uint8_t* byte) const {
    *byte = fromWide[unit];
    return *byte != 0 || unit == 0;
  }
};

// The table of a single-byte code page, built on first use; nullptr for a
// code page that is not single-byte, not known, or that iconv cannot decode.
const SingleByteTable* FindSingleByteTable(UINT codePage);

}  // namespace plat
