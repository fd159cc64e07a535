/*
 * Drives the desktop program from outside on a virtual X server. XDisplay::Start launches Xvfb and
 * learns its display number, and Program starts the program there with its paths passed by
 * environment and arguments. After that the tests read the state dump file, send input through
 * xdotool and send signals. WaitFor polls the dump and takes the window id from it; tapping,
 * typing and screenshots need that id, so a WaitFor has to succeed first.
 */
#include "tests/gui/program/ProgramDriver.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <thread>

#include "tests/support/HostFiles.h"

namespace gui_program {

namespace {

constexpr Millis kServerStartLimit{10000};
constexpr Millis kReadStep{20};
constexpr Millis kToolLimit{10000};
constexpr int kColourDepth = 24;

}  // namespace

std::string Tools::Missing() const {
  std::string missing;
  for (const auto& [name, path] :
       {std::pair{"Xvfb", xvfb}, {"xdotool", xdotool}, {"import (ImageMagick)", import}}) {
    if (path.empty()) {
      // Puts a comma before all names but the first: without the last two tools the result is
      // "xdotool, import (ImageMagick)".
      missing += missing.empty() ? name : std::string(", ") + name;
    }
  }
  return missing;
}

Tools Tools::Find() {
  const auto find = [](std::string_view name) {
    // A tool that is not found becomes an empty path, which is what Missing looks for.
    return lct::test::FindOnPath(name).value_or("").string();
  };
  return {find("Xvfb"), find("xdotool"), find("import")};
}

std::unique_ptr<XDisplay> XDisplay::Start(const Tools& tools, int width, int height,
                                          const fs::path& log, std::string& error) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    error = "no pipe";
    return nullptr;
  }
  // Created before the server starts, so that the early returns below destroy it and its
  // destructor stops a server already running.
  auto display = std::unique_ptr<XDisplay>(new XDisplay());
  // Width, height and colour depth in Xvfb's form, for example 480x800x24.
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(kColourDepth);
  // -displayfd: the server takes a free display number and writes it to
  // descriptor 3 once it accepts connections. -noreset: it stays up when its
  // last client leaves (a reset would refuse the next one meanwhile).
  lct::test::ChildSetup setup;
  setup.out = setup.err = log;
  setup.append = true;
  // The server gets the write end, and this process closes its own copy right after the start. If
  // the server dies, the read end then reports end of file and the loop stops at once; with a copy
  // still open it would wait out the ten seconds.
  setup.keepFd = pipeEnds[1];
  display->server_ = Child::Start(
      {tools.xvfb, "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
      setup);
  ::close(pipeEnds[1]);
  if (!display->server_) {
    ::close(pipeEnds[0]);
    error = "Xvfb did not start";
    return nullptr;
  }
  std::string number;
  const auto end = Clock::now() + kServerStartLimit;
  while (Clock::now() < end) {
    pollfd wait{pipeEnds[0], POLLIN, 0};
    // Waits in steps of 20 ms, so the deadline is looked at again even when nothing arrives.
    if (::poll(&wait, 1, static_cast<int>(kReadStep.count())) > 0) {
      char buffer[32];
      const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
      if (got <= 0) {
        break;
      }
      number.append(buffer, static_cast<std::size_t>(got));
      // The number may arrive in pieces; the line end shows that it is complete.
      if (number.find('\n') != std::string::npos) {
        break;
      }
    }
  }
  ::close(pipeEnds[0]);
  // Strips the line end, so "5" and a newline become the display name ":5".
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) {
    number.pop_back();
  }
  if (number.empty()) {
    error = "Xvfb gave no display number in time (log: " + log.string() + ")";
    return nullptr;
  }
  display->name_ = ":" + number;
  return display;
}

XDisplay::~XDisplay() {
  if (server_) {
    server_->Stop();
  }
}

Program::Program(const Tools& tools, const XDisplay& display, const RunPaths& paths,
                 const ScreenConfig& screen, const std::vector<lct::test::EnvChange>& environment)
    : tools_(tools), paths_(paths), screen_(screen), display_(display.Name()) {
  fs::create_directories(paths_.work);
  fs::create_directories(paths_.shots);
  dump_ = paths_.work / (screen_.name + "-state.txt");
  log_ = paths_.work / (screen_.name + "-program.log");
  std::error_code ignored;
  // A dump left by an earlier run with the same screen name would let WaitFor accept an old state
  // and an old window id before the new program has written its own.
  fs::remove(dump_, ignored);
  lct::test::ChildSetup setup;
  setup.env = {{"DISPLAY", display_},
               {"LECTARIA_DEVICE_ROOT", paths_.deviceRoot.string()},
               {"LECTARIA_CONFIG_DIR", paths_.configDir.string()},
               {"LECTARIA_STATE_DUMP", dump_.string()},
               {"LECTARIA_CODEPAGE", "1251"}};
  setup.env.insert(setup.env.end(), environment.begin(), environment.end());
  setup.out = setup.err = log_;
  // Unlike the dump, the log is not removed, so output from several runs with one screen name
  // collects in it.
  setup.append = true;
  const std::string size = std::to_string(screen_.width) + "x" + std::to_string(screen_.height);
  std::vector<std::string> argv = {ProgramPath().string(), "--screen", size};
  if (screen_.scale > 0) {  // 0: the program picks its own
    argv.insert(argv.end(), {"--scale", std::to_string(screen_.scale)});
  }
  argv.push_back(paths_.startFolder.string());
  // The result can be null when the start fails. The methods that use child_ test for that, and
  // WaitFor reports it as a program that ended.
  child_ = Child::Start(argv, setup);
}

Program::~Program() {
  if (child_) {
    child_->Stop();
  }
}

std::string Program::Log() const {
  return lct::test::ReadHostFile(log_);
}

// Reads the file anew at each call, so two calls may give different states.
ScreenState Program::State() const {
  return ScreenState::Parse(lct::test::ReadHostFile(dump_));
}

std::optional<ScreenState> Program::WaitFor(const std::string& what,
                                            const std::function<bool(const ScreenState&)>& ready,
                                            Millis limit) {
  const auto end = Clock::now() + limit;
  ScreenState state;
  // The dump is judged first, then the process, then the clock. A state that satisfies `ready`
  // therefore counts even if the program has just ended or the limit has just passed.
  while (true) {
    state = State();
    if (!state.Empty() && ready(state)) {
      if (const Record* screen = state.First("screen")) {
        // Taken anew at each successful wait. Without an xid it becomes 0, which the input methods
        // treat as no window; without a screen record the earlier id stays.
        windowId_ = screen->Int("xid", 0);
      }
      return state;
    }
    if (!child_ || !child_->Running()) {
      // ADD_FAILURE marks the test as failed but does not leave it, so the caller has to check the
      // returned optional before using it.
      ADD_FAILURE() << "the program ended while waiting for " << what << "\n" << Log();
      return std::nullopt;
    }
    if (Clock::now() >= end) {
      ADD_FAILURE() << "timed out waiting for " << what << "; the last state dump:\n"
                    << lct::test::ReadHostFile(dump_).substr(0, 4000);
      return std::nullopt;
    }
    std::this_thread::sleep_for(kReadStep);
  }
}

lct::test::ChildSetup Program::OnDisplay() const {
  lct::test::ChildSetup setup;
  // Points the tools at the test's own server, whatever display the environment of the test
  // process names.
  setup.env = {{"DISPLAY", display_}};
  return setup;
}

bool Program::Xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {tools_.xdotool};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::optional<int> status = lct::test::RunTool(argv, kToolLimit, OnDisplay());
  // True when the tool ended within the limit with status 0; a tool that did not start or was too
  // slow counts as failed.
  return status && *status == 0;
}

bool Program::Tap(const Place& place) {
  if (windowId_ == 0) {
    ADD_FAILURE() << "no screen window to tap";
    return false;
  }
  // With --window the coordinates count from the window's corner, so the place's centre needs no
  // offset. Moving and clicking go in one command, which keeps them in order.
  return Xdotool({"mousemove", "--window", std::to_string(windowId_),
                  std::to_string(place.CentreX()), std::to_string(place.CentreY()), "click", "1"});
}

// Sends the keys to whichever window has the focus, and not at all if focusing fails.
// --clearmodifiers lifts modifier keys that are held down, which would otherwise change the
// meaning of the keys.
bool Program::Key(const std::string& keys) {
  if (windowId_ == 0) {
    ADD_FAILURE() << "no screen window for the keys";
    return false;
  }
  // Focused first: xdotool's --window sends events the toolkit would ignore.
  return Xdotool({"windowfocus", "--sync", std::to_string(windowId_)}) &&
         Xdotool({"key", "--clearmodifiers", keys});
}

bool Program::TapRecord(const Record* record, const std::string& key) {
  // Accepts null, so a lookup's result can be passed on directly: a missing record becomes a test
  // failure and not a crash.
  if (record == nullptr) {
    ADD_FAILURE() << "nothing to tap";
    return false;
  }
  const std::optional<Place> place = record->PlaceOf(key);
  if (!place) {
    ADD_FAILURE() << "a " << record->kind << " without a place to tap (" << key << ")";
    return false;
  }
  return Tap(*place);
}

// The same tap without waiting for xdotool to finish, so a test can watch the program meanwhile.
// The caller owns the returned process and must keep it as long as the tap needs.
std::unique_ptr<Child> Program::StartTap(const Record* record) {
  const std::optional<Place> place = record != nullptr ? record->PlaceOf() : std::nullopt;
  if (!place || windowId_ == 0) {
    ADD_FAILURE() << "nothing to tap";
    return nullptr;
  }
  return Child::Start(
      {tools_.xdotool, "mousemove", "--window", std::to_string(windowId_),
       std::to_string(place->CentreX()), std::to_string(place->CentreY()), "click", "1"},
      OnDisplay());
}

bool Program::Shot(const std::string& name) {
  // Gives false without marking the test as failed, unlike Tap and Key.
  if (windowId_ == 0) {
    return false;
  }
  // Screen "small" and name "menu" give small-menu.png.
  const fs::path file = paths_.shots / (screen_.name + "-" + name + ".png");
  const std::optional<int> status =
      lct::test::RunTool({tools_.import, "-window", std::to_string(windowId_), file.string()},
                         kToolLimit, OnDisplay());
  const bool written = status && *status == 0 && fs::exists(file);
  std::cout << "[ SCREEN   ] " << file.string() << (written ? "" : " (not written)") << std::endl;
  return written;
}

// Just sends the signal and returns, so the effect has to be awaited. By default SIGUSR1 ends a
// process that has no handler for it, and so does SIGUSR2 below.
void Program::RequestDump() {
  if (child_) {
    child_->Signal(SIGUSR1);
  }
}

void Program::RequestHold() {
  if (child_) {
    child_->Signal(SIGUSR2);
  }
}

std::optional<int> Program::WaitExit(Millis limit) {
  // An empty result means either that the program was not started or that it is still running
  // after `limit`.
  return child_ ? child_->Wait(limit) : std::nullopt;
}

fs::path ProgramPath() {
  // A macro fixes this path at compile time, as another does for the screenshot folder.
  return LECTARIA_PROGRAM_PATH;
}
fs::path ScreenshotFolder() {
  return LECTARIA_SCREENSHOT_FOLDER;
}

}  // namespace gui_program
