// Heaps: private heaps that free everything at once, and the process heap.
//
// Every block is tracked by its heap, so HeapDestroy frees whatever is still
// in it and a pointer that is not a live block of that heap is refused
// instead of corrupting anything.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "platform/core/Types.h"

namespace plat {

inline constexpr DWORD HEAP_NO_SERIALIZE = 0x00000001u;
inline constexpr DWORD HEAP_GENERATE_EXCEPTIONS = 0x00000004u;
inline constexpr DWORD HEAP_ZERO_MEMORY = 0x00000008u;
inline constexpr DWORD HEAP_REALLOC_IN_PLACE_ONLY = 0x00000010u;

// The largest block the layer hands out; larger requests fail as if memory
// ran out, which also catches sizes computed from a failed GetFileSize.
inline constexpr SIZE_T kMaxHeapBlock = SIZE_T{1} << 30;

// maximumSize 0: the heap grows as needed; else its blocks together never
// exceed it. The sizes are otherwise advisory.
HANDLE HeapCreate(DWORD options, SIZE_T initialSize, SIZE_T maximumSize);
// Frees every block still in the heap. The process heap cannot be destroyed.
BOOL HeapDestroy(HANDLE heap);
// Null on failure (ERROR_NOT_ENOUGH_MEMORY, ERROR_INVALID_HANDLE). A block of
// 0 bytes is a valid, distinct block.
LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
// Keeps the contents up to the smaller size; with HEAP_ZERO_MEMORY the grown
// part is zero. On failure the old block stays valid and unchanged.
LPVOID HeapReAlloc(HANDLE heap, DWORD flags, LPVOID memory, SIZE_T bytes);
// TRUE for a null block, as the classic call does.
BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID memory);
// (SIZE_T)-1 for a pointer that is not a live block of the heap.
SIZE_T HeapSize(HANDLE heap, DWORD flags, LPCVOID memory);
HANDLE GetProcessHeap();

// Live blocks of a heap (0 for a bad handle), for tests that look for leaks.
std::size_t HeapBlockCount(HANDLE heap);

// Owns a private heap: destroyed, with all its blocks, at scope end.
class UniqueHeap {
 public:
  UniqueHeap() = default;
  explicit UniqueHeap(HANDLE heap) : heap_(heap) {}
  UniqueHeap(UniqueHeap&& other) noexcept : heap_(std::exchange(other.heap_, nullptr)) {}
  UniqueHeap& operator=(UniqueHeap&& other) noexcept {
    if (this != &other) reset(std::exchange(other.heap_, nullptr));
    return *this;
  }
  ~UniqueHeap() { reset(); }
  HANDLE get() const { return heap_; }
  explicit operator bool() const { return heap_ != nullptr; }
  void reset(HANDLE heap = nullptr) {
    if (heap_) HeapDestroy(heap_);
    heap_ = heap;
  }

 private:
  HANDLE heap_ = nullptr;
};

// A zero-filled block of the process heap (or a given heap), freed at scope
// end. Check it with operator bool: an allocation can fail.
class HeapBuffer {
 public:
  HeapBuffer() = default;
  explicit HeapBuffer(SIZE_T size, HANDLE heap = GetProcessHeap())
      : HeapBuffer(size, heap, HEAP_ZERO_MEMORY) {}
  // A block whose bytes are left as they are, for one that is written whole
  // at once (a read into it): clearing it first would write it twice.
  static HeapBuffer Uncleared(SIZE_T size, HANDLE heap = GetProcessHeap()) {
    return HeapBuffer(size, heap, 0);
  }
  HeapBuffer(HeapBuffer&& other) noexcept
      : heap_(std::exchange(other.heap_, nullptr)), data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)) {}
  HeapBuffer& operator=(HeapBuffer&& other) noexcept {
    if (this != &other) {
      release();
      heap_ = std::exchange(other.heap_, nullptr);
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~HeapBuffer() { release(); }

  explicit operator bool() const { return data_ != nullptr; }
  BYTE* data() const { return data_; }
  SIZE_T size() const { return size_; }
  std::span<BYTE> bytes() const { return {data_, size_}; }

 private:
  HeapBuffer(SIZE_T size, HANDLE heap, DWORD flags)
      : heap_(heap),
        data_(static_cast<BYTE*>(HeapAlloc(heap, flags, size))),
        size_(data_ ? size : 0) {}
  void release() {
    if (data_) HeapFree(heap_, 0, data_);
    data_ = nullptr;
    size_ = 0;
  }
  HANDLE heap_ = nullptr;
  BYTE* data_ = nullptr;
  SIZE_T size_ = 0;
};

}  // namespace plat
