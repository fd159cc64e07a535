/*
 * Finds the visible browser lines by walking from the first item, adding up heights from the
 * scroll position, and cuts each to the list area.
 */
#include "platform/gui/RowBrowser.h"

#include <algorithm>

namespace plat::gui {

std::vector<DisplayedLine> RowBrowser::DisplayedLines() const {
  std::vector<DisplayedLine> shown;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bbox(left, top, width, height);
  const int bottom = top + height;
  int y = top - position();
  int index = 0;
  for (void* item = item_first(); item != nullptr && y < bottom; item = item_next(item), ++index) {
    const int lineHeight = item_height(item);
    const int lineTop = std::max(y, top);
    const int lineBottom = std::min(y + lineHeight, bottom);
    if (lineBottom > lineTop) {
      shown.push_back({index, {left, lineTop, width, lineBottom - lineTop}});
    }
    y += lineHeight;
  }
  return shown;
}

}  // namespace plat::gui
