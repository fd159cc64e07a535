// Host files for tests: written whole, read whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lct::test {

// Writes `bytes` as the whole file at `path`, creating its folders; false
// when it cannot.
bool WriteHostFile(const std::filesystem::path& path, std::string_view bytes);

// The file's bytes; empty when it cannot be read.
std::string ReadHostFile(const std::filesystem::path& path);

}  // namespace lct::test
