/*
 * Decides whether matches are coloured and puts the colour sequences round them. ColorWanted
 * weighs the parsed choice against the terminal and the environment. WithMarks escapes the text
 * piece by piece, so that its own sequences stay whole.
 */
#include "cli/SearchOutput.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace lct::cli {

std::optional<ColorWhen> ParseColorWhen(std::string_view text) {
  if (text == "never") return ColorWhen::Never;
  if (text == "auto") return ColorWhen::Auto;
  if (text == "always") return ColorWhen::Always;
  return std::nullopt;
}

bool ColorWanted(ColorWhen when, bool outputIsTerminal, const char* noColor, const char* term) {
  switch (when) {
    case ColorWhen::Always:
      return true;
    case ColorWhen::Auto:
      // An empty NO_COLOR counts as unset.
      return outputIsTerminal && (noColor == nullptr || noColor[0] == '\0') &&
             (term == nullptr || std::strcmp(term, "dumb") != 0);
    case ColorWhen::Never:
      break;
  }
  return false;
}

bool ColorWanted(ColorWhen when) {
  return ColorWanted(when, ::isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"),
                     std::getenv("TERM"));
}

std::u16string WithMarks(std::u16string_view text, std::span<const TextRange> marks,
                         TextEscape escape) {
  std::u16string out;
  std::size_t at = 0;
  for (const TextRange& mark : marks) {
    // Marks have to come in ascending order. After 0 to 3, at is 3, so a mark from 2 to 5 overlaps
    // and is skipped.
    if (mark.begin < at || mark.end > text.size() || mark.begin >= mark.end) continue;
    out += escape(text.substr(at, mark.begin - at));
    out += kMatchStart;
    out += escape(text.substr(mark.begin, mark.end - mark.begin));
    out += kMatchEnd;
    at = mark.end;
  }
  out += escape(text.substr(at));
  return out;
}

}  // namespace lct::cli
