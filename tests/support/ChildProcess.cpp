/*
 * Starts child processes for the tests, watches them until they end and collects their status and
 * output. Child::Start runs a program and Child::Fork a function, and both tie the child's life to
 * its parent's. Waiting goes through WaitFor; once a child has ended, Reap stores the result in
 * status_, and a set status_ bars further waits and signals, because the pid may by then belong to
 * another process. RunProgram and RunTool build complete runs on Start and Wait.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/support/HostFiles.h"

extern char** environ;

namespace lct::test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Millis kPollStep{5};
// A child ended by a signal reports 128 plus the signal's number, as shells do: SIGKILL (9) gives
// 137.
constexpr int kSignalBase = 128;
constexpr int kKeptDescriptor = 3;
// A failure after the fork can only be told through the exit status, so Start still returns a
// Child, whose status then reads 127.
constexpr int kSpawnFailed = 127;
constexpr mode_t kFileMode = 0644;

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// execve has used them. The closing null ends the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> ChildEnvironment(const std::vector<EnvChange>& changes) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
  for (const EnvChange& change : changes) {
    // The = is part of the match, so a change to PATH leaves PATH_EXTRA alone. Erasing first
    // avoids a duplicate, and a change without a value just removes the variable.
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(change.name + "="); });
    if (change.value) env.push_back(change.name + "=" + *change.value);
  }
  return env;
}

// In the child, between fork and exec: only async-signal-safe calls.
bool Redirect(const char* path, int flags, int target) {
  const int file = ::open(path, flags, kFileMode);
  if (file < 0) return false;
  ::dup2(file, target);
  ::close(file);
  return true;
}

}  // namespace

std::unique_ptr<Child> Child::Start(const std::vector<std::string>& argv, const ChildSetup& setup) {
  if (argv.empty()) return nullptr;
  // What allocates is done before the fork: the child of a threaded process could otherwise hang
  // on a heap lock held by another thread.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = ChildEnvironment(setup.env);
  std::vector<char*> argPointers = Pointers(args);
  std::vector<char*> envPointers = Pointers(env);
  const int writeFlags = O_WRONLY | O_CREAT | (setup.append ? O_APPEND : O_TRUNC);
  // One file for both streams is opened once and shared. Two openings with O_TRUNC would keep
  // separate offsets and overwrite each other.
  const bool oneFile = !setup.out.empty() && setup.out == setup.err;
  int pipeEnds[2] = {-1, -1};
  // A pipe whose read end is closed before the fork has no reader, so the child's writes to stdout
  // raise SIGPIPE, or fail with EPIPE if that is ignored.
  if (setup.closedOutput) {
    if (::pipe(pipeEnds) != 0) return nullptr;
    ::close(pipeEnds[0]);
  }
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    if (setup.closedOutput) ::close(pipeEnds[1]);
    return nullptr;
  }
  if (pid == 0) {
    // The child goes with the test, however the test ends (a timeout's
    // SIGKILL included): no server or program is left behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come; a changed parent
    // pid reveals that.
    if (::getppid() != parent) ::_exit(kSpawnFailed);
    if (!setup.in.empty() && !Redirect(setup.in.c_str(), O_RDONLY, STDIN_FILENO))
      ::_exit(kSpawnFailed);
    if (setup.closedOutput) {
      ::dup2(pipeEnds[1], STDOUT_FILENO);
      ::close(pipeEnds[1]);
    } else if (!setup.out.empty() && !Redirect(setup.out.c_str(), writeFlags, STDOUT_FILENO)) {
      ::_exit(kSpawnFailed);
    }
    if (oneFile) {
      ::dup2(STDOUT_FILENO, STDERR_FILENO);
    } else if (!setup.err.empty() && !Redirect(setup.err.c_str(), writeFlags, STDERR_FILENO)) {
      ::_exit(kSpawnFailed);
    }
    if (setup.keepFd >= 0) ::dup2(setup.keepFd, kKeptDescriptor);
    ::execve(argPointers.front(), argPointers.data(), envPointers.data());
    ::_exit(kSpawnFailed);
  }
  if (setup.closedOutput) ::close(pipeEnds[1]);
  return std::unique_ptr<Child>(new Child(pid));
}

std::unique_ptr<Child> Child::Fork(const std::function<void()>& body) {
  // Whatever is buffered would otherwise be written twice.
  std::fflush(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) return nullptr;
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(kSpawnFailed);
    body();
    ::_exit(0);
  }
  return std::unique_ptr<Child>(new Child(pid));
}

Child::~Child() {
  if (!status_) {
    ::kill(pid_, SIGKILL);
    int raw = 0;
    if (WaitFor(0, raw)) Reap(raw);
  }
}

bool Child::WaitFor(int options, int& rawStatus) {
  rusage usage{};
  if (::wait4(pid_, &rawStatus, options, &usage) != pid_) return false;
  if (!WIFSTOPPED(rawStatus)) peakRssKb_ = usage.ru_maxrss;
  return true;
}

void Child::Reap(int rawStatus) {
  signalled_ = !WIFEXITED(rawStatus);
  status_ = WIFEXITED(rawStatus) ? WEXITSTATUS(rawStatus) : kSignalBase + WTERMSIG(rawStatus);
}

bool Child::Running() {
  if (status_) return false;
  int raw = 0;
  if (WaitFor(WNOHANG, raw)) {
    Reap(raw);
    return false;
  }
  return true;
}

std::optional<int> Child::Wait(std::optional<Millis> limit) {
  if (!limit) {
    int raw = 0;
    while (!status_ && WaitFor(0, raw)) Reap(raw);
    return status_;
  }
  const auto end = Clock::now() + *limit;
  while (Running()) {
    // An empty result means the child is still running and is left so. The clock is read after
    // Running, so even a limit of zero reports a child that has already ended.
    if (Clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(kPollStep);
  }
  return status_;
}

bool Child::WaitStopped(Millis limit) {
  const auto end = Clock::now() + limit;
  while (!status_) {
    int raw = 0;
    const bool changed = WaitFor(WNOHANG | WUNTRACED, raw);
    // A stop must be sorted out before Reap, which takes any status other than a normal exit for a
    // death by signal.
    if (changed && WIFSTOPPED(raw)) return true;
    if (changed) Reap(raw);
    if (status_ || Clock::now() >= end) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return false;
}

void Child::Signal(int signal) {
  if (!status_) ::kill(pid_, signal);
}

void Child::Stop(Millis grace) {
  if (!Running()) return;
  ::kill(pid_, SIGCONT);  // a stopped child cannot end
  ::kill(pid_, SIGTERM);
  if (!Wait(grace)) {
    ::kill(pid_, SIGKILL);
    Wait(grace);
  }
}

std::vector<std::string> ProgramRun::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& scratch, const std::vector<EnvChange>& env,
                      bool closedOutput) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildSetup setup;
  setup.env = env;
  setup.in = "/dev/null";
  setup.out = scratch / "stdout";
  setup.err = scratch / "stderr";
  setup.closedOutput = closedOutput;
  ProgramRun run;
  std::unique_ptr<Child> child = Child::Start(argv, setup);
  if (!child) return run;
  const std::optional<int> status = child->Wait();
  if (status && !child->Signalled()) run.status = *status;
  // With closed output nothing is written to this file, and one left by an earlier run in the same
  // folder must not pass for this run's.
  if (!closedOutput) run.out = ReadHostFile(setup.out);
  run.err = ReadHostFile(setup.err);
  return run;
}

std::optional<int> RunTool(const std::vector<std::string>& argv, Millis limit,
                           const ChildSetup& setup) {
  std::unique_ptr<Child> tool = Child::Start(argv, setup);
  if (!tool) return std::nullopt;
  std::optional<int> status = tool->Wait(limit);
  // The caller gets an empty result both for a tool that did not start and for one that ran out of
  // time; the latter is ended here first.
  if (!status) tool->Stop(Millis(200));
  return status;
}

std::optional<std::filesystem::path> FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    struct stat info {};
    // Folders usually carry the execute bit too, so access alone would accept a folder of that
    // name.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace lct::test
