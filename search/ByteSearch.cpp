#include "search/ByteSearch.h"

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lct {

namespace {

// Sixteen places tested at once, in the compilers' portable vector types:
// a place is a candidate when the part's first and last bytes stand there,
// so only few places need the whole comparison.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kPlaces = sizeof(Block);

Block Splat(char byte) {
  Block block;
  std::memset(&block, static_cast<unsigned char>(byte), sizeof block);
  return block;
}

Block Load(const char* at) {
  Block block;
  std::memcpy(&block, at, sizeof block);
  return block;
}

// The places of a block where the part's first and last bytes stand, one
// bit each, lowest bit first.
unsigned CandidateBits(Block at, Block further, Block first, Block last) {
  const Block both =
      reinterpret_cast<Block>(at == first) & reinterpret_cast<Block>(further == last);
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(both)));
#else
  unsigned bits = 0;
  for (std::size_t i = 0; i < kPlaces; ++i) bits |= (both[i] & 1u) << i;
  return bits;
#endif
}

// Whether the part stands whole at one of the candidate places from `at`;
// its first and last bytes are known to. Kept out of the scanning loop.
[[gnu::noinline]] bool CandidateHasPart(const char* at, unsigned bits, std::string_view part) {
  const std::size_t middle = part.size() - 2;
  for (; bits != 0; bits &= bits - 1) {
    const char* place = at + std::countr_zero(bits);
    if (std::memcmp(place + 1, part.data() + 1, middle) == 0) return true;
  }
  return false;
}

}  // namespace

bool ContainsBytes(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  if (part.size() > text.size()) return false;
  if (part.size() == 1) return std::memchr(text.data(), part[0], text.size()) != nullptr;

  // Every place a part can start at; a block of places reads its bytes and
  // those part.size() - 1 further on, never past the text.
  const std::size_t places = text.size() - part.size() + 1;
  const char* data = text.data();
  if (places < kPlaces) {
    for (std::size_t i = 0; i < places; ++i) {
      if (data[i] == part.front() && std::memcmp(data + i + 1, part.data() + 1, part.size() - 1) == 0)
        return true;
    }
    return false;
  }
  const Block first = Splat(part.front());
  const Block last = Splat(part.back());
  const std::size_t further = part.size() - 1;
  auto blockHasPart = [&](const char* at) {
    const unsigned bits = CandidateBits(Load(at), Load(at + further), first, last);
    return bits != 0 && CandidateHasPart(at, bits, part);
  };
  std::size_t i = 0;
  for (; i + kPlaces <= places; i += kPlaces) {
    if (blockHasPart(data + i)) return true;
  }
  // The last places in a block that overlaps the one before: testing a
  // place twice does not change the answer.
  return i < places && blockHasPart(data + places - kPlaces);
}

}  // namespace lct
