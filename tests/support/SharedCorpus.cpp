/*
 * Looks up a folder below the directory an environment variable names; the result carries either
 * the folder or a message saying why there is none.
 */
#include "tests/support/SharedCorpus.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace lct::test {

namespace {
constexpr const char* kSharedVariable = "LECTARIA_SHARED_DIR";
}  // namespace

SharedFolder FindSharedFolder(std::string_view relative) {
  const char* shared = std::getenv(kSharedVariable);
  if (shared == nullptr || *shared == '\0') {
    return {{},
            std::string(kSharedVariable) +
                " is not set (CTest sets it from the CMake cache variable "
                "of that name)"};
  }
  std::filesystem::path folder = std::filesystem::path(shared) / relative;
  std::error_code error;
  // With an error code passed, a path that cannot be examined gives false instead of throwing, and
  // gets the same message as a missing one.
  if (!std::filesystem::is_directory(folder, error)) {
    return {{},
            folder.string() + " is absent; point the CMake cache variable " + kSharedVariable +
                " at the shared test data"};
  }
  return {std::move(folder), {}};
}

}  // namespace lct::test
