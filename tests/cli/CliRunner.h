// Runs lectaria-cli in a child process and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace cli_test {

using CliRun = lct::test::ProgramRun;
using lct::test::EnvChange;

inline CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                     const std::vector<EnvChange>& env = {}, bool closedOutput = false) {
  return lct::test::RunProgram(LECTARIA_CLI_EXE, args, scratch, env, closedOutput);
}

}  // namespace cli_test
