/*
 * Finds control characters in catalogue values and in the module folder's name and reports how
 * many there are and which comes first. Both checks pass UTF-16 text to Controls, which returns an
 * empty string when there is nothing to report.
 */
#include "reading/check/ControlCheck.h"

#include <algorithm>

namespace lct::check {

namespace {

constexpr char16_t kLastC0 = 0x1F;
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kFirstC1 = 0x80;
constexpr char16_t kLastC1 = 0x9F;

// TAB is let through, LF and CR are not. The upper range ends at 0x9F, so a no-break space (0xA0)
// passes.
bool IsControl(char16_t c) {
  return (c <= kLastC0 && c != u'\t') || c == kDelete || (c >= kFirstC1 && c <= kLastC1);
}

// "U+001B".
std::u16string CodePoint(char16_t c) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  constexpr unsigned kNibbleBits = 4;
  constexpr unsigned kNibbleMask = 0xF;
  // The two fixed zeros suffice because IsControl accepts nothing above 0x9F; 0x1B gives the
  // digits 1 and B.
  return {
      u'U', u'+', u'0', u'0', kDigits[(c >> kNibbleBits) & kNibbleMask], kDigits[c & kNibbleMask]};
}

// ", which holds 2 control characters (the first U+001B)", or nothing.
std::u16string Controls(const std::u16string& text) {
  const auto count = std::count_if(text.begin(), text.end(), IsControl);
  if (count == 0) return {};
  const char16_t first = *std::find_if(text.begin(), text.end(), IsControl);
  return (count == 1 ? u"1 control character ("
                     : Number(count) + u" control characters (the first ") +
         CodePoint(first) + u")";
}

constexpr const char16_t* kConsequence =
    u": lists show it as it is, and a terminal that prints it may take it as a command or a line "
    u"of its own";

}  // namespace

void CheckValueControls(const CatalogueLine& line, Findings& findings) {
  if (!line.split) return;
  // Tested after conversion, because a byte from 0x80 to 0x9F may be a printable character in the
  // module's code page: 0x93 in Windows-1252 is a quotation mark.
  const std::u16string controls = Controls(FromAnsi(line.value));
  if (controls.empty()) return;
  findings.Add(CheckKind::ControlCharacter, kCatalogueLabel, line.number,
               u"the value of " + FromAnsi(line.key) + u" holds " + controls + kConsequence);
}

void CheckFolderNameControls(const std::u16string& folder, Findings& findings) {
  // The name is what follows the last backslash, or the whole text without one; a trailing
  // backslash leaves an empty name and no finding.
  const std::size_t separator = folder.rfind(u'\\');
  const std::u16string name =
      separator == std::u16string::npos ? folder : folder.substr(separator + 1);
  const std::u16string controls = Controls(name);
  if (controls.empty()) return;
  findings.Add(CheckKind::ControlCharacter, kCatalogueLabel, 0,
               u"the module folder's name holds " + controls + kConsequence);
}

}  // namespace lct::check
