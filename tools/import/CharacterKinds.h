// The kinds of characters the importer writes differently from letters:
// what a code page without them gets instead, and what shows nothing.
#pragma once

namespace lct::importer {

inline constexpr char32_t kInvertedExclamation = 0x00A1;
inline constexpr char32_t kInvertedQuestion = 0x00BF;

inline constexpr bool InRange(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

bool IsDash(char32_t c);
bool IsSingleQuote(char32_t c);
bool IsDoubleQuote(char32_t c);
// Spaces other than U+0020: no-break, typographic and ideographic ones.
bool IsSpace(char32_t c);
bool IsInvertedMark(char32_t c);
// C0, DEL, C1 and U+FFFD, which stands for bytes that were no UTF-8.
bool IsControlOrInvalid(char32_t c);
// The combining marks a code page without them loses (stress accents).
bool IsCombining(char32_t c);
// Zero-width and format characters: soft hyphen, joiners, direction marks,
// the byte order mark.
bool IsInvisible(char32_t c);

}  // namespace lct::importer
