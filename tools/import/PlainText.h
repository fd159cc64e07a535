// Small helpers for the plain text of verses and headings (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace lct::importer {

// Appends text with every run of white space or control characters turned
// into one space; no space at the start of the line or after another space.
void AppendCollapsed(std::string& line, std::string_view text);

// Removes spaces at both ends.
void TrimSpaces(std::string& text);

// The decimal number of one Strong reference: "H07225", "strong:H07225" and
// "G25a" give "7225", "7225" and "25"; empty when there are no digits.
std::string StrongNumberOf(std::string_view reference);

// SWORD's plain rendering writes a Strong reference as "<H07225>" after its
// word; the module format wants the bare number ("beginning 7225"). Any
// other angle bracket is left as it is.
std::string StrongTokensToNumbers(std::string_view text);

// Angle brackets of the text itself would be read as tags by every reader of
// the module; they become the single guillemets U+2039 and U+203A. Returns
// how many were replaced.
std::size_t ReplaceAngleBrackets(std::string& text);

// Control characters (C0, DEL and the C1 range U+0080..U+009F) would end a
// book's text for the reader (NUL) or split a catalogue line (CR, LF); none
// may reach a module file. TAB, LF, VT, FF and CR become a space, the others
// go. Returns how many were replaced or removed.
std::size_t StripControls(std::string& text);

// Whether nothing but spaces, invisible format characters and combining
// marks would be left of the text once its control characters are
// stripped: a name the reader would take as empty, or show as nothing.
bool IsBlank(std::string_view text);

}  // namespace lct::importer
