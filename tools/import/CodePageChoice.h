// Which code page a module is written in: the one asked for, else the one
// of the source's language, else the device's own; and, when a conversion
// would replace letters, a code page that would hold them.
#pragma once

#include <string>
#include <string_view>

#include "tools/import/TextEncoder.h"

namespace lct::importer {

inline constexpr unsigned kUtf8CodePage = 65001;
// What the reader assumes of a module that does not name its code page.
inline constexpr unsigned kDeviceCodePage = 1251;
// A request of 0 lets the language decide.
inline constexpr unsigned kCodePageFromLanguage = 0;

// The code page for a language tag: BCP 47 ("es", "pt-BR", "sr-Latn") or
// ISO 639-2/3 ("rus", "spa"), letter case ignored. 65001 for a language no
// single-byte code page writes; 0 for an empty tag.
unsigned CodePageForLanguage(std::string_view tag);

struct CodePageChoice {
  unsigned codePage = kDeviceCodePage;
  std::string reason;  // "asked for", "the language es", "no language known"
};

CodePageChoice ChooseCodePage(unsigned requested, std::string_view language);

// A single-byte code page that holds every letter the encoder has met, the
// language's first; 65001 when none does.
unsigned CodePageHoldingAll(const TextEncoder& encoder, std::string_view language);

// Why a conversion is refused: how many letters the code page would replace,
// the first of them, and what to do instead.
std::string LossyRefusal(const TextEncoder& encoder, std::string_view language);

}  // namespace lct::importer
