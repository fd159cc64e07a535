#include "platform/gui/Icons.h"

#include <algorithm>

namespace plat::gui {

namespace {

constexpr int kRgbaChannels = 4;
constexpr unsigned char kOpaque = 0xFF;

}  // namespace

std::vector<unsigned char> ScaledRgba(const IconImage& picture, int scale) {
  const int factor = std::max(1, scale);
  const int width = std::max(0, picture.width) * factor;
  const int height = std::max(0, picture.height) * factor;
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * kRgbaChannels, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t source =
          static_cast<std::size_t>(y / factor) * picture.width + static_cast<std::size_t>(x / factor);
      if (source >= picture.pixels.size()) {
        continue;  // a short picture stays transparent where it has no pixels
      }
      const BYTE index = picture.pixels[source];
      unsigned char* out = &rgba[(static_cast<std::size_t>(y) * width + x) * kRgbaChannels];
      if (static_cast<int>(index) == picture.transparentIndex || index >= kIconPaletteSize) {
        continue;
      }
      const COLORREF color = picture.palette[index];
      out[0] = static_cast<unsigned char>(color & 0xFF);
      out[1] = static_cast<unsigned char>((color >> 8) & 0xFF);
      out[2] = static_cast<unsigned char>((color >> 16) & 0xFF);
      out[3] = kOpaque;
    }
  }
  return rgba;
}

PlatformImage::PlatformImage(const IconImage& picture, int scale)
    : pixels_(ScaledRgba(picture, scale)) {
  const int factor = std::max(1, scale);
  image_ = std::make_unique<Fl_RGB_Image>(pixels_.data(), std::max(0, picture.width) * factor,
                                          std::max(0, picture.height) * factor, kRgbaChannels);
}

}  // namespace plat::gui
