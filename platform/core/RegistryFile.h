// Reading and atomically replacing the registry's file on the host.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

namespace plat {

// The file a save replaces: `path`, or the file its chain of symbolic links
// ends at (which need not exist yet), so a linked store stays linked.
std::string ResolveRegistryTarget(const std::string& path);

// Removes the temporary files that processes no longer running left beside
// `path` ("NAME.PID.RANDOM.tmp", and "NAME.PID.tmp" of older versions).
// Those of a live process, and every other name, are left alone.
void RemoveStaleRegistryTemporaries(const std::string& path);

// The file's bytes, at most kMaxRegistryFileSize of them; empty when it is
// missing, unreadable or not a regular file.
std::string ReadRegistryFile(const std::string& path);

// Writes `text` to a new temporary file of an unpredictable name in the same
// folder (never one that exists, never through a link), flushes it to disk,
// gives it the mode of the file it replaces and renames it over `path`, then
// flushes the folder; the folder is created when missing. On failure the old
// file is left as it was, the temporary file is removed and the result is
// ERROR_CANTWRITE.
LONG ReplaceRegistryFile(const std::string& path, std::string_view text);

}  // namespace plat
