// lectaria-render-icon OUTDIR: writes the program icon the program draws as
// OUTDIR/hicolor/NxN/apps/lectaria.png for every size the desktop asks for,
// each an integer enlargement of the 16- or 32-pixel picture, so the pixels
// stay sharp.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "resources/IconArt.h"
#include "tools/icon/PngWriter.h"

namespace {

struct IconSize {
  int size;
  bool fromSmall;  // enlarged from the 16-pixel picture, else the 32-pixel one
};

constexpr IconSize kSizes[] = {{16, true},  {32, false},  {48, true},
                               {64, false}, {128, false}, {256, false}};
constexpr std::uint8_t kOpaque = 255;

// COLORREF holds red, green and blue from the lowest byte up.
constexpr std::uint8_t Channel(plat::COLORREF colour, int channel) {
  return static_cast<std::uint8_t>(colour >> (8 * channel));
}

lct::icon::RgbaImage Enlarge(const plat::IconImage& picture, int size) {
  lct::icon::RgbaImage image;
  if (picture.width <= 0 || size % picture.width != 0 || picture.height != picture.width)
    return image;
  const int scale = size / picture.width;
  image.width = size;
  image.height = size;
  image.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::size_t index = static_cast<std::size_t>((y / scale) * picture.width + x / scale);
      const int colourIndex = picture.pixels[index];
      const plat::COLORREF colour = picture.palette[static_cast<std::size_t>(colourIndex)];
      const bool clear = colourIndex == picture.transparentIndex;
      for (int channel = 0; channel < 3; ++channel)
        image.pixels.push_back(clear ? 0 : Channel(colour, channel));
      image.pixels.push_back(clear ? 0 : kOpaque);
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lectaria-render-icon OUTDIR\n");
    return 2;
  }
  const plat::IconImage small = lct::ProgramIcon16();
  const plat::IconImage large = lct::ProgramIcon32();
  for (const IconSize& s : kSizes) {
    const std::string name = std::to_string(s.size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / "hicolor" / (name + "x" + name) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::vector<std::uint8_t> png =
        lct::icon::EncodePng(Enlarge(s.fromSmall ? small : large, s.size));
    const std::string file = (folder / "lectaria.png").string();
    if (png.empty() || !lct::icon::WriteFile(file, png)) {
      std::fprintf(stderr, "lectaria-render-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
