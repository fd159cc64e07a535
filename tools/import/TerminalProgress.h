// A progress bar on the terminal's error stream while a conversion runs.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/import/Convert.h"

namespace lct::importer {

// Draws "  42% [#######-------] Genesis 12" on one line that it rewrites;
// Finish clears the line. Disabled, it draws nothing (output not a terminal).
class TerminalProgress final : public ProgressSink {
 public:
  TerminalProgress(std::FILE* stream, bool enabled) : stream_(stream), enabled_(enabled) {}

  void Start(std::size_t total) override;
  void Step(std::string_view label) override;
  void Finish() override;

  // The line drawn for a state; exposed for tests.
  static std::string Line(std::size_t done, std::size_t total, std::string_view label);

 private:
  std::FILE* stream_;
  bool enabled_;
  std::size_t total_ = 0;
  std::size_t done_ = 0;
  bool drawn_ = false;
};

}  // namespace lct::importer
