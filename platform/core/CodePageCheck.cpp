/*
 * Checks bytes and characters against a code page. The two lookups run a conversion of one unit
 * and take anything but a clean single result as none, while the search scans with the UTF-8
 * decoder or the byte table directly, since it must report where the bad part lies.
 */
#include "platform/core/CodePageCheck.h"

#include "platform/core/CodePage.h"
#include "platform/core/CodePageTables.h"
#include "platform/core/Utf8.h"

namespace plat {

bool IsSingleByteCodePage(UINT codePage) {
  return codePage != CP_UTF8 && FindSingleByteTable(codePage) != nullptr;
}

std::optional<char16_t> CharacterOfByte(UINT codePage, char byte) {
  char16_t unit = 0;
  if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &unit, 1) != 1)
    return std::nullopt;
  return unit;
}

std::optional<char> ByteOfCharacter(UINT codePage, char16_t unit) {
  char byte = 0;
  BOOL usedDefault = FALSE;
  // For UTF-8 this gives none even for ASCII, because the conversion refuses a flag pointer there.
  if (WideCharToMultiByte(codePage, 0, &unit, 1, &byte, 1, nullptr, &usedDefault) != 1 ||
      usedDefault != FALSE)
    return std::nullopt;
  return byte;
}

std::optional<InvalidBytes> FindInvalidBytes(UINT codePage, std::string_view bytes,
                                             std::size_t from) {
  const UINT cp = codePage == CP_ACP ? GetACP() : codePage;
  if (cp == CP_UTF8) {
    constexpr unsigned char kFirstNonAscii = 0x80;
    // A `from` at or past the end finds nothing. For the bytes 41 FF the result has offset 1.
    for (std::size_t pos = from; pos < bytes.size();) {
      if (static_cast<unsigned char>(bytes[pos]) < kFirstNonAscii) {
        ++pos;
        continue;
      }
      const Utf8Decoded d = DecodeUtf8At(bytes, pos);
      if (!d.valid) return InvalidBytes{pos, d.length};
      pos += d.length;
    }
    return std::nullopt;
  }
  const SingleByteTable* table = FindSingleByteTable(cp);
  if (table == nullptr) return std::nullopt;
  for (std::size_t pos = from; pos < bytes.size(); ++pos) {
    if (table->toWide[static_cast<unsigned char>(bytes[pos])] == kReplacementCharacter) {
      return InvalidBytes{pos, 1};
    }
  }
  return std::nullopt;
}

}  // namespace plat
