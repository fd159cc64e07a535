/*
 * Starts child processes, watches them and ends them within a time limit. Child::Start forks and
 * executes; from then on status_ tells whether the child has been reaped, and the other methods
 * consult it so that a finished process is neither waited for twice nor signalled. RunTool
 * combines Start, Wait and Stop for commands that should end by themselves.
 */
#include "tests/gui/program/Processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace gui_program {

namespace {

constexpr Millis kPollStep{5};
constexpr int kSignalBase = 128;
constexpr int kKeptDescriptor = 3;
constexpr int kSpawnFailed = 127;

// The pointers lead into the strings' own buffers, so the vector passed in must outlive them and
// stay unchanged. execve needs the null at the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty PATH entry means the current directory.
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    struct stat info {};
    // The regular file test matters because X_OK also succeeds for a directory that may be
    // searched.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return {};
}

std::unique_ptr<Child> Child::Start(const std::vector<std::string>& argv,
                                    const std::vector<std::string>& extraEnv,
                                    const std::string& logPath, int keepFd) {
  std::vector<std::string> args = argv;
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    env.emplace_back(*entry);
  }
  for (const std::string& extra : extraEnv) {
    const std::string name = extra.substr(0, extra.find('='));
    // An inherited entry of the same name goes first, as with duplicates it would depend on the
    // reader which one counts. The "=" in the prefix keeps DISPLAY from also matching a longer
    // name such as DISPLAY_X.
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    env.push_back(extra);
  }
  // Built before the fork, so that the child need not allocate memory between fork and execve.
  std::vector<char*> argPointers = Pointers(args);
  std::vector<char*> envPointers = Pointers(env);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    return nullptr;
  }
  if (pid == 0) {
    // The child goes with the test, however the test ends (a timeout's
    // SIGKILL included): no X server or program is left behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come. The child would
    // then have a new parent, which this comparison with the pid taken before the fork detects.
    if (::getppid() != parent) {
      ::_exit(kSpawnFailed);
    }
    if (!logPath.empty()) {
      const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::close(log);
      }
    }
    if (keepFd >= 0) {
      ::dup2(keepFd, kKeptDescriptor);
    }
    ::execve(argPointers.front(), argPointers.data(), envPointers.data());
    ::_exit(kSpawnFailed);
  }
  // A failed execve is not visible here: the holder is returned all the same, and the child ends
  // with status 127.
  return std::unique_ptr<Child>(new Child(pid));
}

Child::~Child() {
  if (!status_) {
    ::kill(pid_, SIGKILL);
    int raw = 0;
    if (::waitpid(pid_, &raw, 0) == pid_) {
      Reap(raw);
    }
  }
}

void Child::Reap(int rawStatus) {
  // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 128 + 9 = 137.
  status_ = WIFEXITED(rawStatus) ? WEXITSTATUS(rawStatus) : kSignalBase + WTERMSIG(rawStatus);
}

bool Child::Running() {
  if (status_) {
    return false;
  }
  int raw = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs. Its pid comes back once, and Reap
  // must keep the status then.
  if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
    Reap(raw);
    return false;
  }
  return true;
}

std::optional<int> Child::Wait(Millis limit) {
  const auto end = Clock::now() + limit;
  // The child is asked before the clock, so a limit of zero still reports one that has already
  // ended.
  while (Running()) {
    if (Clock::now() >= end) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  return status_;
}

void Child::Signal(int signal) {
  // Once reaped, the pid may belong to another process, so nothing is sent.
  if (!status_) {
    ::kill(pid_, signal);
  }
}

void Child::Stop(Millis grace) {
  if (!Running()) {
    return;
  }
  ::kill(pid_, SIGCONT);  // a stopped child cannot end
  ::kill(pid_, SIGTERM);
  if (!Wait(grace)) {
    ::kill(pid_, SIGKILL);
    // The second wait reaps the killed child and records its status.
    Wait(grace);
  }
}

std::optional<int> RunTool(const std::vector<std::string>& argv, Millis limit) {
  std::unique_ptr<Child> tool = Child::Start(argv, {}, "");
  if (!tool) {
    return std::nullopt;
  }
  std::optional<int> status = tool->Wait(limit);
  if (!status) {
    tool->Stop(Millis(200));
  }
  return status;
}

}  // namespace gui_program
