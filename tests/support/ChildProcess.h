// Runs a built program in a child process for a test and collects what it
// printed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lct::test {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;

  // The lines of `out`, each without its line end.
  std::vector<std::string> Lines() const;
};

// An environment change for the child: a value, or none to unset.
struct EnvChange {
  std::string name;
  const char* value;
};

// Standard output and error go through files in `scratch`. With
// `closedOutput` the standard output is a pipe nobody reads, as when a
// script's reader has already stopped.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& scratch, const std::vector<EnvChange>& env = {},
                      bool closedOutput = false);

// The first executable file `name` in the folders of PATH.
std::optional<std::filesystem::path> FindOnPath(std::string_view name);

}  // namespace lct::test
