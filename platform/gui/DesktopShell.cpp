/*
 * Starts the opener as a child process and keeps its pid until it ends: OpenerCommand decides
 * whether a request qualifies, OpenWithDesktop spawns and records, and ReapOpeners polls the
 * recorded pids without blocking.
 */
#include "platform/gui/DesktopShell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/gui/LabelText.h"

extern char** environ;

namespace plat::gui {

namespace {

constexpr const char* kOpener = "xdg-open";

std::vector<pid_t>& Running() {
  static std::vector<pid_t> running;
  return running;
}

}  // namespace

std::vector<std::string> OpenerCommand(const ShellRequest& request) {
  if (request.file.empty()) {
    return {};
  }
  // The verb "open" (or none) is all the handheld's program asks for.
  if (!request.verb.empty() && request.verb != u"open") {
    return {};
  }
  return {kOpener, ToUtf8(request.file)};
}

bool OpenWithDesktop(const ShellRequest& request) {
  std::vector<std::string> command = OpenerCommand(request);
  if (command.empty()) {
    return false;
  }
  // These pointers lead into the strings of command, which must stay unchanged until the spawn has
  // returned.
  std::vector<char*> argv;
  for (std::string& argument : command) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return false;
  }
  Running().push_back(child);
  return true;
}

void ReapOpeners() {
  auto& running = Running();
  running.erase(std::remove_if(running.begin(), running.end(),
                               [](pid_t child) {
                                 int status = 0;
                                 // 0 means still running, so the pid stays; an ended child's pid,
                                 // or -1 on failure, drops the entry.
                                 return waitpid(child, &status, WNOHANG) != 0;
                               }),
                running.end());
}

}  // namespace plat::gui
