// Drives the desktop program from outside, as a person would: taps through
// the X server (xdotool), the program's state dump to see what it shows,
// and screenshots (ImageMagick's import) for a person to look at.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/gui/program/ScreenState.h"
#include "tests/support/ChildProcess.h"

namespace gui_program {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using lct::test::Child;
using lct::test::Millis;

// How long one step (a tap and its answer) may take before the test gives up.
inline constexpr Millis kStepLimit{10000};

struct Tools {
  std::string xvfb;
  std::string xdotool;
  std::string import;
  // What is missing, or empty when all are there.
  std::string Missing() const;
  static Tools Find();
};

// An X server of its own (Xvfb), on a display number it picks itself.
class XDisplay {
 public:
  static std::unique_ptr<XDisplay> Start(const Tools& tools, int width, int height,
                                         const fs::path& log, std::string& error);
  ~XDisplay();
  const std::string& Name() const { return name_; }

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
};

struct ScreenConfig {
  std::string name;  // prefix of the screenshots
  int width = 240;
  int height = 320;
  double scale = 2;  // 0: none asked for
};

// Where one run keeps its files.
struct RunPaths {
  fs::path deviceRoot;   // LECTARIA_DEVICE_ROOT
  fs::path startFolder;  // the FOLDER argument
  fs::path configDir;    // LECTARIA_CONFIG_DIR
  fs::path work;         // dump and log
  fs::path shots;        // screenshots
};

class Program {
 public:
  Program(const Tools& tools, const XDisplay& display, const RunPaths& paths,
          const ScreenConfig& screen, const std::vector<lct::test::EnvChange>& environment = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return child_ != nullptr; }
  // The dump as it is now (empty before the first one).
  ScreenState State() const;
  // Reads the dump until `ready` holds; a failure naming `what` when it
  // does not within the limit.
  std::optional<ScreenState> WaitFor(const std::string& what,
                                     const std::function<bool(const ScreenState&)>& ready,
                                     Millis limit = kStepLimit);
  // A tap at the middle of a place of the screen window.
  bool Tap(const Place& place);
  bool TapRecord(const Record* record, const std::string& key = "place");
  // The same tap without waiting for xdotool to finish (its click ends
  // about 0.1 s after the press); wait for the child it gives.
  std::unique_ptr<Child> StartTap(const Record* record);
  // Presses keys on the screen window, as xdotool names them ("ctrl+Next").
  bool Key(const std::string& keys);
  // Resizes the desktop window, as the person would by its frame.
  bool Resize(int w, int h);
  // The desktop window's X id, 0 before it shows.
  long long WindowId() const { return windowId_; }
  const std::string& DisplayName() const { return display_; }
  // Writes <shots>/<screen name>-<name>.png and says so on the output.
  bool Shot(const std::string& name);
  // Asks for a dump at once, as the program is busy (SIGUSR1).
  void RequestDump();
  // Asks the program to stop itself at the next change on its screen while
  // it is busy, dump written (SIGUSR2); Process().WaitStopped sees it, and
  // SIGCONT lets it go on.
  void RequestHold();
  std::optional<int> WaitExit(Millis limit = kStepLimit);
  Child& Process() { return *child_; }
  const ScreenConfig& Screen() const { return screen_; }
  std::string Log() const;

 private:
  const Tools& tools_;
  RunPaths paths_;
  ScreenConfig screen_;
  fs::path dump_;
  fs::path log_;
  std::string display_;
  std::unique_ptr<Child> child_;
  long long windowId_ = 0;

  bool Xdotool(const std::vector<std::string>& args);
  // A tool on the program's display, which it finds through the environment.
  lct::test::ChildSetup OnDisplay() const;
};

// The path of the desktop program and the screenshot folder, as the build
// gives them.
fs::path ProgramPath();
fs::path ScreenshotFolder();

}  // namespace gui_program
