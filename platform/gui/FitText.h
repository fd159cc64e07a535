// A text that is wider than its room, cut at a character and ended with an
// ellipsis, so the reader sees that more follows; in the current FLTK font.
#pragma once

#include <string>
#include <string_view>

namespace plat::gui {

// The UTF-8 text itself when it fits `width` desktop pixels.
std::string FitToWidth(std::string_view utf8, int width);

}  // namespace plat::gui
