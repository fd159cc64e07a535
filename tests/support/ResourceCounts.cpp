#include "tests/support/ResourceCounts.h"

#include "platform/core/HandleTable.h"
#include "platform/core/Heap.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"

namespace lct::test {

ResourceCounts CountResources() {
  ResourceCounts counts;
  // The process heap is made at its first use; count it from the start.
  const plat::HANDLE processHeap = plat::GetProcessHeap();
  counts.files = plat::CountHandles(plat::HandleKind::File);
  counts.finds = plat::CountHandles(plat::HandleKind::Find);
  counts.heaps = plat::CountHandles(plat::HandleKind::Heap);
  counts.processBlocks = plat::HeapBlockCount(processHeap);
  counts.gdiAlive = plat::GetGdiCounts().Alive();
  counts.windows = plat::WindowCount();
  return counts;
}

}  // namespace lct::test
