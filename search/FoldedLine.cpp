#include "search/FoldedLine.h"

#include <bit>

#include "search/ByteBlocks.h"
#include "search/FoldCase.h"

namespace lct {

namespace {

using blocks::kBlockBytes;
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// The line found by the slow way: FindTextLine, then the fold.
TextLineSpan FoldFoundLine(char* line, std::size_t capacity, const char* position, const char* end) {
  const TextLineSpan found = FindTextLine(capacity, position, end);
  FoldCaseCopy(line, found.line.data(), found.line.size());
  line[found.line.size()] = '\0';
  return found;
}

}  // namespace

// Whole blocks are read, never past the text, and folded into the line
// buffer, never past its capacity, until one holds the line's LF; a line
// that starts with its end, runs into the text's end or reaches the
// capacity goes the slow way, which cuts and ends it as the readers do.
TextLineSpan FoldNextLine(char* line, std::size_t capacity, const char* position, const char* end) {
  if (*position == kCarriageReturn || *position == kLineFeed) {
    return FoldFoundLine(line, capacity, position, end);
  }
  const auto rest = static_cast<std::size_t>(end - position);
  for (std::size_t i = 0; i + kBlockBytes <= rest && i + kBlockBytes <= capacity; i += kBlockBytes) {
    const blocks::Block block = blocks::Load(position + i);
    blocks::Store(line + i, blocks::FoldBlock(block));
    const unsigned feeds = blocks::BytesEqual(block, kLineFeed);
    if (feeds == 0) continue;
    const std::size_t feed = i + static_cast<std::size_t>(std::countr_zero(feeds));
    // feed >= 1: a line end at the start went the slow way.
    const std::size_t length = position[feed - 1] == kCarriageReturn ? feed - 1 : feed;
    line[length] = '\0';
    return {{position, length}, position + feed + 1};
  }
  return FoldFoundLine(line, capacity, position, end);
}

}  // namespace lct
