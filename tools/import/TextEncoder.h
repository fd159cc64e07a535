// Turns the importer's UTF-8 text into the module's 8-bit code page.
//
// A character the code page holds is kept. Any other is replaced by its
// nearest equivalent and counted, so a conversion never garbles text
// silently: dashes and the minus sign become "-", curly quotes the code
// page's own or plain ones, unusual spaces a space, the ellipsis "...",
// the inverted marks of Spanish plain ones,
// accented Latin letters their base letters ("Cæsar" -> "Caesar");
// combining accents (stress marks) and invisible format characters are
// dropped, and anything else becomes "?".
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lct::importer {

enum class Substitution {
  Dash,       // U+2010 to U+2015, U+2212 and the like -> "-"
  Quote,      // a curly quote the code page lacks -> its own or a plain one
  Space,      // a no-break or typographic space the code page lacks -> " "
  Ellipsis,   // U+2026 -> "..."
  Letter,     // an accented Latin letter or ligature -> base letter(s)
  Accent,     // a combining mark, dropped
  Invisible,  // a zero-width or format character, dropped
  Angle,      // "<" or ">" of the text, which would read as a tag
  Unknown,    // anything else -> "?"
  Inverted,   // the Spanish marks U+00A1, U+00BF -> "!", "?"
};
inline constexpr std::size_t kSubstitutionKinds = 10;

// Words for the report: "dashes written as \"-\"".
std::string_view DescribeSubstitution(Substitution kind);

class TextEncoder {
 public:
  // No encoder for a code page the platform does not support. 65001 writes
  // UTF-8, which holds every character.
  static std::optional<TextEncoder> Create(unsigned codePage);

  unsigned CodePage() const { return codePage_; }

  // UTF-8 in, code-page bytes out. Invalid UTF-8 counts as unknown.
  std::string Encode(std::string_view utf8);
  std::string Encode(std::u16string_view text);

  // True when the code page holds the character as it is.
  bool Holds(char32_t c);

  void Count(Substitution kind, std::size_t n = 1);
  std::size_t CountOf(Substitution kind) const { return counts_[static_cast<std::size_t>(kind)]; }
  std::size_t TotalSubstitutions() const;
  // The characters that became "?", with how often each was met.
  const std::map<char32_t, std::size_t>& Unknowns() const { return unknowns_; }

  // Letters written as other letters or as "?": what a conversion must not
  // do unasked. Punctuation, spaces and marks do not count.
  std::size_t LettersReplaced() const;
  const std::map<char32_t, std::size_t>& ReplacedLetters() const { return replaced_; }
  // True when this code page would write the character as another letter
  // or as "?".
  bool ReplacesLetter(char32_t c);
  // Every character met so far, in code point order.
  std::vector<char32_t> SeenCharacters() const;

  // One line per kind that occurred, for the end of the run.
  std::vector<std::string> Report() const;

 private:
  explicit TextEncoder(unsigned codePage);
  void Fold(char32_t c, std::u16string& out);
  void Unmappable(char32_t c, std::u16string& out);

  unsigned codePage_;
  std::vector<unsigned char> held_;  // per BMP character: 0 unknown, 1 held, 2 not
  std::array<std::size_t, kSubstitutionKinds> counts_{};
  std::map<char32_t, std::size_t> unknowns_;
  std::map<char32_t, std::size_t> replaced_;
};

}  // namespace lct::importer
