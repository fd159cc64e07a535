/*
 * Parses tags over string views, keeping no state between calls. The renderer reads a name,
 * classifies it if it fitted its buffer, and skips the tag by TagLength. Name and length come from
 * separate scans: "<h4>" has a name of 1 byte and a length of 4.
 */
#include "reading/Tags.h"

#include <cstring>

namespace lct {

namespace {

// Only `a` is folded, so `b` must be lower case already, as the literals below are.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

bool IsTextSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsTextDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t ReadTagName(std::string_view text, std::span<char> name) {
  std::size_t start = (!text.empty() && text[0] == '<') ? 1 : 0;
  while (start < text.size() && IsTextSpace(text[start])) ++start;
  std::size_t end = start;
  if (start < text.size() && !IsTextDigit(text[start])) {
    end = start + 1;
    // A space does not end the name: "<font color=red>" gives "font color", which ClassifyTag
    // takes as TagOther.
    while (end < text.size() && !IsTextDigit(text[end]) && text[end] != '=' && text[end] != '>') {
      ++end;
    }
    while (end > start && IsTextSpace(text[end - 1])) --end;
  }
  const std::size_t length = end - start;
  if (!name.empty()) {
    // A 1024-byte name in a 1024-byte buffer copies 1023 bytes and still returns 1024.
    const std::size_t copied = length < name.size() ? length : name.size() - 1;
    if (copied > 0) std::memcpy(name.data(), text.data() + start, copied);
    name[copied] = '\0';
  }
  return length;
}

TagKind ClassifyTag(std::string_view name) {
  if (EqualsIgnoringAsciiCase(name, "p")) return TagParagraph;
  if (EqualsIgnoringAsciiCase(name, "br")) return TagLineBreak;
  if (EqualsIgnoringAsciiCase(name, "h")) return TagHeading;
  if (EqualsIgnoringAsciiCase(name, "font")) return TagFont;
  if (name.size() >= 2 && name[0] == '/') {
    const std::string_view closed = name.substr(1);
    if (EqualsIgnoringAsciiCase(closed, "h")) return TagHeadingEnd;
    if (EqualsIgnoringAsciiCase(closed, "font")) return TagFontEnd;
  }
  return TagOther;
}

std::size_t TagLength(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t close = text.find('>', 1);
  // The renderer stops on 0, since advancing by it would loop forever.
  return close == std::string_view::npos ? 0 : close + 1;
}

}  // namespace lct
