// The desktop program's screen: the one place that decides whether the
// program can show itself, and that installs the GUI back end for the run.
#pragma once

#include <memory>
#include <string>

namespace lct {

// What the command line asked of the screen; empty or 0 means the default.
struct ScreenRequest {
  std::string size;   // "WIDTHxHEIGHT" in the handheld's pixels
  std::string scale;  // desktop pixels per handheld pixel
};

// The screen while the program runs; the back end goes with it.
class ProgramScreen {
 public:
  ProgramScreen() = default;
  virtual ~ProgramScreen() = default;
  ProgramScreen(const ProgramScreen&) = delete;
  ProgramScreen& operator=(const ProgramScreen&) = delete;
};

enum class ScreenProblem {
  None,
  BadRequest,  // the size or scale does not parse or is out of range
  NoDisplay,   // no desktop to show the screen on, or no GUI back end built in
};

struct ScreenStart {
  std::unique_ptr<ProgramScreen> screen;  // set when problem is None
  ScreenProblem problem = ScreenProblem::None;
  std::string message;  // says what is wrong, for the user
};

// Opens the screen and installs the GUI back end before any window exists.
ScreenStart StartScreen(const ScreenRequest& request);

}  // namespace lct
