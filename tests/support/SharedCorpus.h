// The shared test data outside the checkout (the Russian corpus), named by
// the CMake cache variable LECTARIA_SHARED_DIR, which CTest hands to every
// test in the environment variable of the same name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lct::test {

struct SharedFolder {
  std::filesystem::path path;  // empty when absent
  std::string absent;          // why, naming the variable, to skip with
};

// The folder `relative` below the shared data.
SharedFolder FindSharedFolder(std::string_view relative);

}  // namespace lct::test
