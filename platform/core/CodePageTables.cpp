#include "platform/core/CodePageTables.h"

#include <iconv.h>

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>

namespace plat {
namespace {

struct CodePageName {
  UINT codePage;
  const char* iconvName;
};

constexpr CodePageName kCodePages[] = {
    {1250, "CP1250"},        {1251, "CP1251"},         {1252, "CP1252"},
    {1253, "CP1253"},        {1254, "CP1254"},         {1255, "CP1255"},
    {1256, "CP1256"},        {1257, "CP1257"},         {1258, "CP1258"},
    {866, "CP866"},          {20866, "KOI8-R"},        {21866, "KOI8-U"},
    {874, "CP874"},          {437, "CP437"},           {850, "CP850"},
    {852, "CP852"},          {855, "CP855"},           {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},   {28595, "ISO-8859-5"},    {28605, "ISO-8859-15"},
};
constexpr std::size_t kCodePageCount = std::size(kCodePages);

struct Slot {
  std::once_flag built;
  std::unique_ptr<SingleByteTable> table;
};

std::array<Slot, kCodePageCount>& Slots() {
  static std::array<Slot, kCodePageCount> slots;
  return slots;
}

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

// Decodes one byte on its own. The state is reset before and flushed after,
// because some decoders (1255, 1258) hold a base letter back to combine it
// with a following accent.
char16_t DecodeByte(iconv_t cd, unsigned char byte) {
  constexpr std::size_t kOutUnits = 4;
  char32_t out[kOutUnits] = {};
  char in = static_cast<char>(byte);
  char* inPtr = &in;
  std::size_t inLeft = 1;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return u'\uFFFD';
  }
  if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return u'\uFFFD';
  }
  const std::size_t produced = (sizeof out - outLeft) / sizeof(char32_t);
  // One byte must give exactly one character of the BMP outside the
  // surrogates; anything else cannot be a single UTF-16 unit.
  if (produced != 1 || out[0] > 0xFFFF || (out[0] >= 0xD800 && out[0] <= 0xDFFF)) {
    return u'\uFFFD';
  }
  return static_cast<char16_t>(out[0]);
}

std::unique_ptr<SingleByteTable> BuildTable(const char* iconvName) {
  // UTF-32 in host order, so the code points need no byte swapping.
  const char* target = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
  iconv_t raw = iconv_open(target, iconvName);
  if (raw == reinterpret_cast<iconv_t>(-1)) return nullptr;
  IconvHandle cd(raw);

  auto table = std::make_unique<SingleByteTable>();
  for (unsigned b = 0; b < 256; ++b) {
    table->toWide[b] = DecodeByte(raw, static_cast<unsigned char>(b));
  }
  if (table->toWide[0] != 0) return nullptr;  // not an ASCII-based code page
  // The first byte of a character wins if a code page has two.
  for (unsigned b = 1; b < 256; ++b) {
    const char16_t unit = table->toWide[b];
    if (unit == u'\uFFFD' || unit == 0) continue;
    if (table->fromWide[unit] == 0) table->fromWide[unit] = static_cast<std::uint8_t>(b);
  }
  return table;
}

}  // namespace

const SingleByteTable* FindSingleByteTable(UINT codePage) {
  for (std::size_t i = 0; i < kCodePageCount; ++i) {
    if (kCodePages[i].codePage != codePage) continue;
    Slot& slot = Slots()[i];
    std::call_once(slot.built, [&] { slot.table = BuildTable(kCodePages[i].iconvName); });
    return slot.table.get();
  }
  return nullptr;
}

}  // namespace plat
