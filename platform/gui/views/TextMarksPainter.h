// The text view's marks drawn over its laid-out text, and the "next mark"
// arrow at its edge for a finger.
#pragma once

#include <FL/Fl_Text_Display.H>

#include <span>

#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

// A mark in the display's buffer, in bytes.
struct MarkBytes {
  int begin = 0;
  int end = 0;
};

// Paints each visible part of the marks on the highlight colour, with its
// characters again on top, inside `clip` (the display's text area).
void PaintMarks(const Fl_Text_Display& display, std::span<const MarkBytes> marks, const Box& clip);

// Where the arrow goes: the bottom right corner of the text area.
Box NextMarkArrowPlace(const Box& textArea, int scaleFactor);
void PaintNextMarkArrow(const Box& place);

}  // namespace plat::gui
