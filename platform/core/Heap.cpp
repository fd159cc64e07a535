#include "platform/core/Heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/core/FaultInjection.h"
#include "platform/core/HandleTable.h"

namespace plat {

namespace {

constexpr SIZE_T kInvalidSize = static_cast<SIZE_T>(-1);

struct FreeStorage {
  void operator()(BYTE* storage) const { std::free(storage); }
};
using Storage = std::unique_ptr<BYTE, FreeStorage>;

// Blocks from this size on start on a page boundary: a book is read into
// one, and the copy from the page cache into a buffer a few bytes past a
// 32-byte boundary (where malloc puts large blocks) runs several times
// slower.
constexpr SIZE_T kPageAlignedFrom = SIZE_T{64} << 10;
constexpr SIZE_T kPageBytes = 4096;

// Storage of `capacity` bytes, cleared or not, or null when memory ran out.
// Small cleared storage comes from calloc, which knows when its memory is
// already zero; a large block is cleared only when asked, so a block that a
// read then fills is written once.
Storage NewStorage(SIZE_T capacity, bool cleared) {
  if (capacity < kPageAlignedFrom) {
    return Storage(static_cast<BYTE*>(cleared ? std::calloc(capacity, 1) : std::malloc(capacity)));
  }
  const SIZE_T rounded = (capacity + kPageBytes - 1) / kPageBytes * kPageBytes;
  Storage storage(static_cast<BYTE*>(std::aligned_alloc(kPageBytes, rounded)));
  if (storage && cleared) std::memset(storage.get(), 0, capacity);
  return storage;
}

struct Block {
  Storage storage;
  SIZE_T size = 0;
  SIZE_T capacity = 0;
};

class HeapObject final : public HandleObject {
 public:
  explicit HeapObject(SIZE_T maximum) : maximum_(maximum) {}
  HandleKind Kind() const override { return HandleKind::Heap; }

  // The live block at `memory`, or null.
  Block* Find(LPCVOID memory) {
    auto found = blocks_.find(memory);
    return found == blocks_.end() ? nullptr : &found->second;
  }

  bool Fits(SIZE_T oldCapacity, SIZE_T newCapacity) const {
    if (newCapacity > kMaxHeapBlock) return false;
    return maximum_ == 0 || used_ - oldCapacity + newCapacity <= maximum_;
  }

  // A new block, its bytes cleared or not.
  BYTE* Allocate(SIZE_T size, bool cleared) {
    if (!Fits(0, size)) return nullptr;
    // At least one byte, so a block of 0 bytes still has its own address.
    SIZE_T capacity = std::max<SIZE_T>(size, 1);
    Storage storage = NewStorage(capacity, cleared);
    if (!storage) return nullptr;
    return Adopt(std::move(storage), size, capacity);
  }

  BYTE* Adopt(Storage storage, SIZE_T size, SIZE_T capacity) {
    BYTE* data = storage.get();
    blocks_.emplace(data, Block{std::move(storage), size, capacity});
    used_ += capacity;
    return data;
  }

  void Release(LPCVOID memory) {
    auto found = blocks_.find(memory);
    used_ -= found->second.capacity;
    blocks_.erase(found);
  }

  std::size_t Count() const { return blocks_.size(); }

 private:
  std::unordered_map<LPCVOID, Block> blocks_;
  SIZE_T maximum_ = 0;
  SIZE_T used_ = 0;
};

HANDLE& ProcessHeapHandle() {
  static HANDLE heap = nullptr;
  return heap;
}

HeapObject* LookUpHeap(HANDLE heap) {
  auto* object = LookUpHandleAs<HeapObject>(heap, HandleKind::Heap);
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace

HANDLE HeapCreate(DWORD /*options*/, SIZE_T /*initialSize*/, SIZE_T maximumSize) {
  if (ShouldFail(FaultPoint::HeapCreate)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return AddHandle(std::make_unique<HeapObject>(maximumSize));
}

BOOL HeapDestroy(HANDLE heap) {
  if (heap == ProcessHeapHandle() || !RemoveHandle(heap, HandleKind::Heap)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) {
  HeapObject* object = LookUpHeap(heap);
  if (!object) return nullptr;
  const bool cleared = (flags & HEAP_ZERO_MEMORY) != 0;
  BYTE* data = ShouldFail(FaultPoint::HeapAlloc) ? nullptr : object->Allocate(bytes, cleared);
  if (!data) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return data;
}

LPVOID HeapReAlloc(HANDLE heap, DWORD flags, LPVOID memory, SIZE_T bytes) {
  HeapObject* object = LookUpHeap(heap);
  if (!object) return nullptr;
  Block* block = object->Find(memory);
  if (!block) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* data = static_cast<BYTE*>(memory);
  SIZE_T oldSize = block->size;
  if (bytes <= block->capacity) {
    // Shrinking, or growing back within what the block already holds.
    if (bytes > oldSize && (flags & HEAP_ZERO_MEMORY)) std::memset(data + oldSize, 0, bytes - oldSize);
    block->size = bytes;
    return data;
  }
  if (flags & HEAP_REALLOC_IN_PLACE_ONLY) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (!object->Fits(block->capacity, bytes) || ShouldFail(FaultPoint::HeapAlloc)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Storage storage = NewStorage(bytes, false);
  if (!storage) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::memcpy(storage.get(), data, oldSize);
  if (flags & HEAP_ZERO_MEMORY) std::memset(storage.get() + oldSize, 0, bytes - oldSize);
  object->Release(memory);
  return object->Adopt(std::move(storage), bytes, bytes);
}

BOOL HeapFree(HANDLE heap, DWORD /*flags*/, LPVOID memory) {
  HeapObject* object = LookUpHeap(heap);
  if (!object) return FALSE;
  if (!memory) return TRUE;
  if (!object->Find(memory)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  object->Release(memory);
  return TRUE;
}

SIZE_T HeapSize(HANDLE heap, DWORD /*flags*/, LPCVOID memory) {
  HeapObject* object = LookUpHeap(heap);
  if (!object) return kInvalidSize;
  Block* block = object->Find(memory);
  if (!block) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return kInvalidSize;
  }
  return block->size;
}

HANDLE GetProcessHeap() {
  HANDLE& heap = ProcessHeapHandle();
  if (!heap) heap = AddHandle(std::make_unique<HeapObject>(0));
  return heap;
}

std::size_t HeapBlockCount(HANDLE heap) {
  auto* object = LookUpHandleAs<HeapObject>(heap, HandleKind::Heap);
  return object ? object->Count() : 0;
}

}  // namespace plat
