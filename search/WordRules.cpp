/*
 * Decides where words begin and end in folded text, finds parts under that rule and turns ё into
 * е. ForCodePage picks the rules: single-byte pages answer from two 256-entry tables indexed by
 * the byte, while UTF-8 leaves those tables unused and decodes the character next to the place.
 * FindPart filters the hits of FindBytes through AtWordBoundaries, which asks WordEndsBefore and
 * WordStartsAt about the two sides.
 */
#include "search/WordRules.h"

#include "platform/core/CharClass.h"
#include "platform/core/CodePage.h"
#include "platform/core/CodePageCheck.h"
#include "platform/core/Utf8.h"
#include "search/ByteSearch.h"
#include "search/KeptTables.h"

namespace lct {

namespace {

constexpr std::size_t kByteValues = 256;
constexpr unsigned char kCp1251SmallYo = 0xB8;
constexpr unsigned char kCp1251CapitalYo = 0xA8;
constexpr unsigned char kCp1251SmallYe = 0xE5;
constexpr char16_t kSmallYo = u'ё';
constexpr char16_t kCapitalYo = u'Ё';
constexpr char16_t kSmallYe = u'е';

// UTF-8: ё is D1 91, Ё is D0 81, е is D0 B5.
constexpr char kYoLead = '\xD1';
constexpr char kYoTrail = '\x91';
constexpr char kCapitalYoLead = '\xD0';
constexpr char kCapitalYoTrail = '\x81';
constexpr char kYeLead = '\xD0';
constexpr char kYeTrail = '\xB5';
constexpr std::size_t kLongestUtf8 = 4;

bool IsWordCharacter(char32_t c) {
  return plat::IsLetterOrDigit(c) || plat::IsCombiningMark(c);
}

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

WordRules WordRules::Cp1251() {
  WordRules rules(Kind::SingleByte);
  rules.wordBytes_ = kWordByteTable;
  for (std::size_t b = 0; b < kByteValues; ++b) rules.yo_[b] = static_cast<unsigned char>(b);
  rules.yo_[kCp1251SmallYo] = rules.yo_[kCp1251CapitalYo] = kCp1251SmallYe;
  return rules;
}

WordRules WordRules::SingleByte(plat::UINT codePage) {
  WordRules rules(Kind::SingleByte);
  for (std::size_t b = 0; b < kByteValues; ++b) {
    rules.yo_[b] = static_cast<unsigned char>(b);
    const std::optional<char16_t> unit = plat::CharacterOfByte(codePage, static_cast<char>(b));
    // A byte with no character in the code page stays false and so acts as a boundary.
    rules.wordBytes_[b] = unit && IsWordCharacter(*unit);
  }
  // Without an е to map to, ё and Ё keep the identity entries set above.
  if (const std::optional<char> ye = plat::ByteOfCharacter(codePage, kSmallYe)) {
    for (const char16_t yo : {kSmallYo, kCapitalYo}) {
      if (const std::optional<char> byte = plat::ByteOfCharacter(codePage, yo))
        rules.yo_[static_cast<unsigned char>(*byte)] = static_cast<unsigned char>(*ye);
    }
  }
  return rules;
}

const WordRules& WordRules::ForCodePage(plat::UINT codePage) {
  static const WordRules cp1251 = Cp1251();
  static const WordRules utf8(Kind::Utf8);
  return TableForCodePage(codePage, cp1251, utf8, &SingleByte);
}

bool WordRules::WordEndsBefore(std::string_view text, std::size_t at) const {
  if (at == 0) return false;
  if (kind_ == Kind::SingleByte) return wordBytes_[static_cast<unsigned char>(text[at - 1])];
  // Back to the lead of the character that ends there.
  std::size_t start = at - 1;
  while (start > 0 && at - start < kLongestUtf8 && IsContinuation(text[start])) --start;
  const plat::Utf8Decoded c = plat::DecodeUtf8At(text, start);
  // The decoded character must end exactly at the place. For D0 B5 80 with `at` 3, the walk back
  // reaches D0, but that character ends at 2, so the stray 80 counts as a boundary.
  return c.valid && start + c.length == at && IsWordCharacter(c.codePoint);
}

bool WordRules::WordStartsAt(std::string_view text, std::size_t at) const {
  // The end of the text is a boundary, and this check also keeps the read below inside the text.
  if (at >= text.size()) return false;
  if (kind_ == Kind::SingleByte) return wordBytes_[static_cast<unsigned char>(text[at])];
  const plat::Utf8Decoded c = plat::DecodeUtf8At(text, at);
  return c.valid && IsWordCharacter(c.codePoint);
}

bool WordRules::AtWordBoundaries(std::string_view text, std::size_t at, std::size_t length) const {
  return !WordEndsBefore(text, at) && !WordStartsAt(text, at + length);
}

std::size_t WordRules::FindPart(std::string_view text, std::string_view part, std::size_t from,
                                bool wholeWords) const {
  // `from` may equal the size, which gives an empty rest; beyond it, substr would throw.
  while (from <= text.size()) {
    const std::size_t found = FindBytes(text.substr(from), part);
    if (found == std::string_view::npos) return found;
    const std::size_t at = from + found;
    if (!wholeWords || AtWordBoundaries(text, at, part.size())) return at;
    // Advances one byte, not the part's length, because the next hit may overlap the rejected one:
    // "a a" in "ba a a" is refused at 1 and accepted at 3.
    from = at + 1;
  }
  return std::string_view::npos;
}

void WordRules::FoldYo(char* text, std::size_t length) const {
  if (kind_ == Kind::SingleByte) {
    for (std::size_t i = 0; i < length; ++i)
      text[i] = static_cast<char>(yo_[static_cast<unsigned char>(text[i])]);
    return;
  }
  // `i + 1 < length` keeps the pair inside the text and also holds for length 0, where `length -
  // 1` would wrap around.
  for (std::size_t i = 0; i + 1 < length; ++i) {
    if ((text[i] == kYoLead && text[i + 1] == kYoTrail) ||
        (text[i] == kCapitalYoLead && text[i + 1] == kCapitalYoTrail)) {
      text[i] = kYeLead;
      text[i + 1] = kYeTrail;
      ++i;
    }
  }
}

}  // namespace lct
