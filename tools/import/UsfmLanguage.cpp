/*
 * Finds the language tag of a USFM folder by plain text search in its metadata files, without an
 * XML parser. UsfmFolderLanguage goes through the files in order and LanguageOfMetadata through
 * the element names within each, and the first usable tag wins. Whatever is missing or unusable on
 * the way just leads to the next candidate, and an empty string at the end means no language was
 * found.
 */
#include "tools/import/UsfmLanguage.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace lct::importer {
namespace {

constexpr std::string_view kMetadataFiles[] = {"metadata.xml", "Settings.xml"};
// In the order they are tried: the DBL's code, then Paratext's.
constexpr std::string_view kLanguageElements[] = {"iso", "LanguageIsoCode", "ldml"};
constexpr std::size_t kLongestTag = 35;

// The text of the first <name>...</name>, trimmed.
std::string ElementText(std::string_view xml, std::string_view name) {
  // Matches only a bare opening tag: an element written with attributes is not found. An element
  // without a closing tag gives an empty string.
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  std::size_t start = xml.find(open);
  if (start == std::string_view::npos) return {};
  start += open.size();
  std::size_t end = xml.find(close, start);
  if (end == std::string_view::npos) return {};
  std::string_view text = xml.substr(start, end - start);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// A language tag is letters, digits and hyphens; Paratext adds ":::".
std::string TagOf(std::string_view text) {
  // Stops at the first character that cannot belong to a tag, so "rus:::" gives "rus" and ":::"
  // gives nothing. Underscores are kept too, as in "en_US".
  std::string tag;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_') break;
    tag.push_back(c);
  }
  // An overlong run is rejected whole rather than cut short, so the caller tries the next element.
  return tag.size() <= kLongestTag ? tag : std::string();
}

}  // namespace

std::string LanguageOfMetadata(std::string_view xml) {
  for (std::string_view element : kLanguageElements) {
    std::string tag = TagOf(ElementText(xml, element));
    if (!tag.empty()) return tag;
  }
  return {};
}

std::string UsfmFolderLanguage(const std::filesystem::path& folder) {
  for (std::string_view name : kMetadataFiles) {
    // A file that is absent or cannot be opened is skipped, and so is one that yields no tag.
    std::ifstream file(folder / std::string(name), std::ios::binary);
    if (!file) continue;
    std::ostringstream text;
    text << file.rdbuf();
    std::string tag = LanguageOfMetadata(text.str());
    if (!tag.empty()) return tag;
  }
  return {};
}

}  // namespace lct::importer
