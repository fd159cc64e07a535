// Runs lectaria-cli in a child process and collects what it printed.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace cli_test {

struct CliRun {
  int status = -1;  // the exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Environment changes for the child: a value, or none to unset.
struct EnvChange {
  std::string name;
  const char* value;
};

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With `closedOutput` the child's standard output is a pipe nobody reads,
// as when a script's reader has already stopped.
inline CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                     const std::vector<EnvChange>& env = {}, bool closedOutput = false) {
  const std::filesystem::path outPath = scratch / "stdout";
  const std::filesystem::path errPath = scratch / "stderr";
  std::vector<std::string> argv{LECTARIA_CLI_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  int pipeEnds[2] = {-1, -1};
  if (closedOutput) {
    if (::pipe(pipeEnds) != 0) return {};
    ::close(pipeEnds[0]);
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = closedOutput ? pipeEnds[1] : ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0) ::_exit(127);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    for (const EnvChange& change : env) {
      if (change.value != nullptr) {
        ::setenv(change.name.c_str(), change.value, 1);
      } else {
        ::unsetenv(change.name.c_str());
      }
    }
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  if (closedOutput) ::close(pipeEnds[1]);
  CliRun run;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (!closedOutput) run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  return run;
}

}  // namespace cli_test
