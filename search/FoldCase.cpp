#include "search/FoldCase.h"

#include <cstring>

#include "search/ByteBlocks.h"

namespace lct {

namespace {

using blocks::kBlockBytes;

void FoldBlockAt(char* out, const char* in) { blocks::Store(out, blocks::FoldBlock(blocks::Load(in))); }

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

void FoldCaseCopy(char* out, const char* in, std::size_t length) {
  if (out == nullptr || in == nullptr) return;
  if (length < kBlockBytes) {
    for (std::size_t i = 0; i < length; ++i) out[i] = FoldByte(in[i]);
    return;
  }
  std::size_t i = 0;
  for (; i + kBlockBytes <= length; i += kBlockBytes) FoldBlockAt(out + i, in + i);
  // The rest as the last block of the text, which overlaps the one before:
  // folding a folded byte again leaves it as it is.
  if (i < length) FoldBlockAt(out + length - kBlockBytes, in + length - kBlockBytes);
}

}  // namespace lct
