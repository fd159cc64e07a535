/*
 * Paints highlighted stretches over text a display has already laid out, and a small arrow button.
 * PaintMarks asks the display where each character lies, cuts a mark into runs on one line, and
 * hands each run to PaintPart, which covers the old glyphs and draws them again. No state is kept
 * between calls, so everything is painted afresh each time.
 */
#include "platform/gui/views/TextMarksPainter.h"

#include <FL/fl_draw.H>

#include <cstdlib>

#include "platform/gui/Palette.h"

namespace plat::gui {

namespace {

constexpr Fl_Color kMarkColor = Rgb(0xFF, 0xE0, 0x4A);
constexpr Fl_Color kArrowColor = kLitColor;
constexpr int kArrowSize = 14;  // logical pixels
constexpr int kArrowInset = 3;

// One run of a mark that lies on one shown line: from `begin` to `end`.
void PaintPart(const Fl_Text_Display& display, int begin, int end, int x, int y) {
  Fl_Text_Buffer* buffer = display.buffer();
  // text_range returns a copy from malloc, which the caller must free.
  char* text = buffer->text_range(begin, end);
  if (text == nullptr) return;
  const int length = end - begin;
  fl_font(display.textfont(), display.textsize());
  const int width = static_cast<int>(fl_width(text, length) + 0.5);
  const int height = fl_height();
  fl_color(kMarkColor);
  fl_rectf(x, y, width, height);
  fl_color(display.textcolor());
  fl_draw(text, length, x, y + height - fl_descent());
  std::free(text);
}

}  // namespace

void PaintMarks(const Fl_Text_Display& display, std::span<const MarkBytes> marks, const Box& clip) {
  Fl_Text_Buffer* buffer = display.buffer();
  if (buffer == nullptr || marks.empty()) return;
  fl_push_clip(clip.x, clip.y, clip.w, clip.h);
  for (const MarkBytes& mark : marks) {
    int at = mark.begin;
    while (at < mark.end) {
      int x = 0;
      int y = 0;
      // Steps by whole UTF-8 characters, so a mark that starts above the view is picked up at its
      // first shown character.
      if (display.position_to_xy(at, &x, &y) == 0) {  // not shown
        at = buffer->next_char(at);
        continue;
      }
      // The part ends where the mark ends or the line wraps.
      int end = buffer->next_char(at);
      // A changed y means a new line: a mark over bytes 10 to 30 that wraps at 22 is painted as 10
      // to 22, then 22 to 30.
      for (int nextX = 0, nextY = 0; end < mark.end; end = buffer->next_char(end)) {
        if (display.position_to_xy(end, &nextX, &nextY) == 0 || nextY != y) break;
      }
      PaintPart(display, at, end, x, y);
      at = end;
    }
  }
  fl_pop_clip();
}

Box NextMarkArrowPlace(const Box& textArea, int scaleFactor) {
  // At factor 2 the square is 28 wide and 6 in from both edges, so a right edge of 200 puts its x
  // at 166.
  const int size = kArrowSize * scaleFactor;
  const int inset = kArrowInset * scaleFactor;
  return {textArea.Right() - size - inset, textArea.Bottom() - size - inset, size, size};
}

// A down-pointing triangle on a square of the mark colour.
void PaintNextMarkArrow(const Box& place) {
  fl_color(kMarkColor);
  fl_rectf(place.x, place.y, place.w, place.h);
  fl_color(kArrowColor);
  fl_rect(place.x, place.y, place.w, place.h);
  const int margin = place.w / 4;
  fl_polygon(place.x + margin, place.y + margin, place.Right() - margin, place.y + margin,
             place.x + place.w / 2, place.Bottom() - margin);
}

}  // namespace plat::gui
