/*
 * Measures both parts before joining them, so a refused path leaves the buffer untouched.
 */
#include "library/PathJoin.h"

#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

constexpr std::size_t kSeparatorUnits = 1;

}  // namespace

bool JoinPath(std::span<char16_t> path, const char16_t* folder, const char16_t* name) {
  if (folder == nullptr || name == nullptr || path.empty()) return false;
  // The empty test above keeps size() - 1 from wrapping; 8 units hold 7 plus terminator.
  if (plat::WideTextLength(folder) + kSeparatorUnits + plat::WideTextLength(name) > path.size() - 1)
    return false;
  plat::wsprintfW(path, u"%s\\%s", folder, name);
  return true;
}

}  // namespace lct
