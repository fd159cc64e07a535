#include "search/FoldCase.h"

#include <cstring>

namespace lct {

namespace {

// Sixteen bytes folded at once, in the compilers' portable vector types
// (SSE2 or NEON code): what the table does, for every byte of a block.
using Block = unsigned char __attribute__((vector_size(16)));

Block Splat(unsigned char byte) {
  Block block;
  std::memset(&block, byte, sizeof block);
  return block;
}

Block FoldBlock(Block block) {
  constexpr unsigned char kCaseBit = 0x20;     // "A" + 0x20 is "a", 0xC0 + 0x20 is 0xE0
  constexpr unsigned char kIoDistance = 0x10;  // 0xA8 to 0xB8
  constexpr unsigned char kLatinLetters = 26;
  constexpr unsigned char kCyrillicCapitals = 32;
  constexpr unsigned char kFirstCyrillic = 0xC0;
  constexpr unsigned char kCapitalIo = 0xA8;
  // In unsigned bytes, b - first < count exactly for the bytes of a range.
  const Block capital = reinterpret_cast<Block>((block - Splat('A')) < Splat(kLatinLetters)) |
                        reinterpret_cast<Block>((block - Splat(kFirstCyrillic)) < Splat(kCyrillicCapitals));
  const Block io = reinterpret_cast<Block>(block == Splat(kCapitalIo));
  return block + ((capital & Splat(kCaseBit)) | (io & Splat(kIoDistance)));
}

}  // namespace

char* FoldCase(char* text) {
  if (text != nullptr) FoldCaseLength(text);
  return text;
}

std::size_t FoldCaseLength(char* text) {
  if (text == nullptr) return 0;
  const std::size_t length = std::strlen(text);
  FoldCaseSpan(text, length);
  return length;
}

void FoldCaseSpan(char* text, std::size_t length) { FoldCaseCopy(text, text, length); }

namespace {

void FoldBlockAt(char* out, const char* in) {
  Block block;
  std::memcpy(&block, in, sizeof block);
  block = FoldBlock(block);
  std::memcpy(out, &block, sizeof block);
}

}  // namespace

void FoldCaseCopy(char* out, const char* in, std::size_t length) {
  if (out == nullptr || in == nullptr) return;
  if (length < sizeof(Block)) {
    for (std::size_t i = 0; i < length; ++i) out[i] = FoldByte(in[i]);
    return;
  }
  std::size_t i = 0;
  for (; i + sizeof(Block) <= length; i += sizeof(Block)) FoldBlockAt(out + i, in + i);
  // The rest as the last block of the text, which overlaps the one before:
  // folding a folded byte again leaves it as it is.
  if (i < length) FoldBlockAt(out + length - sizeof(Block), in + length - sizeof(Block));
}

}  // namespace lct
