/*
 * Moves whole files through binary streams, so line ends pass unchanged.
 */
#include "tests/support/HostFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace lct::test {

bool WriteHostFile(const std::filesystem::path& path, std::string_view bytes) {
  // Dropped because a bare name such as a.txt has no folder to make; a real failure shows when the
  // open fails.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string ReadHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace lct::test
