// The one letter-case fold of names: file names, store keys, window classes
// and the items of the list controls all compare through it, so a name that
// one of them finds ignoring case, the others find too.
//
// It works on UTF-16 (and on UTF-8 for host file names) and covers ASCII,
// Latin-1, Latin Extended-A, Greek (the final sigma folding as σ) and all of
// Cyrillic (Ґ/ґ and the historic letters included). It is not the search's fold: the search folds
// the code page 1251 bytes of the books with a fixed byte table, which must
// match what the device's search always found and is kept as it is; only
// modules that name another code page (UTF-8 among them) fold by this one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The lower case of one code point; every character outside the blocks
// above is its own lower case.
char32_t FoldNameCase(char32_t c);

// The lower case of one UTF-16 unit; a surrogate stays as it is.
char16_t FoldUtf16Case(char16_t unit);

// The text with every unit folded.
std::u16string FoldUtf16Case(std::u16string_view text);

// Comparisons of folded texts: unit by unit, a shorter text before a longer
// one it begins.
bool EqualUtf16Folded(std::u16string_view a, std::u16string_view b);
int CompareUtf16Folded(std::u16string_view a, std::u16string_view b);
bool StartsWithUtf16Folded(std::u16string_view text, std::u16string_view prefix);

// The text with every character folded; nullopt when it is not valid UTF-8.
std::optional<std::string> FoldUtf8Case(std::string_view text);

}  // namespace plat
