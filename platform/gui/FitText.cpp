/*
 * Shortens a text from its end until it fits together with the ellipsis, measured in the font set
 * at the call.
 */
#include "platform/gui/FitText.h"

#include <FL/fl_draw.H>

namespace plat::gui {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool ContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string FitToWidth(std::string_view utf8, int width) {
  const std::string text(utf8);
  if (fl_width(text.c_str(), static_cast<int>(text.size())) <= width) {
    return text;
  }
  // Negative when the ellipsis alone is too wide; end then reaches 0 and only the ellipsis is
  // returned.
  const double room = width - fl_width(kEllipsis.data(), static_cast<int>(kEllipsis.size()));
  std::size_t end = text.size();
  while (end > 0 && fl_width(text.c_str(), static_cast<int>(end)) > room) {
    // For "aж", 3 bytes, end goes from 3 over 2 to 1.
    do {
      --end;  // back one whole character
    } while (end > 0 && ContinuationByte(text[end]));
  }
  return text.substr(0, end) + std::string(kEllipsis);
}

}  // namespace plat::gui
