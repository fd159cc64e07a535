#include "search/SearchText.h"

#include "platform/core/CodePage.h"
#include "search/TextFold.h"

namespace lct {

namespace {

// Two bytes that no conversion puts for the same character.
constexpr char kFirstMarker[] = "a";
constexpr char kSecondMarker[] = "b";

int Convert(plat::UINT codePage, const std::u16string& text, std::string& out,
            const char* defaultChar) {
  out.assign(kSearchTextBytes, '\0');
  return plat::WideCharToMultiByte(codePage, 0, text.c_str(), -1, out.data(), kSearchTextBytes,
                                   defaultChar, nullptr);
}

}  // namespace

std::optional<SearchText> ConvertSearchText(std::u16string_view entry, plat::UINT codePage) {
  const std::u16string text(entry);
  SearchText result;
  const int written = Convert(codePage, text, result.bytes, nullptr);
  if (written == 0) return std::nullopt;
  result.bytes.resize(static_cast<std::size_t>(written - 1));  // without the terminator
  result.replaced.assign(result.bytes.size(), false);
  // A code page that holds every character (UTF-8) takes no default
  // character: nothing was lost.
  std::string first;
  std::string second;
  if (Convert(codePage, text, first, kFirstMarker) != written ||
      Convert(codePage, text, second, kSecondMarker) != written)
    return result;
  for (std::size_t i = 0; i < result.bytes.size(); ++i) result.replaced[i] = first[i] != second[i];
  return result;
}

std::optional<SearchText> FoldedSearchText(std::u16string_view entry, plat::UINT codePage) {
  std::optional<SearchText> text = ConvertSearchText(entry, codePage);
  if (!text) return std::nullopt;
  std::string& bytes = text->bytes;
  bytes.resize(TextFold::ForCodePage(codePage).Copy(bytes.data(), bytes.data(), bytes.size()));
  // Only UTF-8 shortens, and it loses no character: no byte is marked.
  text->replaced.resize(bytes.size());
  return text;
}

}  // namespace lct
