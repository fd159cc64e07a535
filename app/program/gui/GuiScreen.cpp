// The desktop program's screen through the GUI back end (FLTK).
#include <cstdlib>
#include <string>

#include "app/program/ProgramScreen.h"
#include "platform/gui/GuiBackend.h"
#include "platform/ui/Backend.h"

namespace lct {

namespace {

// Names the file the state dump goes to; unset, there is none.
constexpr const char* kStateDumpVariable = "LECTARIA_STATE_DUMP";

class GuiScreen : public ProgramScreen {
 public:
  explicit GuiScreen(const plat::gui::ScreenOptions& options) : backend_(options) {
    plat::SetBackend(&backend_);
    const char* dump = std::getenv(kStateDumpVariable);
    if (dump != nullptr && *dump != '\0') backend_.EnableStateDump(dump);
  }
  ~GuiScreen() override { plat::SetBackend(nullptr); }

 private:
  plat::gui::GuiBackend backend_;
};

}  // namespace

ScreenStart StartScreen(const ScreenRequest& request) {
  namespace gui = plat::gui;
  ScreenStart start;
  gui::ScreenOptions options;
  if (!request.size.empty() && !gui::ParseScreenSize(request.size, options.width, options.height)) {
    start.problem = ScreenProblem::BadRequest;
    start.message = "--screen wants WIDTHxHEIGHT, each from " +
                    std::to_string(gui::kMinScreenSide) + " to " +
                    std::to_string(gui::kMaxScreenSide) + " (e.g. 240x320)";
    return start;
  }
  // Asked for, 0 included, a scale must be one the screen can be drawn at.
  double scale = 0;
  const bool scaleGiven = !request.scale.empty();
  if (scaleGiven && !gui::ParseScale(request.scale, scale)) {
    start.problem = ScreenProblem::BadRequest;
    start.message = gui::kScaleProblem;
    return start;
  }
  if (std::string problem = gui::DisplayProblem(); !problem.empty()) {
    start.problem = ScreenProblem::NoDisplay;
    start.message = "this program needs a display: " + problem;
    return start;
  }
  options.scale =
      scaleGiven ? scale : gui::FittingScale(options.width, options.height, gui::DesktopWorkArea());
  start.screen = std::make_unique<GuiScreen>(options);
  return start;
}

}  // namespace lct
