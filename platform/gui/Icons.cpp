/*
 * Turns palette pictures into RGBA bytes at a wanted scale and wraps them for FLTK. The byte
 * makers walk the desktop pixels and ask the scale which logical pixel each came from, so colours
 * are copied and never blended. The image classes own those bytes beside the Fl_RGB_Image that
 * reads them, and ImageListImages keeps the images it has made under their list and index.
 */
#include "platform/gui/Icons.h"

#include <algorithm>

#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

namespace {

constexpr int kRgbaChannels = 4;
constexpr unsigned char kOpaque = 0xFF;

}  // namespace

Fl_RGB_Image* ImageListImages::Get(HIMAGELIST list, int index, double scale) {
  if (list == nullptr || index < 0) {
    return nullptr;
  }
  // The lookup adds an empty slot when there is none. If the list then has no such picture, the
  // slot stays empty and the next call asks the list again.
  auto& slot = images_[{list, index}];
  if (!slot) {
    const IconImage* picture = ImageListPicture(list, index);
    if (picture == nullptr) {
      return nullptr;
    }
    slot = std::make_unique<PlatformImage>(*picture, scale);
  }
  return &slot->Image();
}

std::vector<unsigned char> ScaledRgba(const IconImage& picture, double scale) {
  const Scale factor(scale);
  const int width = factor.ToDesktop(std::max(0, picture.width));
  const int height = factor.ToDesktop(std::max(0, picture.height));
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * kRgbaChannels, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels lie row by row in logical units: in a picture 16 wide, logical (3, 2) is at 2 * 16
      // + 3 = 35.
      const std::size_t source = static_cast<std::size_t>(factor.ToLogical(y)) * picture.width +
                                 static_cast<std::size_t>(factor.ToLogical(x));
      if (source >= picture.pixels.size()) {
        continue;  // a short picture stays transparent where it has no pixels
      }
      const BYTE index = picture.pixels[source];
      unsigned char* out = &rgba[(static_cast<std::size_t>(y) * width + x) * kRgbaChannels];
      // The bound keeps the palette read below inside the table. Skipped pixels keep the zero
      // alpha the buffer was filled with.
      if (static_cast<int>(index) == picture.transparentIndex || index >= kIconPaletteSize) {
        continue;
      }
      const COLORREF color = picture.palette[index];
      // A COLORREF has red in its low byte: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
      out[0] = static_cast<unsigned char>(color & 0xFF);
      out[1] = static_cast<unsigned char>((color >> 8) & 0xFF);
      out[2] = static_cast<unsigned char>((color >> 16) & 0xFF);
      out[3] = kOpaque;
    }
  }
  return rgba;
}

PlatformImage::PlatformImage(const IconImage& picture, double scale)
    : pixels_(ScaledRgba(picture, scale)) {
  const Scale factor(scale);
  // Fl_RGB_Image reads the caller's bytes without copying them, so pixels_ must be filled first
  // and left alone afterwards. The size must be worked out just as in ScaledRgba, or the image
  // would read rows of the wrong length.
  image_ =
      std::make_unique<Fl_RGB_Image>(pixels_.data(), factor.ToDesktop(std::max(0, picture.width)),
                                     factor.ToDesktop(std::max(0, picture.height)), kRgbaChannels);
}

std::vector<unsigned char> ExpanderRgba(double scale, bool plus) {
  const Scale factor(scale);
  const int side = factor.ToDesktop(kExpanderSide);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(side) * side * kRgbaChannels, 0);
  auto put = [&](int x, int y, unsigned char grey) {
    unsigned char* out = &rgba[(static_cast<std::size_t>(y) * side + x) * kRgbaChannels];
    out[0] = out[1] = out[2] = grey;
    out[3] = kOpaque;
  };
  constexpr unsigned char kFrameGrey = 0x80;
  constexpr unsigned char kInk = 0x00;
  constexpr unsigned char kPaper = 0xFF;
  // Logical pixel rows and columns: frame at 0 and 8, the bars through 4,
  // two pixels in from the frame.
  constexpr int kMiddle = kExpanderSide / 2;
  constexpr int kInset = 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int lx = factor.ToLogical(x);
      const int ly = factor.ToLogical(y);
      const bool frame = lx == 0 || ly == 0 || lx == kExpanderSide - 1 || ly == kExpanderSide - 1;
      // With a side of 9 and an inset of 2 the bar covers logical columns 2 to 6 of row 4.
      const bool across = ly == kMiddle && lx >= kInset && lx < kExpanderSide - kInset;
      const bool down = plus && lx == kMiddle && ly >= kInset && ly < kExpanderSide - kInset;
      put(x, y, frame ? kFrameGrey : (across || down) ? kInk : kPaper);
    }
  }
  return rgba;
}

ExpanderImage::ExpanderImage(double scale, bool plus) : pixels_(ExpanderRgba(scale, plus)) {
  const int side = Scale(scale).ToDesktop(kExpanderSide);
  image_ = std::make_unique<Fl_RGB_Image>(pixels_.data(), side, side, kRgbaChannels);
}

}  // namespace plat::gui
