// The device path of a file or folder inside a folder.
#pragma once

#include <span>

namespace lct {

// Writes "<folder>\<name>", terminated, into `path`. A cut path would name
// another file, so a path that does not fit (its terminator included) is
// not written and the result is false; so are a null folder or name.
bool JoinPath(std::span<char16_t> path, const char16_t* folder, const char16_t* name);

}  // namespace lct
