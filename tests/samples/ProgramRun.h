// Runs one of the built programs in a child process, and a temporary folder
// per test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/SwordBibles.h"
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

inline bool SwordBibleInstalled(const std::string& abbreviation, const std::filesystem::path& scratch) {
  return lct::test::SwordBibleInstalled(LECTARIA_IMPORT_EXE, abbreviation, scratch);
}
#endif

}  // namespace samples_test
