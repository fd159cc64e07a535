/*
 * Turns UTF-8 or UTF-16 text into the bytes of one code page and counts what it had to replace or
 * drop. UTF-8 is widened to UTF-16 first; then a character the page holds passes as it is, while
 * others go to Fold, which looks for a close spelling, or to Unmappable, which writes "?". The
 * folded text is converted in one go at the end. The counters and the table of tested characters
 * belong to the object and grow from call to call, so the report covers everything encoded with
 * it.
 */
#include "tools/import/TextEncoder.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "tools/import/CharacterKinds.h"

namespace lct::importer {
namespace {

// The number of UTF-16 units; held_ has one state byte for each.
constexpr std::size_t kBmpSize = 0x10000;
// Not tested yet, the state every entry starts with; Holds replaces it on first use.
constexpr unsigned char kHeldUnknown = 0;
constexpr unsigned char kHeld = 1;
constexpr unsigned char kNotHeld = 2;
constexpr std::size_t kUnknownsListed = 10;

struct Composition {
  char16_t base;
  char16_t mark;
  char16_t composed;
};

// Letters that decomposed text spells as base and mark; dropping the mark
// would change the letter, so they are composed first. Stress marks (U+0301)
// on vowels have no precomposed form and are dropped.
constexpr Composition kCompositions[] = {
    {u'\u0418', u'\u0306', u'\u0419'}, {u'\u0438', u'\u0306', u'\u0439'},  // Й й
    {u'\u0415', u'\u0308', u'\u0401'}, {u'\u0435', u'\u0308', u'\u0451'},  // Ё ё
    {u'\u0423', u'\u0306', u'\u040E'}, {u'\u0443', u'\u0306', u'\u045E'},  // Ў ў
    {u'\u0406', u'\u0308', u'\u0407'}, {u'\u0456', u'\u0308', u'\u0457'},  // Ї ї
};

// Base letters of U+00C0 to U+017F; empty for the two signs among them.
constexpr char32_t kLatinFirst = 0x00C0;
// The place in the table is the code point less U+00C0, so an entry added or removed shifts all
// that follow. U+00DF is entry 31, "ss".
constexpr std::string_view kLatinBase[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C",  "E",  "E", "E", "E", "I",  "I",  "I", "I", "D", "N",
    "O", "O", "O",  "O",  "O", "",  "O",  "U",  "U",  "U", "U", "Y", "TH", "ss", "a", "a", "a", "a",
    "a", "a", "ae", "c",  "e", "e", "e",  "e",  "i",  "i", "i", "i", "d",  "n",  "o", "o", "o", "o",
    "o", "",  "o",  "u",  "u", "u", "u",  "y",  "th", "y", "A", "a", "A",  "a",  "A", "a", "C", "c",
    "C", "c", "C",  "c",  "C", "c", "D",  "d",  "D",  "d", "E", "e", "E",  "e",  "E", "e", "E", "e",
    "E", "e", "G",  "g",  "G", "g", "G",  "g",  "G",  "g", "H", "h", "H",  "h",  "I", "i", "I", "i",
    "I", "i", "I",  "i",  "I", "i", "IJ", "ij", "J",  "j", "K", "k", "k",  "L",  "l", "L", "l", "L",
    "l", "L", "l",  "L",  "l", "N", "n",  "N",  "n",  "N", "n", "n", "N",  "n",  "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R",  "r",  "R",  "r", "S", "s", "S",  "s",  "S", "s", "S", "s",
    "T", "t", "T",  "t",  "T", "t", "U",  "u",  "U",  "u", "U", "u", "U",  "u",  "U", "u", "U", "u",
    "W", "w", "Y",  "y",  "Y", "Z", "z",  "Z",  "z",  "Z", "z", "s",
};

// An empty result means there is no base letter, and Fold goes on to its next case. The lower
// bound is tested first, since the subtraction is unsigned and would wrap.
std::string_view LatinBase(char32_t c) {
  if (c < kLatinFirst || c >= kLatinFirst + std::size(kLatinBase)) return {};
  return kLatinBase[c - kLatinFirst];
}

// The curly quote of the same kind that many code pages have.
char16_t CurlySibling(char32_t c) {
  switch (c) {
    case 0x201B:
      return u'\u2018';
    case 0x201F:
      return u'\u201C';
    case 0x2035:
      return u'\u2018';
    case 0x2036:
      return u'\u201C';
    // Zero stands for no sibling; Fold then writes a plain quote.
    default:
      return 0;
  }
}

}  // namespace

// The wording follows a number, as Report puts it: "12 combining accents dropped".
std::string_view DescribeSubstitution(Substitution kind) {
  switch (kind) {
    case Substitution::Dash:
      return "dashes written as \"-\"";
    case Substitution::Quote:
      return "quotation marks written as the code page's own or plain ones";
    case Substitution::Space:
      return "special spaces written as plain spaces";
    case Substitution::Ellipsis:
      return "ellipses written as \"...\"";
    case Substitution::Letter:
      return "accented Latin letters written as base letters";
    case Substitution::Accent:
      return "combining accents dropped";
    case Substitution::Invisible:
      return "invisible format characters dropped";
    case Substitution::Angle:
      return "angle brackets of the text written as single guillemets";
    case Substitution::Unknown:
      return "characters the code page cannot hold written as \"?\"";
    case Substitution::Inverted:
      return "inverted exclamation and question marks written as plain ones";
  }
  return "";
}

// An unsupported code page gives no encoder, so the conversions below can count on one the
// platform knows.
std::optional<TextEncoder> TextEncoder::Create(unsigned codePage) {
  if (!plat::IsSupportedCodePage(codePage)) return std::nullopt;
  return TextEncoder(codePage);
}

TextEncoder::TextEncoder(unsigned codePage) : codePage_(codePage), held_(kBmpSize, kHeldUnknown) {}

// Tests a character once and keeps the answer in held_. Surrogates and anything above U+FFFF are
// refused before the table is indexed.
bool TextEncoder::Holds(char32_t c) {
  if (c >= kBmpSize || InRange(c, 0xD800, 0xDFFF)) return false;
  unsigned char& state = held_[c];
  if (state == kHeldUnknown && codePage_ == plat::CP_UTF8) {
    state = c == plat::kReplacementCharacter ? kNotHeld : kHeld;
  } else if (state == kHeldUnknown) {
    // A round trip, so that a best-fit mapping of the platform counts as not held.
    char16_t in = static_cast<char16_t>(c);
    char bytes[4] = {};
    plat::BOOL usedDefault = plat::FALSE;
    // Only a single byte that decodes to the same character counts as held. If the platform turns
    // an accented letter into its bare one, back differs from in, and the letter goes to Fold,
    // where the change is counted.
    int n =
        plat::WideCharToMultiByte(codePage_, 0, &in, 1, bytes, sizeof bytes, nullptr, &usedDefault);
    char16_t back = 0;
    bool held = n == 1 && usedDefault == plat::FALSE &&
                plat::MultiByteToWideChar(codePage_, 0, bytes, 1, &back, 1) == 1 && back == in;
    state = held ? kHeld : kNotHeld;
  }
  return state == kHeld;
}

void TextEncoder::Count(Substitution kind, std::size_t n) {
  counts_[static_cast<std::size_t>(kind)] += n;
}

std::size_t TextEncoder::TotalSubstitutions() const {
  std::size_t total = 0;
  for (std::size_t n : counts_) total += n;
  return total;
}

// Covers what Unmappable and the Latin branch of Fold put into replaced_; dashes, quotes, spaces
// and dropped accents are not part of it.
std::size_t TextEncoder::LettersReplaced() const {
  std::size_t total = 0;
  for (const auto& [c, n] : replaced_) total += n;
  return total;
}

// Tells for one character, without encoding it, whether it would be lost as a letter. The list at
// the end mirrors the branches of Fold that leave replaced_ alone, so a new branch there needs its
// counterpart here.
bool TextEncoder::ReplacesLetter(char32_t c) {
  if (IsControlOrInvalid(c)) return false;
  if (c < kBmpSize && !InRange(c, 0xD800, 0xDFFF) && Holds(c)) return false;
  if (codePage_ == plat::CP_UTF8) return InRange(c, 0xD800, 0xDFFF);
  return !(IsCombining(c) || IsDash(c) || IsSingleQuote(c) || IsDoubleQuote(c) || IsSpace(c) ||
           c == 0x2026 || IsInvertedMark(c) || IsInvisible(c));
}

// A character is seen once Holds has tested it, be it from Encode, ReplacesLetter or as a
// candidate in Fold. Those above U+FFFF have no place in the table and are taken from unknowns_.
std::vector<char32_t> TextEncoder::SeenCharacters() const {
  std::vector<char32_t> seen;
  for (std::size_t c = 0; c < kBmpSize; ++c) {
    if (held_[c] != kHeldUnknown) seen.push_back(static_cast<char32_t>(c));
  }
  for (const auto& [c, n] : unknowns_) {
    if (c >= kBmpSize) seen.push_back(c);
  }
  return seen;
}

void TextEncoder::Unmappable(char32_t c, std::u16string& out) {
  out.push_back(u'?');
  Count(Substitution::Unknown);
  ++unknowns_[c];
  // Bytes that were no UTF-8 and control characters are no letters, and no
  // code page would hold them.
  if (!IsControlOrInvalid(c)) ++replaced_[c];
}

// Gets only characters the code page does not hold. It may change the last character of out as
// well as append, so out has to be the text folded so far.
void TextEncoder::Fold(char32_t c, std::u16string& out) {
  if (IsCombining(c)) {
    if (!out.empty()) {
      for (const Composition& k : kCompositions) {
        // U+0438 followed by U+0306 becomes U+0439 if the page has it. Nothing is lost then, so
        // nothing is counted. The mark has to follow its base directly; after any other character
        // it is dropped and counted as an accent.
        if (k.base == out.back() && k.mark == c && Holds(k.composed)) {
          out.back() = k.composed;
          return;
        }
      }
    }
    Count(Substitution::Accent);
    return;
  }
  if (IsDash(c)) {
    out.push_back(u'-');
    Count(Substitution::Dash);
  } else if (IsSingleQuote(c) || IsDoubleQuote(c)) {
    char16_t sibling = CurlySibling(c);
    // U+201F becomes U+201C where the page has that, and a plain double quote otherwise.
    out.push_back(sibling != 0 && Holds(sibling) ? sibling : IsSingleQuote(c) ? u'\'' : u'"');
    Count(Substitution::Quote);
  } else if (IsSpace(c)) {
    // The narrow no-break space and the figure space also forbid a line break, so they become
    // U+00A0 where the page has it.
    bool noBreak = c == 0x202F || c == 0x2007;
    out.push_back(noBreak && Holds(0x00A0) ? u'\u00A0' : u' ');
    Count(Substitution::Space);
  } else if (c == 0x2026) {
    out += u"...";
    Count(Substitution::Ellipsis);
  } else if (IsInvertedMark(c)) {
    out.push_back(c == kInvertedExclamation ? u'!' : u'?');
    Count(Substitution::Inverted);
  } else if (std::string_view base = LatinBase(c); !base.empty()) {
    // One character may give two letters, as "ss" or "AE", but counts as one substitution.
    for (char letter : base) out.push_back(static_cast<char16_t>(letter));
    Count(Substitution::Letter);
    ++replaced_[c];
  } else if (IsInvisible(c)) {
    Count(Substitution::Invisible);
  } else {
    Unmappable(c, out);
  }
}

std::string TextEncoder::Encode(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The platform's lenient decoding turns invalid UTF-8 into U+FFFD, which
  // is then counted as unknown.
  int length = static_cast<int>(utf8.size());
  // The first call only measures; the second fills the buffer.
  int units = plat::MultiByteToWideChar(plat::CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (units <= 0) {
    // When the platform decodes nothing at all, every byte becomes one question mark and counts as
    // unknown.
    Count(Substitution::Unknown, utf8.size());
    return std::string(utf8.size(), '?');
  }
  std::u16string wide(static_cast<std::size_t>(units), u'\0');
  units = plat::MultiByteToWideChar(plat::CP_UTF8, 0, utf8.data(), length, wide.data(), units);
  wide.resize(units > 0 ? static_cast<std::size_t>(units) : 0);
  return Encode(wide);
}

std::string TextEncoder::Encode(std::u16string_view text) {
  std::u16string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (InRange(c, 0xD800, 0xDBFF) && i + 1 < text.size() && InRange(text[i + 1], 0xDC00, 0xDFFF)) {
      if (codePage_ == plat::CP_UTF8) {
        // Takes both halves of the pair; i++ steps over the low one, so the loop does not meet it
        // alone.
        folded.append(text.substr(i++, 2));
        continue;
      }
      char32_t low = text[++i];
      // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600, written as a single "?".
      Unmappable(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00), folded);
    } else if (c == plat::kReplacementCharacter || InRange(c, 0xD800, 0xDFFF)) {
      // Stands before the Holds test, so a surrogate without its partner and U+FFFD count as
      // unknown in every code page, UTF-8 included.
      Unmappable(c, folded);
    } else if (Holds(c)) {
      folded.push_back(static_cast<char16_t>(c));
    } else {
      Fold(c, folded);
    }
  }
  // Text made only of dropped characters ends up empty; a length of 0 would be an error to the
  // platform call.
  if (folded.empty()) return {};
  int length = static_cast<int>(folded.size());
  // Converted only after the loop, because a combining mark can still change the character before
  // it.
  int bytes =
      plat::WideCharToMultiByte(codePage_, 0, folded.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string(folded.size(), '?');
  std::string out(static_cast<std::size_t>(bytes), '\0');
  bytes = plat::WideCharToMultiByte(codePage_, 0, folded.data(), length, out.data(), bytes, nullptr,
                                    nullptr);
  out.resize(bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
  return out;
}

std::vector<std::string> TextEncoder::Report() const {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < kSubstitutionKinds; ++k) {
    if (counts_[k] == 0) continue;
    std::string line = std::to_string(counts_[k]) + " " +
                       std::string(DescribeSubstitution(static_cast<Substitution>(k)));
    if (static_cast<Substitution>(k) == Substitution::Unknown) {
      std::size_t listed = 0;
      for (const auto& [c, n] : unknowns_) {
        // Ten characters are listed with their counts; an eleventh only adds the dots. The counter
        // is raised here, so 1 marks the first item, which follows a colon instead of a comma.
        if (listed++ == kUnknownsListed) {
          line += ", ...";
          break;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%sU+%04X (%zu)", listed == 1 ? ": " : ", ",
                      static_cast<unsigned>(c), n);
        line += buf;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace lct::importer
