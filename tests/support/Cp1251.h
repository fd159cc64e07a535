// Test helper: the code page 1251 bytes of a UTF-8 literal holding ASCII and
// Russian letters, so that the tables can be written readably.
#pragma once

#include <string>
#include <string_view>

namespace lct::test {

inline std::string Cp1251(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80 || i + 1 >= utf8.size()) {
      out += static_cast<char>(b);
      continue;
    }
    const unsigned cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
    if (cp == 0x401) {
      out += '\xA8';  // Ё
    } else if (cp == 0x451) {
      out += '\xB8';  // ё
    } else if (cp >= 0x410 && cp <= 0x44F) {
      out += static_cast<char>(cp - 0x410 + 0xC0);
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace lct::test
