// Child processes for tests: the built programs, X servers and tools a test
// starts, run to their end or held while the test drives them. Every wait
// may have a limit, and a child still running when its holder goes is
// killed, as it is when the test process itself dies.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lct::test {

using Millis = std::chrono::milliseconds;

// An environment change for the child: a value, or none to unset.
struct EnvChange {
  EnvChange(std::string changed, const char* text) : name(std::move(changed)) {
    if (text != nullptr) value = text;
  }
  EnvChange(std::string changed, std::string text)
      : name(std::move(changed)), value(std::move(text)) {}
  std::string name;
  std::optional<std::string> value;
};

// Where a child's standard streams go. Empty paths: inherited. The same
// path for `out` and `err` is one file for both.
struct ChildSetup {
  std::vector<EnvChange> env;  // over the environment of this process
  std::filesystem::path in;
  std::filesystem::path out;
  std::filesystem::path err;
  bool append = false;        // add to `out` and `err` instead of replacing them
  bool closedOutput = false;  // standard output a pipe nobody reads
  int keepFd = -1;            // passed on as descriptor 3; no other is
};

class Child {
 public:
  // Starts argv[0] (a path); null when it cannot be started.
  static std::unique_ptr<Child> Start(const std::vector<std::string>& argv,
                                      const ChildSetup& setup = {});
  // A copy of this process that runs `body` and exits with 0 (a writer a
  // test kills mid-work, a process that has ended); null when fork fails.
  static std::unique_ptr<Child> Fork(const std::function<void()>& body);
  ~Child();  // SIGKILL when still running, then reaped
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // The exit status (or 128 + signal) once it ended; within `limit` when
  // one is given.
  std::optional<int> Wait(std::optional<Millis> limit = std::nullopt);
  // Whether it ended by a signal rather than by exiting (once it ended).
  bool Signalled() const { return signalled_; }
  // The child's peak resident size in KiB (once it ended).
  long PeakRssKb() const { return peakRssKb_; }
  // True once the child stopped itself (or was stopped) within `limit`.
  bool WaitStopped(Millis limit);
  void Signal(int signal);
  // SIGTERM, a grace period, then SIGKILL.
  void Stop(Millis grace = Millis(2000));

 private:
  explicit Child(pid_t pid) : pid_(pid) {}
  pid_t pid_;
  std::optional<int> status_;
  bool signalled_ = false;
  long peakRssKb_ = 0;
  // Waits for a change of state as waitpid does, keeping the resource use
  // of an ended child; true when the child changed.
  bool WaitFor(int options, int& rawStatus);
  void Reap(int rawStatus);
};

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;

  // The lines of `out`, each without its line end.
  std::vector<std::string> Lines() const;
};

// Runs a program to its end with its standard input empty; standard output
// and error go through files in `scratch`. With `closedOutput` the standard
// output is a pipe nobody reads, as when a script's reader has already
// stopped.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& scratch, const std::vector<EnvChange>& env = {},
                      bool closedOutput = false);

// Runs a tool to its end; its exit status, or nothing when it could not be
// started or took longer than `limit` (it is killed then).
std::optional<int> RunTool(const std::vector<std::string>& argv, Millis limit,
                           const ChildSetup& setup = {});

// The first executable file `name` in the folders of PATH.
std::optional<std::filesystem::path> FindOnPath(std::string_view name);

}  // namespace lct::test
