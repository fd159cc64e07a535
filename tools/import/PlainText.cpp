/*
 * Cleans UTF-8 text byte by byte: it collapses white space, turns Strong tokens into numbers, and
 * replaces or removes characters that would disturb a module file. Working on bytes is sound
 * because an ASCII byte never occurs inside a longer UTF-8 character; only the C1 controls, which
 * take two bytes, and the blank test, which decodes whole characters, need more.
 */
#include "tools/import/PlainText.h"

#include <cstddef>

#include "platform/core/Utf8.h"
#include "tools/import/CharacterKinds.h"

namespace lct::importer {
namespace {

// Takes an unsigned byte because a signed char of 0x80 or above would be negative and pass as
// blank.
bool IsBlank(unsigned char c) {
  return c <= 0x20 || c == 0x7F;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void AppendCollapsed(std::string& line, std::string_view text) {
  for (char ch : text) {
    if (IsBlank(static_cast<unsigned char>(ch))) {
      // Looks at the end of the line and not at the last input byte, so a run of blanks split over
      // two calls still gives one space. One space may remain at the end.
      if (!line.empty() && line.back() != ' ') line.push_back(' ');
    } else {
      line.push_back(ch);
    }
  }
}

void TrimSpaces(std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(end + 1);
  text.erase(0, text.find_first_not_of(' '));
}

// For "strong:H07225" the prefix goes up to the colon, "H" is skipped, "07225" is taken and its
// leading zero dropped. The last digit stays, so "000" gives "0".
std::string StrongNumberOf(std::string_view reference) {
  std::size_t colon = reference.find(':');
  if (colon != std::string_view::npos) reference.remove_prefix(colon + 1);
  std::size_t first = 0;
  while (first < reference.size() && !IsDigit(reference[first])) ++first;
  std::size_t last = first;
  while (last < reference.size() && IsDigit(reference[last])) ++last;
  std::string_view digits = reference.substr(first, last - first);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return std::string(digits);
}

std::string StrongTokensToNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A token is "<", "H" or "G", digits, an optional letter, ">".
    if (text[i] == '<' && i + 2 < text.size() && (text[i + 1] == 'H' || text[i + 1] == 'G') &&
        IsDigit(text[i + 2])) {
      std::size_t j = i + 2;
      while (j < text.size() && IsDigit(text[j])) ++j;
      if (j < text.size() && text[j] >= 'a' && text[j] <= 'z') ++j;
      // Without the closing bracket nothing is consumed: the "<" is copied as text and the scan
      // goes on at the next byte.
      if (j < text.size() && text[j] == '>') {
        out += StrongNumberOf(text.substr(i + 1, j - i - 1));
        i = j + 1;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

std::size_t ReplaceAngleBrackets(std::string& text) {
  static constexpr std::string_view kOpen = "\u2039";
  static constexpr std::string_view kClose = "\u203A";
  std::size_t count = 0;
  std::string out;
  for (char ch : text) {
    if (ch == '<') {
      out += kOpen;
      ++count;
    } else if (ch == '>') {
      out += kClose;
      ++count;
    } else {
      out.push_back(ch);
    }
  }
  if (count > 0) text = std::move(out);
  return count;
}

std::size_t StripControls(std::string& text) {
  constexpr unsigned char kC1Lead = 0xC2;
  constexpr unsigned char kC1First = 0x80;
  constexpr unsigned char kC1Last = 0x9F;
  constexpr unsigned char kDelete = 0x7F;
  std::size_t stripped = 0;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // C2 85 is one C1 control: both bytes go and count as one. C2 A0, the no-break space, lies
    // outside the range and is kept.
    if (c == kC1Lead && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= kC1First && next <= kC1Last) {
        ++stripped;
        ++i;
        continue;
      }
    }
    if (c >= 0x20 && c != kDelete) {
      out += text[i];
      continue;
    }
    ++stripped;
    if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') out += ' ';
  }
  text = std::move(out);
  return stripped;
}

bool IsBlank(std::string_view text) {
  std::string clean(text);
  StripControls(clean);
  // What a code page drops or writes as a space shows nothing either; a
  // name of only a byte order mark or a stress accent would be empty there.
  for (std::size_t i = 0; i < clean.size();) {
    const plat::Utf8Decoded decoded = plat::DecodeUtf8At(clean, i);
    const char32_t c = decoded.codePoint;
    // A malformed byte counts as visible, so the text is not blank. Empty text is.
    if (!decoded.valid) return false;
    if (c != U' ' && !IsSpace(c) && !IsInvisible(c) && !IsCombining(c)) return false;
    i += decoded.length;
  }
  return true;
}

}  // namespace lct::importer
