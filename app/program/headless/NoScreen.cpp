// The desktop program built without its GUI back end (no FLTK found): it
// can only say so.
#include "app/program/ProgramScreen.h"

namespace lct {

ScreenStart StartScreen(const ScreenRequest& /*request*/) {
  ScreenStart start;
  start.problem = ScreenProblem::NoDisplay;
  start.message =
      "this program needs the GUI back end, which this build lacks (FLTK, libfltk1.3-dev, was not "
      "found)";
  return start;
}

}  // namespace lct
