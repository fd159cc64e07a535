/*
 * Checks the heap functions with real allocations: sizes, zero filling, alignment, resizing,
 * ownership, limits and injected failures. A block belongs to the heap that gave it out, so calls
 * name both, and the tests read HeapSize, HeapBlockCount and CountHandles to see what a call left
 * behind. The process heap and the handle counts are shared between tests, so those are compared
 * with a value taken beforehand.
 */
#include "platform/core/Heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/core/FaultInjection.h"
#include "platform/core/HandleTable.h"

namespace plat {
namespace {

// Faults are not tied to a heap and would carry over into the next test. Clearing them on both
// sides also covers a test that stops early at a failed ASSERT.
class HeapTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFaults(); }
  void TearDown() override { ResetFaults(); }
};

// An empty range gives true, so for a block of size 0 this check says nothing; there the size and
// the non-null pointer are what count.
bool AllBytesAre(const void* memory, SIZE_T size, BYTE value) {
  const auto* bytes = static_cast<const BYTE*>(memory);
  return std::all_of(bytes, bytes + size, [value](BYTE b) { return b == value; });
}

TEST_F(HeapTest, ZeroFillAndSize) {
  UniqueHeap heap(HeapCreate(0, 0, 0));
  ASSERT_TRUE(heap);
  for (SIZE_T size : {SIZE_T{0}, SIZE_T{1}, SIZE_T{10240}, SIZE_T{1} << 20}) {
    void* block = HeapAlloc(heap.get(), HEAP_ZERO_MEMORY, size);
    ASSERT_NE(block, nullptr) << size;
    EXPECT_EQ(HeapSize(heap.get(), 0, block), size);
    EXPECT_TRUE(AllBytesAre(block, size, 0)) << size;
  }
  // Zero-byte blocks are distinct.
  void* a = HeapAlloc(heap.get(), 0, 0);
  void* b = HeapAlloc(heap.get(), 0, 0);
  EXPECT_NE(a, b);
  // Four blocks from the loop plus a and b. None is freed by hand: the heap takes them along when
  // it is destroyed.
  EXPECT_EQ(HeapBlockCount(heap.get()), 6u);
}

// Memory written and freed, in a heap destroyed since, comes back cleared
// when a new block asks for zeroes, small and large alike.
TEST_F(HeapTest, ZeroFillAlsoClearsReusedMemory) {
  for (SIZE_T size : {SIZE_T{64}, SIZE_T{300000}}) {
    for (int round = 0; round < 3; ++round) {
      UniqueHeap heap(HeapCreate(0, 0, 0));
      ASSERT_TRUE(heap);
      void* block = HeapAlloc(heap.get(), HEAP_ZERO_MEMORY, size);
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(AllBytesAre(block, size, 0)) << size << " round " << round;
      // The two fill patterns mark the memory, so if a later request for zeroes gets the same
      // bytes back uncleared, the check fails.
      std::memset(block, 0xAB, size);
      void* dirty = HeapAlloc(heap.get(), 0, size);
      ASSERT_NE(dirty, nullptr);
      std::memset(dirty, 0xCD, size);
      EXPECT_TRUE(HeapFree(heap.get(), 0, dirty));
      void* again = HeapAlloc(heap.get(), HEAP_ZERO_MEMORY, size);
      ASSERT_NE(again, nullptr);
      EXPECT_TRUE(AllBytesAre(again, size, 0)) << size << " round " << round;
    }
  }
}

// A block of the size of a book starts on a page, so that a read into it
// copies at full speed; its size is still the one asked for.
TEST_F(HeapTest, LargeBlocksStartOnAPage) {
  constexpr std::uintptr_t kPage = 4096;
  UniqueHeap heap(HeapCreate(0, 0, 0));
  ASSERT_TRUE(heap);
  // 65536 is 16 pages exactly, while 65537 is one byte more, so the alignment can't follow from a
  // round size and HeapSize must not report a rounded one.
  for (SIZE_T size : {SIZE_T{65536}, SIZE_T{65537}, SIZE_T{4400100}}) {
    for (DWORD flags : {DWORD{0}, HEAP_ZERO_MEMORY}) {
      void* block = HeapAlloc(heap.get(), flags, size);
      ASSERT_NE(block, nullptr) << size;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kPage, 0u) << size;
      EXPECT_EQ(HeapSize(heap.get(), 0, block), size);
      if (flags == HEAP_ZERO_MEMORY) {
        EXPECT_TRUE(AllBytesAre(block, size, 0)) << size;
      }
      // Writing to the last byte lets a sanitizer run notice a block shorter than its reported
      // size.
      std::memset(block, 0xEE, size);
    }
  }
}

TEST_F(HeapTest, ReAllocKeepsDataAndZeroesGrowth) {
  HANDLE heap = HeapCreate(0, 0, 0);
  auto* block = static_cast<BYTE*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 100));
  ASSERT_NE(block, nullptr);
  std::memset(block, 0xAB, 100);
  struct Step {
    SIZE_T size;
    SIZE_T keptAB;  // bytes still 0xAB at the start
  };
  // Grow, shrink, and grow back within the old room: the regrown part is zero.
  const Step steps[] = {{5000, 100}, {50, 50}, {80, 50}, {20000, 50}};
  for (const Step& step : steps) {
    // The block may move, so the returned pointer replaces the old one at once.
    block = static_cast<BYTE*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, block, step.size));
    ASSERT_NE(block, nullptr) << step.size;
    EXPECT_EQ(HeapSize(heap, 0, block), step.size);
    EXPECT_TRUE(AllBytesAre(block, step.keptAB, 0xAB)) << step.size;
    EXPECT_TRUE(AllBytesAre(block + step.keptAB, step.size - step.keptAB, 0)) << step.size;
  }
  EXPECT_EQ(HeapBlockCount(heap), 1u);
  // In place only: growing past the block's room fails and keeps the block.
  EXPECT_EQ(HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, block, 30000), nullptr);
  EXPECT_EQ(HeapSize(heap, 0, block), 20000u);
  EXPECT_TRUE(HeapDestroy(heap));
}

TEST_F(HeapTest, DestroyFreesEveryBlock) {
  HANDLE heap = HeapCreate(0, 0, 0);
  void* blocks[3];
  for (void*& block : blocks) block = HeapAlloc(heap, 0, 4096);
  EXPECT_TRUE(HeapFree(heap, 0, blocks[0]));
  EXPECT_EQ(HeapBlockCount(heap), 2u);
  // The count may include heaps held elsewhere, so only the drop by one is checked.
  const std::size_t heaps = CountHandles(HandleKind::Heap);
  EXPECT_TRUE(HeapDestroy(heap));  // the sanitizer run would see a leak
  EXPECT_EQ(CountHandles(HandleKind::Heap), heaps - 1);
  // The heap and its blocks are gone.
  EXPECT_EQ(HeapAlloc(heap, 0, 1), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // HeapSize reports failure as -1 cast to SIZE_T, because 0 is the valid size of an empty block.
  EXPECT_EQ(HeapSize(heap, 0, blocks[1]), static_cast<SIZE_T>(-1));
  EXPECT_FALSE(HeapFree(heap, 0, blocks[1]));
  EXPECT_FALSE(HeapDestroy(heap));
}

TEST_F(HeapTest, ForeignAndFreedPointersAreRefused) {
  HANDLE one = HeapCreate(0, 0, 0);
  HANDLE two = HeapCreate(0, 0, 0);
  void* block = HeapAlloc(one, 0, 16);
  int local = 0;
  // The block is live but belongs to the other heap. The refusals must leave it intact, as the
  // later HeapFree on its own heap shows.
  EXPECT_EQ(HeapSize(two, 0, block), static_cast<SIZE_T>(-1));
  EXPECT_FALSE(HeapFree(two, 0, block));
  EXPECT_FALSE(HeapFree(one, 0, &local));
  EXPECT_EQ(HeapReAlloc(one, 0, &local, 4), nullptr);
  // Null can't be resized because it names no block, yet freeing it on the next line succeeds.
  EXPECT_EQ(HeapReAlloc(one, 0, nullptr, 4), nullptr);
  EXPECT_TRUE(HeapFree(one, 0, nullptr));
  EXPECT_TRUE(HeapFree(one, 0, block));
  EXPECT_FALSE(HeapFree(one, 0, block));
  EXPECT_EQ(HeapAlloc(nullptr, 0, 1), nullptr);
  HeapDestroy(one);
  HeapDestroy(two);
}

TEST_F(HeapTest, LimitsAndTheProcessHeap) {
  // The third argument caps the heap at 1000 bytes: the first 600 fit, a second 600 would make
  // 1200.
  HANDLE bounded = HeapCreate(0, 0, 1000);
  void* block = HeapAlloc(bounded, 0, 600);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(HeapAlloc(bounded, 0, 600), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(HeapReAlloc(bounded, 0, block, 1001), nullptr);
  // A resize counts the new size in place of the old one, so exactly 1000 fits although 600 and
  // 1000 together would not. The refused 1001 before it left the block usable.
  EXPECT_NE(HeapReAlloc(bounded, 0, block, 1000), nullptr);
  HeapDestroy(bounded);

  HANDLE process = GetProcessHeap();
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(GetProcessHeap(), process);
  // What a failed GetFileSize plus 100 would ask for.
  EXPECT_EQ(HeapAlloc(process, HEAP_ZERO_MEMORY, SIZE_T{0xFFFFFFFFu} + 100), nullptr);
  EXPECT_FALSE(HeapDestroy(process));
  // An allocation after the refused HeapDestroy shows that the process heap still works.
  void* kept = HeapAlloc(process, 0, 8);
  EXPECT_TRUE(HeapFree(process, 0, kept));
}

TEST_F(HeapTest, RaiiHelpers) {
  const std::size_t before = HeapBlockCount(GetProcessHeap());
  {
    HeapBuffer buffer(64);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer.size(), 64u);
    EXPECT_TRUE(AllBytesAre(buffer.data(), 64, 0));
    HeapBuffer moved = std::move(buffer);
    EXPECT_FALSE(buffer);  // NOLINT(bugprone-use-after-move): moved-from is empty
    // Moving hands over the single block, so the count is up by one, and leaving the scope frees
    // it once.
    EXPECT_EQ(HeapBlockCount(GetProcessHeap()), before + 1);
  }
  EXPECT_EQ(HeapBlockCount(GetProcessHeap()), before);
  const std::size_t heaps = CountHandles(HandleKind::Heap);
  {
    UniqueHeap heap(HeapCreate(0, 0, 0));
    // This block is left to the heap, which by then is owned by the object moved to.
    HeapAlloc(heap.get(), 0, 10);
    UniqueHeap other = std::move(heap);
    EXPECT_EQ(CountHandles(HandleKind::Heap), heaps + 1);
  }
  EXPECT_EQ(CountHandles(HandleKind::Heap), heaps);
}

TEST_F(HeapTest, FaultsFailTheNthAllocation) {
  // The number says which call from now on fails. The fault is then spent, so the next HeapCreate
  // succeeds.
  SetFault(FaultPoint::HeapCreate, 1);
  EXPECT_EQ(HeapCreate(0, 0, 0), nullptr);
  UniqueHeap heap(HeapCreate(0, 0, 0));
  ASSERT_TRUE(heap);
  SetFault(FaultPoint::HeapAlloc, 2);
  void* first = HeapAlloc(heap.get(), 0, 10);
  EXPECT_NE(first, nullptr);
  // HeapReAlloc counts at the same fault point as HeapAlloc. When it fails, the old block keeps
  // its place and its 10 bytes.
  EXPECT_EQ(HeapReAlloc(heap.get(), 0, first, 100), nullptr);  // the second allocation
  EXPECT_EQ(HeapSize(heap.get(), 0, first), 10u);
  EXPECT_NE(HeapAlloc(heap.get(), 0, 10), nullptr);
  // With true, the fault stays on after the first failure. Setting it also restarts the count: the
  // three earlier calls at this point are not in the 2 expected below.
  SetFault(FaultPoint::HeapAlloc, 1, true);
  EXPECT_EQ(HeapAlloc(heap.get(), 0, 1), nullptr);
  EXPECT_EQ(HeapAlloc(heap.get(), 0, 1), nullptr);
  EXPECT_EQ(FaultCalls(FaultPoint::HeapAlloc), 2);
}

}  // namespace
}  // namespace plat
