/*
 * Reads book names out of XML by plain text search, without an XML parser. ParseBookNames cuts out
 * one <book ...> tag at a time and asks Attribute for each value, which passes through
 * DecodeEntities on its way back. An absent attribute and an empty one both come back as an empty
 * string, and only a missing code makes the element drop out.
 */
#include "tools/import/BookNames.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/Utf8.h"

namespace lct::importer {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Makes a single pass and doesn't look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<". An ampersand with no semicolon after it, or an entity not known here, is copied as it
// stands.
std::string DecodeEntities(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t semi = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (semi == std::string_view::npos) {
      out.push_back(text[i++]);
      continue;
    }
    std::string_view entity = text.substr(i + 1, semi - i - 1);
    if (entity == "amp")
      out += '&';
    else if (entity == "lt")
      out += '<';
    else if (entity == "gt")
      out += '>';
    else if (entity == "quot")
      out += '"';
    else if (entity == "apos")
      out += '\'';
    else if (entity.size() > 1 && entity[0] == '#') {
      bool hex = entity[1] == 'x' || entity[1] == 'X';
      std::string digits(entity.substr(hex ? 2 : 1));
      char* end = nullptr;
      unsigned long value = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
      // The whole text must be digits, as in "&#x41;" for A. Zero, surrogates and values past the
      // last code point are refused; a number too big for strtoul comes back as its maximum and
      // fails the range test too.
      bool ok = !digits.empty() && end != nullptr && *end == '\0' && value > 0 &&
                value <= kMaxCodePoint && (value < 0xD800 || value > 0xDFFF);
      if (!ok) {
        out.append(text.substr(i, semi - i + 1));
      } else {
        plat::AppendUtf8CodePoint(out, static_cast<char32_t>(value));
      }
    } else {
      out.append(text.substr(i, semi - i + 1));
    }
    i = semi + 1;
  }
  return out;
}

// The value of attribute NAME inside one element's text, if present.
std::string Attribute(std::string_view element, std::string_view name) {
  std::size_t at = 0;
  while ((at = element.find(name, at)) != std::string_view::npos) {
    // Without a space before it, the match is the tail of a longer name.
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1])) != 0;
    std::size_t eq = at + name.size();
    while (eq < element.size() && std::isspace(static_cast<unsigned char>(element[eq])) != 0) ++eq;
    if (startsWord && eq + 1 < element.size() && element[eq] == '=') {
      std::size_t q = eq + 1;
      while (q < element.size() && std::isspace(static_cast<unsigned char>(element[q])) != 0) ++q;
      if (q < element.size() && (element[q] == '"' || element[q] == '\'')) {
        // Only the same quote mark closes the value, so "Solomon's Song" keeps its apostrophe.
        std::size_t close = element.find(element[q], q + 1);
        if (close == std::string_view::npos) return {};
        return DecodeEntities(element.substr(q + 1, close - q - 1));
      }
    }
    at += name.size();
  }
  return {};
}

}  // namespace

std::map<std::string, BookNameEntry> ParseBookNames(std::string_view xml) {
  std::map<std::string, BookNameEntry> books;
  std::size_t at = 0;
  while ((at = xml.find("<book", at)) != std::string_view::npos) {
    std::size_t end = xml.find('>', at);
    if (end == std::string_view::npos) break;
    std::string_view element = xml.substr(at, end - at);
    at = end;
    // Turns away longer tag names that begin the same way, such as <books>.
    if (element.size() > 5 && std::isspace(static_cast<unsigned char>(element[5])) == 0) continue;
    std::string code = Attribute(element, "code");
    if (code.empty()) continue;
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A later element with the same code replaces the earlier one.
    books[code] = BookNameEntry{Attribute(element, "abbr"), Attribute(element, "short"),
                                Attribute(element, "long")};
  }
  return books;
}

}  // namespace lct::importer
