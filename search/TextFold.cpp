#include "search/TextFold.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/CodePage.h"
#include "platform/core/CodePageCheck.h"
#include "platform/core/NameFold.h"
#include "search/FoldCase.h"

namespace lct {

namespace {

constexpr plat::UINT kCp1251 = 1251;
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

std::size_t FoldUtf8(char* out, const char* in, std::size_t length) {
  const Utf8Table& table = Utf8Folds();
  std::size_t o = 0;
  std::size_t i = 0;
  while (i < length) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (b < kFirstNonAscii) {
      out[o++] = static_cast<char>(table.ascii[b]);
      ++i;
      continue;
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
      i += 2;
      continue;
    }
    out[o++] = in[i++];
  }
  return o;
}

}  // namespace

TextFold TextFold::SingleByte(plat::UINT codePage) {
  TextFold fold(Kind::SingleByte);
  for (std::size_t b = 0; b < kByteValues; ++b) {
    fold.bytes_[b] = static_cast<unsigned char>(b);
    const char byte = static_cast<char>(b);
    char16_t unit = 0;
    if (plat::MultiByteToWideChar(codePage, plat::MB_ERR_INVALID_CHARS, &byte, 1, &unit, 1) != 1)
      continue;
    const char32_t folded = plat::FoldNameCase(unit);
    if (folded == unit) continue;
    const auto small = static_cast<char16_t>(folded);
    char back = 0;
    plat::BOOL usedDefault = plat::FALSE;
    if (plat::WideCharToMultiByte(codePage, 0, &small, 1, &back, 1, nullptr, &usedDefault) == 1 &&
        usedDefault == plat::FALSE) {
      fold.bytes_[b] = static_cast<unsigned char>(back);
    }
  }
  return fold;
}

const TextFold& TextFold::ForCodePage(plat::UINT codePage) {
  static const TextFold cp1251(Kind::Cp1251);
  static const TextFold utf8(Kind::Utf8);
  if (codePage == plat::CP_ACP || codePage == kCp1251) return cp1251;
  if (codePage == plat::CP_UTF8) return utf8;
  if (!plat::IsSingleByteCodePage(codePage)) return cp1251;
  // One table per code page, made on first use and kept.
  static std::mutex mutex;
  static std::map<plat::UINT, std::unique_ptr<const TextFold>> tables;
  const std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<const TextFold>& table = tables[codePage];
  if (!table) table = std::make_unique<const TextFold>(SingleByte(codePage));
  return *table;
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

void TextFold::Fold(char* text) const {
  if (text == nullptr) return;
  const std::size_t length = std::strlen(text);
  text[Copy(text, text, length)] = '\0';
}

}  // namespace lct
