// How search prints its results beyond the result lines: the matched words
// coloured as grep colours them, and when to colour at all.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "search/LineMatcher.h"

namespace lct::cli {

enum class ColorWhen { Never, Auto, Always };

// "never", "auto" or "always"; none for anything else.
std::optional<ColorWhen> ParseColorWhen(std::string_view text);

// Always colours; auto only when standard output is a terminal, TERM is not
// "dumb" and NO_COLOR is unset or empty (as grep and no-color.org have it);
// never does not. `noColor` and `term` are the variables' values, or null.
bool ColorWanted(ColorWhen when, bool outputIsTerminal, const char* noColor, const char* term);
// The same for this process.
bool ColorWanted(ColorWhen when);

// grep's default colour for a match: bold red, the line cleared to its end.
inline constexpr std::u16string_view kMatchStart = u"\x1b[01;31m\x1b[K";
inline constexpr std::u16string_view kMatchEnd = u"\x1b[m\x1b[K";

// The text with each mark (in order, not overlapping) between kMatchStart
// and kMatchEnd; `escape` is applied to every part of the text, so an
// escaped character never splits a mark.
using TextEscape = std::u16string (*)(std::u16string_view);
std::u16string WithMarks(std::u16string_view text, std::span<const TextRange> marks,
                         TextEscape escape);

}  // namespace lct::cli
