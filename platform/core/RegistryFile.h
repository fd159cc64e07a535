// Reading and atomically replacing the registry's file on the host.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

// The file's bytes, at most kMaxRegistryFileSize of them; empty when it is
// missing, unreadable or not a regular file.
std::string ReadRegistryFile(const std::string& path);

// Writes `text` to a temporary file in the same folder, flushes it to disk
// and renames it over `path`, creating the folder when missing. On failure
// the old file is left as it was and the result is ERROR_CANTWRITE.
LONG ReplaceRegistryFile(const std::string& path, std::string_view text);

}  // namespace plat
