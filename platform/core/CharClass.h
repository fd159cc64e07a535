// Which characters are letters and digits, for rules that need to tell a
// word from what stands between words.
//
// It covers the scripts that texts here are written in: Latin (with its
// extensions and IPA), Greek, Cyrillic, Armenian, Hebrew, Arabic, Thai,
// Georgian, the CJK ideographs, kana and Hangul. A character of any other
// block counts as no letter.
#pragma once

namespace plat {

// A letter (cased or not, modifier letters included) or a decimal digit.
bool IsLetterOrDigit(char32_t c);

// A combining mark (accents, Hebrew points, Arabic vowels, ...): it belongs
// to the letter before it.
bool IsCombiningMark(char32_t c);

}  // namespace plat
