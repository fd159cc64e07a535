// Converts an installed SWORD Bible module into a module folder, reading it
// through the SWORD library (verse by verse, in the order of the module's
// versification, with SWORD's own plain-text filters).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/Convert.h"

namespace lct::importer {

struct SwordModuleInfo {
  std::string name;          // "engKJV2006eb"
  std::string abbreviation;  // "KJV"
  std::string description;   // "King James Version"
};

// The Bible text modules SWORD finds installed (SWORD_PATH, ~/.sword,
// /usr/share/sword ...), sorted by name.
std::vector<SwordModuleInfo> ListSwordBibles();

// A module is found by its name, or by its name or abbreviation ignoring
// letter case ("kjv").
Result<ConvertReport> ConvertSwordModule(std::string_view moduleName,
                                         const std::filesystem::path& outFolder,
                                         const ConvertOptions& options, ProgressSink* progress);

}  // namespace lct::importer
