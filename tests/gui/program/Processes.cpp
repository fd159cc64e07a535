#include "tests/gui/program/Processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return {};
}

std::unique_ptr<Child> Child::Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                                    const std::string& logPath, int keepFd) {
  std::vector<std::string> args = argv;
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    env.emplace_back(*entry);
  }
  for (const std::string& extra : extraEnv) {
    const std::string name = extra.substr(0, extra.find('='));
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    env.push_back(extra);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!logPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  if (keepFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, keepFd, kKeptDescriptor);
  }
  std::vector<char*> argPointers = Pointers(args);
  std::vector<char*> envPointers = Pointers(env);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, args.front().c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    return nullptr;
  }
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
  status_ = WIFEXITED(rawStatus) ? WEXITSTATUS(rawStatus) : kSignalBase + WTERMSIG(rawStatus);
}

bool Child::Running() {
  if (status_) {
    return false;
  }
  int raw = 0;
  if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
    Reap(raw);
    return false;
  }
  return true;
}

std::optional<int> Child::Wait(Millis limit) {
  const auto end = Clock::now() + limit;
  while (Running()) {
    if (Clock::now() >= end) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  return status_;
}

void Child::Signal(int signal) {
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
