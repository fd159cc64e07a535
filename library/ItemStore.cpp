// The item store: entries of UTF-16 text in one growable buffer of a private
// heap, each closed by a colon, the whole closed by a zero unit.
#include "library/ItemStore.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "library/Limits.h"
#include "platform/core/Heap.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

// The store is created with one step and grows by one step at a time; an
// entry is shorter than a step, so one step always makes room.
constexpr plat::SIZE_T kStoreStepBytes = 10240;
constexpr std::size_t kUnitBytes = sizeof(char16_t);
constexpr std::size_t kStoreStepUnits = kStoreStepBytes / kUnitBytes;
// The longest entry text: what a caller's lookup buffer can take back.
constexpr std::size_t kMaxEntryUnits = kTextUnits - 1;
static_assert(kMaxEntryUnits + 2 <= kStoreStepUnits);

constexpr char16_t kEntryEnd = u':';

// Item data of a bound item: the entry's offset in units plus one in the low
// half, its length in the high half. Folder paths may hold a colon, so the
// length, not the first colon, says where the entry ends.
constexpr int kLengthShift = 32;
constexpr std::uint64_t kOffsetMask = 0xFFFFFFFFu;
static_assert(sizeof(plat::LPARAM) * 8 > kLengthShift, "item data must hold offset and length");
static_assert(plat::kMaxHeapBlock / kUnitBytes < kOffsetMask, "every offset must fit the low half");

struct Binding {
  std::size_t offset = 0;
  std::size_t length = 0;
};

ItemData Bind(std::size_t offset, std::size_t length) {
  const std::uint64_t data = (static_cast<std::uint64_t>(offset) + 1) |
                             (static_cast<std::uint64_t>(length) << kLengthShift);
  return static_cast<plat::LPARAM>(data);
}

std::optional<Binding> Unbind(ItemData data) {
  if (data == 0) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(data);
  const std::uint64_t low = bits & kOffsetMask;
  const std::uint64_t length = bits >> kLengthShift;
  if (low == 0 || length > kMaxEntryUnits) return std::nullopt;
  return Binding{static_cast<std::size_t>(low - 1), static_cast<std::size_t>(length)};
}

bool IsPresent(const ItemStore& store) { return store.heap != nullptr && store.buffer != nullptr; }

std::size_t CapacityUnits(const ItemStore& store) {
  const plat::SIZE_T bytes = plat::HeapSize(store.heap, 0, store.buffer);
  if (bytes == static_cast<plat::SIZE_T>(-1)) return 0;
  return bytes / kUnitBytes;
}

// The units before the terminator, never looking past the buffer: the
// length kept when it still ends the content, else measured.
std::size_t ContentUnits(const ItemStore& store, std::size_t capacity) {
  if (store.length < capacity && store.buffer[store.length] == u'\0') return store.length;
  const char16_t* end = std::find(store.buffer, store.buffer + capacity, u'\0');
  return static_cast<std::size_t>(end - store.buffer);
}

bool CreateStore(ItemStore& store) {
  const plat::HANDLE heap = plat::HeapCreate(0, 0, 0);
  if (heap == nullptr) return false;
  void* block = plat::HeapAlloc(heap, plat::HEAP_ZERO_MEMORY, kStoreStepBytes);
  if (block == nullptr) {
    plat::HeapDestroy(heap);
    return false;
  }
  // The store owns heap and buffer from here on; StoreFree releases them.
  store.heap = heap;
  store.buffer = static_cast<char16_t*>(block);
  store.length = 0;
  return true;
}

bool GrowStore(ItemStore& store, std::size_t capacity) {
  void* block = plat::HeapReAlloc(store.heap, plat::HEAP_ZERO_MEMORY, store.buffer,
                                  capacity * kUnitBytes + kStoreStepBytes);
  if (!block) return false;
  store.buffer = static_cast<char16_t*>(block);
  return true;
}

}  // namespace

bool AppendEntry(ItemStore& store, const char16_t* text, const ItemBinder& bind) {
  if (text == nullptr) return false;
  const std::size_t length = plat::WideTextLength(text);
  if (length > kMaxEntryUnits) return false;
  if (!IsPresent(store)) {
    StoreFree(store);
    if (!CreateStore(store)) return false;
  }

  std::size_t capacity = CapacityUnits(store);
  if (capacity == 0) return false;
  const std::size_t offset = ContentUnits(store, capacity);
  if (offset >= capacity) return false;  // no terminator: not a store we wrote
  if (offset + length + 2 > capacity) {
    if (!GrowStore(store, capacity)) return false;
    capacity = CapacityUnits(store);
    if (offset + length + 2 > capacity) return false;
  }

  char16_t* entry = store.buffer + offset;
  std::copy_n(text, length, entry);
  entry[length] = kEntryEnd;
  entry[length + 1] = u'\0';

  if (!bind || !bind(Bind(offset, length))) {
    // No item took the binding: take the entry back so nothing unbound stays.
    std::fill_n(entry, length + 2, u'\0');
    return false;
  }
  store.length = offset + length + 1;
  return true;
}

bool LookUpEntry(const ItemStore& store, ItemData data, std::span<char16_t> output) {
  if (!IsPresent(store)) return false;
  const std::optional<Binding> binding = Unbind(data);
  if (!binding) return false;

  // A binding that does not name a whole entry of this store is no binding.
  const std::size_t capacity = CapacityUnits(store);
  if (binding->offset + binding->length >= capacity) return false;
  const char16_t* entry = store.buffer + binding->offset;
  if (entry[binding->length] != kEntryEnd) return false;
  if (std::find(entry, entry + binding->length, u'\0') != entry + binding->length) return false;
  // A cut entry would name another folder or book: refuse instead.
  if (output.size() < binding->length + 1) return false;

  std::copy_n(entry, binding->length, output.data());
  output[binding->length] = u'\0';
  return true;
}

void StoreFree(ItemStore& store) {
  if (store.buffer != nullptr && store.heap != nullptr) plat::HeapFree(store.heap, 0, store.buffer);
  if (store.heap != nullptr) plat::HeapDestroy(store.heap);
  store.buffer = nullptr;
  store.heap = nullptr;
  store.length = 0;
}

}  // namespace lct
