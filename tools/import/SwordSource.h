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
  bool commentary = false;   // a verse-keyed commentary, not a Bible text
};

// The Bible text and commentary modules SWORD finds installed (SWORD_PATH,
// ~/.sword, /usr/share/sword ...), sorted by name.
std::vector<SwordModuleInfo> ListSwordModules();
// The Bible texts among them.
std::vector<SwordModuleInfo> ListSwordBibles();

// A module is found by its name, or by its name or abbreviation ignoring
// letter case ("kjv"). A commentary becomes a module of one book file per
// Bible book, its entries as the verses' text (Bible=N). Without a code
// page asked for, the module's language (Lang) chooses it.
Result<ConvertReport> ConvertSwordModule(std::string_view moduleName,
                                         const std::filesystem::path& outFolder,
                                         const ConvertOptions& options, ProgressSink* progress);

}  // namespace lct::importer
