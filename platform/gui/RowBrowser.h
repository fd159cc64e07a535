// A hold browser that tells how tall its lines are and where they are
// drawn: for sizing a popup list to its lines and for the state dump.
#pragma once

#include <FL/Fl_Hold_Browser.H>

#include <vector>

#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

struct DisplayedLine {
  int index = 0;  // 0-based
  Box place;      // in the pixels of the browser's window, cut to the list area
};

class RowBrowser : public Fl_Hold_Browser {
 public:
  using Fl_Hold_Browser::Fl_Hold_Browser;
  using Fl_Hold_Browser::full_height;

  // The lines that can be seen now, top first.
  std::vector<DisplayedLine> DisplayedLines() const;
};

}  // namespace plat::gui
