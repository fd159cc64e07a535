// A minimal PNG writer: 8-bit RGBA, the image data in stored (uncompressed)
// deflate blocks, so it needs no compression library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lct::icon {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, row by row
};

// The PNG file's bytes; empty for an image whose pixels do not match its size.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace lct::icon
