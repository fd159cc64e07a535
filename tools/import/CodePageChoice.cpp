/*
 * Picks a code page from a language tag and finds another when letters don't fit. A tag is
 * lowered, split and shortened by Subtags, then looked up in the language table, with UTF-8 for
 * languages not listed. After an encoder has met the text, CodePageHoldingAll tries its characters
 * against other pages, and LossyRefusal puts the outcome into a message. The tables are constant,
 * and the functions keep nothing between calls.
 */
#include "tools/import/CodePageChoice.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/core/Utf8.h"

namespace lct::importer {
namespace {

struct LanguagePage {
  std::string_view tag;  // ISO 639-1, or -2/-3 where a language has no two-letter code
  unsigned codePage;
};

// The Windows code page of each language's script; a language missing here
// is written in UTF-8. Ancient Greek and Vietnamese need letters no
// single-byte code page holds precomposed.
constexpr LanguagePage kLanguagePages[] = {
    {"ru", 1251},  {"uk", 1251},  {"be", 1251}, {"bg", 1251},  {"sr", 1251},   {"mk", 1251},
    {"rue", 1251}, {"en", 1252},  {"es", 1252}, {"fr", 1252},  {"de", 1252},   {"it", 1252},
    {"pt", 1252},  {"nl", 1252},  {"da", 1252}, {"sv", 1252},  {"no", 1252},   {"nb", 1252},
    {"nn", 1252},  {"fi", 1252},  {"is", 1252}, {"fo", 1252},  {"ga", 1252},   {"gd", 1252},
    {"ca", 1252},  {"eu", 1252},  {"gl", 1252}, {"oc", 1252},  {"br", 1252},   {"lb", 1252},
    {"af", 1252},  {"la", 1252},  {"id", 1252}, {"ms", 1252},  {"sw", 1252},   {"tl", 1252},
    {"pl", 1250},  {"cs", 1250},  {"sk", 1250}, {"hu", 1250},  {"sl", 1250},   {"hr", 1250},
    {"bs", 1250},  {"ro", 1250},  {"sq", 1250}, {"el", 1253},  {"grc", 65001}, {"tr", 1254},
    {"he", 1255},  {"hbo", 1255}, {"yi", 1255}, {"ar", 1256},  {"fa", 1256},   {"ur", 1256},
    {"lt", 1257},  {"lv", 1257},  {"et", 1257}, {"vi", 65001}, {"th", 874},
};

// Three-letter codes (ISO 639-2/T, -2/B and -3) of the languages above.
constexpr std::pair<std::string_view, std::string_view> kThreeLetter[] = {
    {"rus", "ru"}, {"ukr", "uk"}, {"bel", "be"}, {"bul", "bg"}, {"srp", "sr"}, {"mkd", "mk"},
    {"mac", "mk"}, {"eng", "en"}, {"spa", "es"}, {"fra", "fr"}, {"fre", "fr"}, {"deu", "de"},
    {"ger", "de"}, {"ita", "it"}, {"por", "pt"}, {"nld", "nl"}, {"dut", "nl"}, {"dan", "da"},
    {"swe", "sv"}, {"nor", "no"}, {"nob", "nb"}, {"nno", "nn"}, {"fin", "fi"}, {"isl", "is"},
    {"ice", "is"}, {"fao", "fo"}, {"gle", "ga"}, {"gla", "gd"}, {"cat", "ca"}, {"eus", "eu"},
    {"baq", "eu"}, {"glg", "gl"}, {"oci", "oc"}, {"bre", "br"}, {"ltz", "lb"}, {"afr", "af"},
    {"lat", "la"}, {"ind", "id"}, {"msa", "ms"}, {"may", "ms"}, {"swa", "sw"}, {"swh", "sw"},
    {"tgl", "tl"}, {"pol", "pl"}, {"ces", "cs"}, {"cze", "cs"}, {"slk", "sk"}, {"slo", "sk"},
    {"hun", "hu"}, {"slv", "sl"}, {"hrv", "hr"}, {"bos", "bs"}, {"ron", "ro"}, {"rum", "ro"},
    {"sqi", "sq"}, {"alb", "sq"}, {"ell", "el"}, {"gre", "el"}, {"tur", "tr"}, {"heb", "he"},
    {"yid", "yi"}, {"ara", "ar"}, {"arb", "ar"}, {"fas", "fa"}, {"per", "fa"}, {"pes", "fa"},
    {"urd", "ur"}, {"lit", "lt"}, {"lav", "lv"}, {"est", "et"}, {"vie", "vi"}, {"tha", "th"},
};

// Tried in this order after the language's own when letters do not fit.
constexpr unsigned kSingleByteCandidates[] = {1252, 1250, 1251, 1257, 1254,
                                              1253, 1255, 1256, 1258, 874};
constexpr std::size_t kLettersNamed = 5;
// Characters below this are named by number alone, which keeps control characters out of the
// message.
constexpr char32_t kFirstShown = 0xA0;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "sr-Latn-RS" -> {"sr", "latn"}; "pt_BR" -> {"pt", "br"}.
std::pair<std::string, std::string> Subtags(std::string_view tag) {
  std::string lower = Lower(tag);
  std::size_t cut = lower.find_first_of("-_");
  std::string primary = lower.substr(0, cut);
  // Four characters are enough to tell a script such as "latn"; a shorter region such as "br" ends
  // up here too and matches no script.
  std::string second = cut == std::string::npos ? "" : lower.substr(cut + 1, 4);
  // Codes without a two-letter form, such as "grc", pass through unchanged and are looked up as
  // they are. A replaced code has two letters, so it can't match again later in the loop.
  for (const auto& [three, two] : kThreeLetter) {
    if (primary == three) primary = two;
  }
  return {primary, second};
}

// No value means the language isn't listed, which differs from being listed with 65001.
std::optional<unsigned> ListedPage(std::string_view primary) {
  for (const LanguagePage& entry : kLanguagePages) {
    if (entry.tag == primary) return entry.codePage;
  }
  return std::nullopt;
}

// Makes a fresh encoder for the page just to question it, and stops at the first letter it would
// replace. A page that can't be created holds nothing; an empty list fits a page that can.
bool HoldsEveryLetter(unsigned codePage, const std::vector<char32_t>& seen) {
  std::optional<TextEncoder> candidate = TextEncoder::Create(codePage);
  if (!candidate) return false;
  for (char32_t c : seen) {
    if (candidate->ReplacesLetter(c)) return false;
  }
  return true;
}

// "é U+00E9": the letter itself where it can be shown.
std::string Named(char32_t c) {
  // Room enough for "U+" with eight hex digits and the closing zero.
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  std::string name;
  if (c >= kFirstShown && c <= kLastCodePoint && (c < kFirstSurrogate || c > kLastSurrogate)) {
    plat::AppendUtf8CodePoint(name, c);
    name += ' ';
  }
  return name + buf;
}

}  // namespace

unsigned CodePageForLanguage(std::string_view tag) {
  if (tag.empty()) return 0;
  auto [primary, second] = Subtags(tag);
  // A script subtag overrides the language's usual script.
  if (second == "cyrl") return 1251;
  // Only languages listed under the Cyrillic page change: "sr-Latn" gives 1250 instead of 1251,
  // while "es-Latn" keeps 1252. An unlisted language has no page to compare and falls through to
  // UTF-8.
  if (second == "latn") {
    std::optional<unsigned> page = ListedPage(primary);
    if (page == 1251u) return 1250;
  }
  return ListedPage(primary).value_or(kUtf8CodePage);
}

CodePageChoice ChooseCodePage(unsigned requested, std::string_view language) {
  // An explicit request wins over the language and isn't checked here for being supported. With 0
  // requested, "es" gives 1252 and an empty tag gives 1251.
  if (requested != kCodePageFromLanguage) return {requested, "asked for"};
  unsigned page = CodePageForLanguage(language);
  if (page == 0) return {kDeviceCodePage, "no language known"};
  return {page, "the language " + std::string(language)};
}

unsigned CodePageHoldingAll(const TextEncoder& encoder, std::string_view language) {
  // The answer is only as good as what the encoder has met, so the whole text should have gone
  // through it first.
  const std::vector<char32_t> seen = encoder.SeenCharacters();
  std::vector<unsigned> candidates;
  // UTF-8 is left out because it's the fallback at the end.
  if (unsigned own = CodePageForLanguage(language); own != 0 && own != kUtf8CodePage) {
    candidates.push_back(own);
  }
  // The language's own page may now be in the list twice, which costs a second check but doesn't
  // change the result.
  candidates.insert(candidates.end(), std::begin(kSingleByteCandidates),
                    std::end(kSingleByteCandidates));
  for (unsigned page : candidates) {
    // The encoder's current page is passed over, as the advice is to change to a different one.
    if (page != encoder.CodePage() && HoldsEveryLetter(page, seen)) return page;
  }
  return kUtf8CodePage;
}

// Builds only the message. Its wording says that nothing was written, so call it before any output
// is made.
std::string LossyRefusal(const TextEncoder& encoder, std::string_view language) {
  std::string named;
  std::size_t listed = 0;
  for (const auto& [c, n] : encoder.ReplacedLetters()) {
    // Reached with a sixth letter: five are named and the rest become "...". Exactly five get no
    // dots. The total in the message still counts them all.
    if (listed++ == kLettersNamed) {
      named += ", ...";
      break;
    }
    // The counter has already gone up, so 1 means the first entry, which takes no comma. An entry
    // reads like "é U+00E9 (3)".
    named += (listed == 1 ? "" : ", ") + Named(c) + " (" + std::to_string(n) + ")";
  }
  const unsigned better = CodePageHoldingAll(encoder, language);
  return "code page " + std::to_string(encoder.CodePage()) + " would replace " +
         std::to_string(encoder.LettersReplaced()) + " letters (" + named +
         "); nothing was written. --codepage " + std::to_string(better) +
         (better == kUtf8CodePage ? " (UTF-8)" : "") +
         " holds them all; --lossy writes the replacements";
}

}  // namespace lct::importer
