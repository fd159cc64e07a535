#include "search/ByteSearch.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "search/ByteBlocks.h"

namespace lct {

namespace {

// Sixteen places tested at once: a place is a candidate when the part's
// first and last bytes stand there, so only few places need the whole
// comparison.
using blocks::Block;
using blocks::Load;
constexpr std::size_t kPlaces = blocks::kBlockBytes;

// The places of a block where the part's first and last bytes stand, one
// bit each, lowest bit first.
unsigned CandidateBits(Block at, Block further, Block first, Block last) {
  return blocks::Bits(reinterpret_cast<Block>(at == first) & reinterpret_cast<Block>(further == last));
}

// The first candidate place from `at` where the part stands whole, as an
// offset from `at`, or kNone; its first and last bytes are known to stand
// at every candidate. Kept out of the scanning loop.
constexpr std::size_t kNone = std::string_view::npos;

// Whether the bytes between a part's first and last stand at `at`. A short
// middle, as most words have, is compared here: a common word's first and
// last bytes pair up often, and a library call for each costs more.
bool SameMiddle(const char* at, const char* middle, std::size_t length) {
  constexpr std::size_t kShortMiddle = 8;
  if (length > kShortMiddle) return std::memcmp(at, middle, length) == 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (at[i] != middle[i]) return false;
  }
  return true;
}

[[gnu::noinline]] std::size_t CandidateWithPart(const char* at, unsigned bits, std::string_view part) {
  const std::size_t middle = part.size() - 2;
  for (; bits != 0; bits &= bits - 1) {
    const auto offset = static_cast<std::size_t>(std::countr_zero(bits));
    if (SameMiddle(at + offset + 1, part.data() + 1, middle)) return offset;
  }
  return kNone;
}

// The first place of the part among the sixteen from `at`, as an offset
// from `at`, or kNone.
inline std::size_t FindInBlock(const char* at, std::string_view part, Block first, Block last) {
  const unsigned bits = CandidateBits(Load(at), Load(at + part.size() - 1), first, last);
  return bits == 0 ? kNone : CandidateWithPart(at, bits, part);
}

}  // namespace

std::size_t FindBytes(std::string_view text, std::string_view part) {
  if (part.empty()) return 0;
  if (part.size() > text.size()) return kNone;
  const char* data = text.data();
  if (part.size() == 1) {
    const auto* found = static_cast<const char*>(std::memchr(data, part[0], text.size()));
    return found == nullptr ? kNone : static_cast<std::size_t>(found - data);
  }

  // Every place a part can start at; a block of places reads its bytes and
  // those part.size() - 1 further on, never past the text.
  const std::size_t places = text.size() - part.size() + 1;
  if (places < kPlaces) {
    for (std::size_t i = 0; i < places; ++i) {
      if (data[i] == part.front() && std::memcmp(data + i + 1, part.data() + 1, part.size() - 1) == 0)
        return i;
    }
    return kNone;
  }
  const Block first = blocks::Splat(static_cast<unsigned char>(part.front()));
  const Block last = blocks::Splat(static_cast<unsigned char>(part.back()));
  std::size_t i = 0;
  for (; i + kPlaces <= places; i += kPlaces) {
    const std::size_t found = FindInBlock(data + i, part, first, last);
    if (found != kNone) return i + found;
  }
  if (i == places) return kNone;
  // The last places in a block that overlaps the one before: its places
  // before i hold no part, so its first find is the text's.
  const std::size_t found = FindInBlock(data + places - kPlaces, part, first, last);
  return found == kNone ? kNone : places - kPlaces + found;
}

// FindBytes without the offsets, for the many tests that only ask whether.
bool ContainsBytes(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  if (part.size() > text.size()) return false;
  const char* data = text.data();
  if (part.size() == 1) return std::memchr(data, part[0], text.size()) != nullptr;
  const std::size_t places = text.size() - part.size() + 1;
  if (places < kPlaces) return FindBytes(text, part) != kNone;
  const Block first = blocks::Splat(static_cast<unsigned char>(part.front()));
  const Block last = blocks::Splat(static_cast<unsigned char>(part.back()));
  std::size_t i = 0;
  for (; i + kPlaces <= places; i += kPlaces) {
    if (FindInBlock(data + i, part, first, last) != kNone) return true;
  }
  return i < places && FindInBlock(data + places - kPlaces, part, first, last) != kNone;
}

}  // namespace lct
