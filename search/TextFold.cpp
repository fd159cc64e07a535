#include "search/TextFold.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/CodePageCheck.h"
#include "platform/core/NameFold.h"
#include "search/ByteBlocks.h"
#include "search/FoldCase.h"
#include "search/KeptTables.h"

namespace lct {

namespace {

constexpr std::size_t kByteValues = 256;
constexpr unsigned char kFirstNonAscii = 0x80;

// UTF-8: the two-byte characters up to the last letter the UTF-16 fold
// changes (Cyrillic ends at U+052F, lead byte 0xD4).
constexpr unsigned char kFirstLead = 0xC2;
constexpr unsigned char kLastLead = 0xD4;
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;
constexpr unsigned char kPayloadMask = 0x3F;
constexpr std::size_t kContinuations = 64;
constexpr std::size_t kLeads = kLastLead - kFirstLead + 1;

// The folded bytes of each such character, the first in the high half, or
// the one byte below 0x80 it folds to (no two-byte value lies there).
struct Utf8Table {
  std::array<std::uint16_t, kLeads * kContinuations> pairs{};
  std::array<unsigned char, kFirstNonAscii> ascii{};

  Utf8Table() {
    for (char32_t c = 0; c < kFirstNonAscii; ++c) {
      ascii[c] = static_cast<unsigned char>(plat::FoldNameCase(c));
    }
    for (std::size_t lead = 0; lead < kLeads; ++lead) {
      for (std::size_t cont = 0; cont < kContinuations; ++cont) {
        const char32_t c = static_cast<char32_t>(((kFirstLead + lead) & 0x1F) << 6 | cont);
        const char32_t f = plat::FoldNameCase(c);
        pairs[lead * kContinuations + cont] =
            f < kFirstNonAscii
                ? static_cast<std::uint16_t>(f)
                : static_cast<std::uint16_t>((0xC0 | (f >> 6)) << 8 | (0x80 | (f & 0x3F)));
      }
    }
  }
};

const Utf8Table& Utf8Folds() {
  static const Utf8Table table;
  return table;
}

// One character from in[i], the slow way; returns the new i.
std::size_t FoldUtf8Character(char* out, std::size_t& o, const char* in, std::size_t i,
                              std::size_t length) {
  const Utf8Table& table = Utf8Folds();
  const auto b = static_cast<unsigned char>(in[i]);
  if (b < kFirstNonAscii) {
    out[o++] = static_cast<char>(table.ascii[b]);
    return i + 1;
  }
  if (b >= kFirstLead && b <= kLastLead && i + 1 < length &&
      (static_cast<unsigned char>(in[i + 1]) & kContinuationMask) == kContinuation) {
    const std::uint16_t f = table.pairs[(b - kFirstLead) * kContinuations +
                                        (static_cast<unsigned char>(in[i + 1]) & kPayloadMask)];
    if (f < kFirstNonAscii) {
      out[o++] = static_cast<char>(f);
    } else {
      out[o++] = static_cast<char>(f >> 8);
      out[o++] = static_cast<char>(f & 0xFF);
    }
    return i + 2;
  }
  out[o++] = in[i];
  return i + 1;
}

using blocks::Block;
using blocks::Splat;

Block InRange(Block b, unsigned char first, unsigned char count) {
  return reinterpret_cast<Block>((b - Splat(first)) < Splat(count));
}

// Sixteen bytes at once where all of them are ASCII, continuation bytes,
// three- and four-byte leads, 0xC2 or the leads 0xD0 and 0xD1 of the basic
// Cyrillic letters: А to Я, Ѐ to Џ and
// A to Z fold, the rest stays. `before` and `after` are the same bytes one
// place back and on, so a pair split by the block's edges folds whole.
// False, with nothing written, for a block with any other two-byte lead or
// a historic letter after 0xD1; those go the slow way.
bool FoldUtf8Block(Block b, Block before, Block after, char* out) {
  constexpr unsigned char kD0 = 0xD0;
  constexpr unsigned char kD1 = 0xD1;
  const Block isD0 = reinterpret_cast<Block>(b == Splat(kD0));
  const Block isD1 = reinterpret_cast<Block>(b == Splat(kD1));
  // 0xC2 leads no letter (U+0080 to U+00BF: guillemets, no-break space).
  const Block noLetters = reinterpret_cast<Block>(b == Splat(0xC2));
  const Block twoByteLead = reinterpret_cast<Block>((b & Splat(0xE0)) == Splat(0xC0));
  const Block historic = isD1 & InRange(after, 0xA0, 0x20);
  if (blocks::Bits((twoByteLead & ~isD0 & ~isD1 & ~noLetters) | historic) != 0) return false;

  const Block continuation =
      reinterpret_cast<Block>((b & Splat(kContinuationMask)) == Splat(kContinuation));
  const Block afterD0 = continuation & reinterpret_cast<Block>(before == Splat(kD0));
  // А..П (D0 90..9F) +0x20; Р..Я (D0 A0..AF) -0x20 and Ѐ..Џ (D0 80..8F) +0x10,
  // both under the lead D1.
  const Block toD1 = isD0 & (InRange(after, 0x80, 0x10) | InRange(after, 0xA0, 0x10));
  const Block up20 = afterD0 & InRange(b, 0x90, 0x10);
  const Block down20 = afterD0 & InRange(b, 0xA0, 0x10);
  const Block up10 = afterD0 & InRange(b, 0x80, 0x10);
  const Block capital = InRange(b, 'A', 26);
  Block folded = b | (capital & Splat(0x20));
  folded = folded + (up20 & Splat(0x20)) - (down20 & Splat(0x20)) + (up10 & Splat(0x10));
  folded = folded + (toD1 & Splat(1));
  blocks::Store(out, folded);
  return true;
}

// Folds in[i..length) by blocks where they go and characters where they do
// not; the blocks need a byte before `i` and 17 from it.
std::size_t FoldUtf8Run(char* out, std::size_t o, const char* in, std::size_t i,
                        std::size_t length) {
  constexpr std::size_t kBlock = blocks::kBlockBytes;
  while (i < length) {
    if (o == i && i >= 1 && i + kBlock + 1 <= length &&
        FoldUtf8Block(blocks::Load(in + i), blocks::Load(in + i - 1), blocks::Load(in + i + 1),
                      out + o)) {
      // A lead at the block's end goes again with the next block, so that
      // its character is folded whole whichever way that block goes.
      const bool leadLast = (static_cast<unsigned char>(in[i + kBlock - 1]) & 0xE0) == 0xC0;
      const std::size_t done = leadLast ? kBlock - 1 : kBlock;
      i += done;
      o += done;
      continue;
    }
    i = FoldUtf8Character(out, o, in, i, length);
  }
  return o;
}

// The length of the UTF-8 character at the start of `text`: ASCII, or a
// lead and its continuations; 0 for none.
std::size_t Utf8CharacterBytes(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t bytes = 0;
  if (lead < kFirstNonAscii) {
    bytes = 1;
  } else if ((lead & 0xE0) == 0xC0) {
    bytes = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    bytes = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    bytes = 4;
  }
  if (bytes > text.size()) return 0;
  for (std::size_t i = 1; i < bytes; ++i) {
    if ((static_cast<unsigned char>(text[i]) & kContinuationMask) != kContinuation) return 0;
  }
  return bytes;
}

// The table read backwards: each folded value (as in Utf8Table) beside
// each ASCII byte or two-byte character (lead in the high half) that
// folds to it, in the order of the folded values.
struct Utf8Unfold {
  std::uint16_t folded;
  std::uint16_t source;
  bool operator<(const Utf8Unfold& other) const { return folded < other.folded; }
};

const std::vector<Utf8Unfold>& Utf8Unfolds() {
  static const std::vector<Utf8Unfold> unfolds = [] {
    const Utf8Table& table = Utf8Folds();
    std::vector<Utf8Unfold> all;
    for (std::size_t b = 0; b < kFirstNonAscii; ++b) {
      all.push_back({table.ascii[b], static_cast<std::uint16_t>(b)});
    }
    for (std::size_t entry = 0; entry < table.pairs.size(); ++entry) {
      const auto lead = static_cast<std::uint16_t>(kFirstLead + entry / kContinuations);
      const auto continuation = static_cast<std::uint16_t>(kContinuation | entry % kContinuations);
      all.push_back({table.pairs[entry], static_cast<std::uint16_t>(lead << 8 | continuation)});
    }
    std::stable_sort(all.begin(), all.end());
    return all;
  }();
  return unfolds;
}

// The ASCII bytes and two-byte characters whose fold is `character`, and
// the character itself when the fold copies it as it is (it has no entry).
std::vector<std::string> Utf8Preimages(std::string_view character) {
  std::vector<std::string> found;
  if (character.empty() || Utf8CharacterBytes(character) != character.size()) return found;
  const auto lead = static_cast<unsigned char>(character[0]);
  const bool hasEntry =
      character.size() == 1 || (character.size() == 2 && lead >= kFirstLead && lead <= kLastLead);
  if (!hasEntry) found.emplace_back(character);
  if (character.size() > 2) return found;  // no entry folds to three bytes or more
  const auto folded = static_cast<std::uint16_t>(
      character.size() == 1 ? lead : lead << 8 | static_cast<unsigned char>(character[1]));
  const Utf8Unfold target{folded, 0};
  const auto [first, last] = std::equal_range(Utf8Unfolds().begin(), Utf8Unfolds().end(), target);
  for (auto each = first; each != last; ++each) {
    if (each->source < kFirstNonAscii) {
      found.emplace_back(1, static_cast<char>(each->source));
    } else {
      const char pair[] = {static_cast<char>(each->source >> 8),
                           static_cast<char>(each->source & 0xFF)};
      found.emplace_back(pair, sizeof pair);
    }
  }
  return found;
}

std::size_t FoldUtf8(char* out, const char* in, std::size_t length) {
  if (length == 0) return 0;
  // The blocks read a byte before and after themselves and write in step
  // with what they read: a fold in place goes by characters.
  if (out == in) {
    std::size_t o = 0;
    for (std::size_t i = 0; i < length;) i = FoldUtf8Character(out, o, in, i, length);
    return o;
  }
  std::size_t o = 0;
  std::size_t i = FoldUtf8Character(out, o, in, 0, length);
  return FoldUtf8Run(out, o, in, i, length);
}

}  // namespace

TextFold TextFold::SingleByte(plat::UINT codePage) {
  TextFold fold(Kind::SingleByte);
  for (std::size_t b = 0; b < kByteValues; ++b) {
    fold.bytes_[b] = static_cast<unsigned char>(b);
    const std::optional<char16_t> unit = plat::CharacterOfByte(codePage, static_cast<char>(b));
    if (!unit) continue;
    const char32_t folded = plat::FoldNameCase(*unit);
    if (folded == *unit) continue;
    const std::optional<char> small =
        plat::ByteOfCharacter(codePage, static_cast<char16_t>(folded));
    if (small) fold.bytes_[b] = static_cast<unsigned char>(*small);
  }
  return fold;
}

const TextFold& TextFold::ForCodePage(plat::UINT codePage) {
  static const TextFold cp1251(Kind::Cp1251);
  static const TextFold utf8(Kind::Utf8);
  return TableForCodePage(codePage, cp1251, utf8, &SingleByte);
}

std::size_t TextFold::Copy(char* out, const char* in, std::size_t length) const {
  if (out == nullptr || in == nullptr) return 0;
  switch (kind_) {
    case Kind::Cp1251:
      FoldCaseCopy(out, in, length);
      return length;
    case Kind::SingleByte:
      for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<char>(bytes_[static_cast<unsigned char>(in[i])]);
      return length;
    case Kind::Utf8:
      return FoldUtf8(out, in, length);
  }
  return length;
}

std::size_t TextFold::CharacterBytes(std::string_view text) const {
  if (kind_ == Kind::Utf8) return Utf8CharacterBytes(text);
  return text.empty() ? 0 : 1;
}

std::vector<std::string> TextFold::Preimages(std::string_view character) const {
  if (kind_ == Kind::Utf8) return Utf8Preimages(character);
  std::vector<std::string> found;
  if (character.size() != 1) return found;
  for (std::size_t b = 0; b < kByteValues; ++b) {
    const auto byte = static_cast<char>(b);
    char folded = byte;
    Copy(&folded, &byte, 1);
    if (folded == character[0]) found.emplace_back(1, byte);
  }
  return found;
}

void TextFold::Fold(char* text) const {
  if (text == nullptr) return;
  const std::size_t length = std::strlen(text);
  text[Copy(text, text, length)] = '\0';
}

}  // namespace lct
