// The SWORD Bible modules installed on the machine, as lectaria-import sees
// them, so a test can tell a missing package from a failed import.
#pragma once

#include <filesystem>
#include <string>

namespace lct::test {

// Whether `importer --list` names an installed Bible of that abbreviation.
bool SwordBibleInstalled(const std::string& importer, const std::string& abbreviation,
                         const std::filesystem::path& scratch);

}  // namespace lct::test
