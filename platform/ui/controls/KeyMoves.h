// Where the movement keys take a selection: one file for the lists, the
// tree's rows and the text view's lines, so they move alike.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

namespace plat::controls {

// Up, Down, PageUp, PageDown, Home and End over `count` places showing
// `page` at once; nothing for other keys. With none selected (-1) every
// key lands on the first place, as on the platform.
inline std::optional<int> MoveByKey(UINT key, int current, int count, int page) {
  if (count <= 0) return std::nullopt;
  const int step = std::max(1, page);
  int target = current;
  switch (key) {
    case VK_UP:
      target = current - 1;
      break;
    case VK_DOWN:
      target = current + 1;
      break;
    case VK_PRIOR:
      target = current - step;
      break;
    case VK_NEXT:
      target = current + step;
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = count - 1;
      break;
    default:
      return std::nullopt;
  }
  if (current < 0) return 0;
  return std::clamp(target, 0, count - 1);
}

}  // namespace plat::controls
