// Child processes for the tests that drive the desktop program from
// outside: the X server, the program itself and the X tools. Every wait has
// a limit, and a child still running when its holder goes is killed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gui_program {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

// The full path of a program found on PATH, or empty.
std::string FindOnPath(const std::string& name);

class Child {
 public:
  // Starts argv[0] (a path) with the environment of this process plus
  // `extraEnv` ("NAME=value"); standard output and error go to `logPath`
  // (empty: inherited). Extra file descriptors are not passed on, except
  // `keepFd` (>= 0), which the child gets as descriptor 3.
  static std::unique_ptr<Child> Start(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& extraEnv,
                                      const std::string& logPath, int keepFd = -1);
  ~Child();  // SIGKILL when still running, then reaped
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // The exit status (or 128 + signal) once it ended within `limit`.
  std::optional<int> Wait(Millis limit);
  void Signal(int signal);
  // SIGTERM, a grace period, then SIGKILL.
  void Stop(Millis grace = Millis(2000));

 private:
  explicit Child(pid_t pid) : pid_(pid) {}
  pid_t pid_;
  std::optional<int> status_;
  void Reap(int rawStatus);
};

// Runs a tool to its end; its exit status, or nothing when it could not be
// started or took longer than `limit` (it is killed then).
std::optional<int> RunTool(const std::vector<std::string>& argv, Millis limit);

}  // namespace gui_program
