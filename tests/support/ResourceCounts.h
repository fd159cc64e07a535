// What a leak would change: open files and enumerations, heaps and the
// blocks of the process heap, live graphics objects and windows.
#pragma once

#include <cstddef>
#include <ostream>

namespace lct::test {

struct ResourceCounts {
  std::size_t files = 0;
  std::size_t finds = 0;
  std::size_t heaps = 0;
  std::size_t processBlocks = 0;
  int gdiAlive = 0;
  std::size_t windows = 0;
  friend bool operator==(const ResourceCounts&, const ResourceCounts&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ResourceCounts& c) {
    return out << "files " << c.files << ", finds " << c.finds << ", heaps " << c.heaps << ", process blocks "
               << c.processBlocks << ", graphics objects " << c.gdiAlive << ", windows " << c.windows;
  }
};

ResourceCounts CountResources();

}  // namespace lct::test
