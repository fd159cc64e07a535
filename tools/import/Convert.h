// What both conversions (SWORD module, USFM folder) share: options, the
// report, the output folder and the progress callback.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/CodePageChoice.h"
#include "tools/import/Model.h"
#include "tools/import/ModuleWriter.h"
#include "tools/import/OutputFolder.h"
#include "tools/import/TextEncoder.h"

namespace lct::importer {

struct ConvertOptions {
  ModuleOptions module;
  std::string name;    // BibleName; empty: the source's own description
  bool force = false;  // write into a folder that already holds files
};

struct ConvertReport {
  WriteTotals totals;
  CodePageChoice codePage;                 // the code page written, and why
  std::vector<std::string> substitutions;  // one line per kind of replaced character
  std::vector<std::string> warnings;       // books skipped, markers not known, ...
};

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Start(std::size_t total) = 0;
  virtual void Step(std::string_view label) = 0;
  virtual void Finish() = 0;
};

// Adds the warning for introductions that the module leaves out, if any.
void AddIntroductionWarning(ConvertReport& report);
// Adds a warning for each kind of field that control characters were
// stripped from, if any.
void AddControlWarnings(ConvertReport& report);

// The encoder for the options' code page, or why there is none.
Result<TextEncoder> MakeEncoder(unsigned codePage);

}  // namespace lct::importer
