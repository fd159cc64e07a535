// Runs one of the built programs in a child process, and a temporary folder
// per test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDevice.h"

namespace samples_test {

using lct::test::ProgramRun;

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder : public lct::test::TempFolder {
 public:
  TempFolder() : lct::test::TempFolder("lectaria-samples") {}
};

inline ProgramRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  return lct::test::RunProgram(LECTARIA_CLI_EXE, args, scratch);
}

#ifdef LECTARIA_IMPORT_EXE
inline ProgramRun RunImport(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  return lct::test::RunProgram(LECTARIA_IMPORT_EXE, args, scratch);
}

// Whether lectaria-import --list names an installed Bible of that abbreviation.
inline bool SwordBibleInstalled(const std::string& abbreviation, const std::filesystem::path& scratch) {
  for (const std::string& line : RunImport({"--list"}, scratch).Lines()) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::size_t next = line.find('\t', tab + 1);
    if (line.substr(tab + 1, next - tab - 1) == abbreviation) return true;
  }
  return false;
}
#endif

}  // namespace samples_test
