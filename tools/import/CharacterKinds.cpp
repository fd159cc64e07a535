/*
 * Sorts code points into kinds by fixed Unicode ranges, with no state. The kinds don't overlap, so
 * a caller may test them in whichever order suits it; keep that so when adding a range. ASCII
 * hyphens, quotes and the plain space belong to none of them.
 */
#include "tools/import/CharacterKinds.h"

#include "platform/core/Utf8.h"

namespace lct::importer {

bool IsDash(char32_t c) {
  return InRange(c, 0x2010, 0x2015) || c == 0x2212 || c == 0x2043 || c == 0x2E3A || c == 0x2E3B ||
         c == 0xFE58 || c == 0xFE63 || c == 0xFF0D;
}

// Primes and single angle quotes count too; their double forms are in IsDoubleQuote.
bool IsSingleQuote(char32_t c) {
  return InRange(c, 0x2018, 0x201B) || c == 0x2032 || c == 0x2035 || c == 0x2039 || c == 0x203A ||
         c == 0xFF07;
}

bool IsDoubleQuote(char32_t c) {
  return InRange(c, 0x201C, 0x201F) || c == 0x2033 || c == 0x2036 || c == 0x00AB || c == 0x00BB ||
         InRange(c, 0x301D, 0x301F) || c == 0xFF02;
}

// Stops at U+200A because U+200B has no width and belongs to IsInvisible.
bool IsSpace(char32_t c) {
  return c == 0x00A0 || InRange(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsInvertedMark(char32_t c) {
  return c == kInvertedExclamation || c == kInvertedQuestion;
}

// Tab, CR and LF count as controls here.
bool IsControlOrInvalid(char32_t c) {
  return c < 0x20 || InRange(c, 0x7F, 0x9F) || c == plat::kReplacementCharacter;
}

bool IsCombining(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0483, 0x0489) || InRange(c, 0x1AB0, 0x1AFF) ||
         InRange(c, 0x1DC0, 0x1DFF) || InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE20, 0xFE2F);
}

bool IsInvisible(char32_t c) {
  return c == 0x00AD || InRange(c, 0x200B, 0x200F) || InRange(c, 0x202A, 0x202E) ||
         InRange(c, 0x2060, 0x2064) || c == 0xFEFF;
}

}  // namespace lct::importer
