// Sixteen bytes at a time, in the compilers' portable vector types (SSE2 or
// NEON code): the blocks that the search's fold and scans work in.
// Private to search/.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lct::blocks {

using Block = unsigned char __attribute__((vector_size(16)));
inline constexpr std::size_t kBlockBytes = sizeof(Block);

inline Block Splat(unsigned char byte) {
  Block block;
  std::memset(&block, byte, sizeof block);
  return block;
}

inline Block Load(const char* at) {
  Block block;
  std::memcpy(&block, at, sizeof block);
  return block;
}

inline void Store(char* at, Block block) { std::memcpy(at, &block, sizeof block); }

// A comparison's result (all bits of a byte set or clear) as one bit per
// byte, lowest bit first.
inline unsigned Bits(Block mask) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
#else
  unsigned bits = 0;
  for (std::size_t i = 0; i < kBlockBytes; ++i) bits |= (mask[i] & 1u) << i;
  return bits;
#endif
}

inline unsigned BytesEqual(Block block, unsigned char byte) {
  return Bits(reinterpret_cast<Block>(block == Splat(byte)));
}

// What the fold table does, for every byte of a block: A to Z and 0xC0 to
// 0xDF get bit 5, capital Io 0xA8 gets bit 4 and becomes 0xB8; all of them
// have that bit clear.
inline Block FoldBlock(Block block) {
  constexpr unsigned char kCaseBit = 0x20;
  constexpr unsigned char kIoBit = 0x10;
  constexpr unsigned char kLatinLetters = 26;
  constexpr unsigned char kTopThreeBits = 0xE0;
  constexpr unsigned char kFirstCyrillic = 0xC0;  // 0xC0 to 0xDF share their top three bits
  constexpr unsigned char kCapitalIo = 0xA8;
  // In unsigned bytes, b - 'A' < 26 exactly for A to Z.
  const Block capital = reinterpret_cast<Block>((block - Splat('A')) < Splat(kLatinLetters)) |
                        reinterpret_cast<Block>((block & Splat(kTopThreeBits)) == Splat(kFirstCyrillic));
  const Block io = reinterpret_cast<Block>(block == Splat(kCapitalIo));
  return block | (capital & Splat(kCaseBit)) | (io & Splat(kIoBit));
}

}  // namespace lct::blocks
