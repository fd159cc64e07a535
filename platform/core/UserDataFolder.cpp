/*
 * Finds the home folder and builds a program's data path from the environment; it only forms the
 * string and creates no folder.
 */
#include "platform/core/UserDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace plat {

namespace {

constexpr std::size_t kPasswdBufferSize = 16u << 10;

}  // namespace

std::string HomeFolder() {
  // An empty HOME counts as unset.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(kPasswdBufferSize);
  passwd entry{};
  passwd* found = nullptr;
  // Success with a null `found` means no entry for this user. The entry's strings live in
  // `buffer`, so pw_dir is copied into the returned string before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return {};
}

std::string UserDataFolder(std::string_view name) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + '/' + std::string(name);
  }
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return home + "/.local/share/" + std::string(name);
}

}  // namespace plat
