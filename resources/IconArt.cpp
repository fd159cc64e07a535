#include "resources/IconArt.h"

#include <cstddef>

namespace lct {

namespace {

constexpr int kTransparentIndex = 0;

// In the order of kIconPaletteKey.
constexpr std::array<plat::COLORREF, plat::kIconPaletteSize> kPalette = {
    plat::RGB(255, 0, 255),    // transparent, never drawn
    plat::RGB(0, 0, 0),        // black
    plat::RGB(128, 128, 128),  // grey
    plat::RGB(192, 192, 192),  // light grey
    plat::RGB(255, 255, 255),  // white
    plat::RGB(72, 16, 112),    // dark purple
    plat::RGB(120, 40, 168),   // purple
    plat::RGB(176, 120, 216),  // violet
    plat::RGB(255, 224, 0),    // yellow
    plat::RGB(184, 136, 0),    // ochre
    plat::RGB(128, 72, 16),    // brown
    plat::RGB(248, 208, 96),   // folder yellow
    plat::RGB(208, 152, 40),   // folder shade
    plat::RGB(24, 64, 200),    // blue
    plat::RGB(120, 184, 255),  // sky blue
    plat::RGB(248, 240, 208),  // paper cream
};

static_assert(kIconPaletteKey.size() == plat::kIconPaletteSize);

}  // namespace

plat::IconImage DrawIcon(std::initializer_list<std::string_view> rows) {
  plat::IconImage image;
  const int size = static_cast<int>(rows.size());
  image.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (std::string_view row : rows) {
    if (static_cast<int>(row.size()) != size) return {};
    for (char pixel : row) {
      const std::size_t index = kIconPaletteKey.find(pixel);
      if (index == std::string_view::npos) return {};
      image.pixels.push_back(static_cast<plat::BYTE>(index));
    }
  }
  image.width = size;
  image.height = size;
  image.palette = kPalette;
  image.transparentIndex = kTransparentIndex;
  return image;
}

}  // namespace lct
