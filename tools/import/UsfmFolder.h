// Converts a folder of USFM files, one book a file, into a module.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/import/BookNames.h"
#include "tools/import/Convert.h"
#include "tools/import/UsfmParser.h"

namespace lct::importer {

inline constexpr std::string_view kBookNamesFile = "BookNames.xml";

// The USFM files of a folder (.usfm and .sfm, any letter case), sorted by
// name, and the book names of its BookNames.xml when it has one.
struct UsfmFolder {
  std::vector<std::filesystem::path> files;
  std::map<std::string, BookNameEntry> names;
};

Result<UsfmFolder> ScanUsfmFolder(const std::filesystem::path& folder);

// Fills in the book's names: BookNames.xml first, then the book's own \toc2,
// \h, \mt and \toc1 (full name) and \toc3 (short name), then its code.
void ResolveBookNames(UsfmBook& parsed, const std::map<std::string, BookNameEntry>& names,
                      const std::string& fallback);

Result<ConvertReport> ConvertUsfmFolder(const std::filesystem::path& folder,
                                        const std::filesystem::path& outFolder,
                                        const ConvertOptions& options, ProgressSink* progress);

}  // namespace lct::importer
