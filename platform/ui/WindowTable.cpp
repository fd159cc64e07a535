// The table of windows: handles, the tree, enumeration and repaint counts.
#include <algorithm>
#include <utility>

#include "platform/ui/WindowInternal.h"
#include "platform/ui/Backend.h"

namespace plat {

namespace detail {

namespace {

// Window handles are tokens with the lowest two bits clear (the shell sets
// the lowest bit as a flag), far from small integers, and never reused while
// the process runs, so a stale handle cannot reach a newer window. Above the
// two flag bits a token holds the slot's index in its low bits and the
// window's serial number over them.
constexpr std::uintptr_t kFirstWindowToken = 0x100000;
constexpr int kFlagBits = 2;
// Room for far more live windows than memory holds; on a 32-bit host fewer,
// so the serial numbers last.
constexpr int kSlotBits = sizeof(std::uintptr_t) >= 8 ? 24 : 12;
constexpr std::uintptr_t kSlotMask = (std::uintptr_t{1} << kSlotBits) - 1;
std::uintptr_t gNextSerial = 0;

std::uintptr_t TokenOf(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

// The slot a token names; any value, a foreign one included, gives an index
// whose token then fails to compare.
std::size_t SlotOf(std::uintptr_t token) {
  return static_cast<std::size_t>(((token - kFirstWindowToken) >> kFlagBits) & kSlotMask);
}

void Unlink(std::vector<HWND>& list, HWND window) {
  list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

}  // namespace

namespace {

// Constant-initialized, so it exists before any other static object runs
// and a lookup needs no guard.
constinit WindowSystem gWindowSystem;

}  // namespace

WindowSystem& Windows() { return gWindowSystem; }

void ResetWindowTable() {
  // Move the records out first: a model's destructor then sees an empty,
  // consistent table.
  WindowSystem old = std::move(Windows());
  Windows() = WindowSystem{};
}

// Every operation on a window starts here, many times per line of a search.
// A free slot holds token 0 and no record, so the null handle finds nothing.
WindowRecord* Find(HWND window) {
  const std::uintptr_t token = TokenOf(window);
  const std::vector<WindowSlot>& slots = Windows().slots;
  const std::size_t slot = SlotOf(token);
  if (slot >= slots.size() || slots[slot].token != token) return nullptr;
  return slots[slot].record.get();
}

WindowRecord& AddWindow(std::unique_ptr<WindowRecord> record) {
  WindowSystem& system = Windows();
  std::size_t slot = system.slots.size();
  if (!system.freeSlots.empty()) {
    slot = system.freeSlots.back();
    system.freeSlots.pop_back();
  } else {
    system.slots.emplace_back();
  }
  const std::uintptr_t serial = gNextSerial++;
  const std::uintptr_t token =
      kFirstWindowToken + (((serial << kSlotBits) | slot) << kFlagBits);
  HWND handle = reinterpret_cast<HWND>(token);
  record->handle = handle;
  if (WindowRecord* parent = Find(record->parent)) {
    parent->children.push_back(handle);
  } else {
    record->parent = nullptr;
    system.topLevel.insert(system.topLevel.begin(), handle);
  }
  WindowRecord& added = *record;
  system.slots[slot].token = token;
  system.slots[slot].record = std::move(record);
  ++system.liveWindows;
  return added;
}

std::unique_ptr<WindowModel> RemoveWindow(HWND window) {
  if (Find(window) == nullptr) return nullptr;
  WindowSystem& system = Windows();
  const std::size_t slot = SlotOf(TokenOf(window));
  std::unique_ptr<WindowRecord> record = std::move(system.slots[slot].record);
  system.slots[slot].token = 0;
  system.freeSlots.push_back(slot);
  --system.liveWindows;
  if (WindowRecord* parent = Find(record->parent)) {
    Unlink(parent->children, window);
  } else {
    Unlink(system.topLevel, window);
  }
  if (system.focus == window) system.focus = nullptr;
  if (system.foreground == window) system.foreground = nullptr;
  return std::move(record->model);
}

std::vector<HWND>* SiblingList(HWND window) {
  WindowRecord* record = Find(window);
  if (record == nullptr) return nullptr;
  if (WindowRecord* parent = Find(record->parent)) return &parent->children;
  return &Windows().topLevel;
}

HWND TopLevelAncestor(HWND window) {
  WindowRecord* record = Find(window);
  while (record != nullptr && record->parent != nullptr) {
    WindowRecord* parent = Find(record->parent);
    if (parent == nullptr) break;
    record = parent;
  }
  return record == nullptr ? nullptr : record->handle;
}

bool IsAncestor(HWND ancestor, HWND window) {
  for (WindowRecord* record = Find(window); record != nullptr; record = Find(record->parent)) {
    if (record->handle == ancestor) return true;
  }
  return false;
}

void RequestRepaint(HWND window) {
  if (WindowRecord* record = Find(window)) RequestRepaint(*record);
}

// Only asks: the counts, the log and the back end's flag; nothing is drawn.
void RequestRepaint(WindowRecord& record) {
  WindowSystem& system = Windows();
  ++record.repaints;
  record.paintPending = true;
  ++system.totalRepaints;
  system.repaintLog[system.repaintLogNext] = record.handle;
  system.repaintLogNext = (system.repaintLogNext + 1) % kRepaintLogCapacity;
  if (system.repaintLogSize < kRepaintLogCapacity) ++system.repaintLogSize;
  // The headless back end draws nothing, so only an installed one is told.
  if (Backend* backend = InstalledBackend()) backend->RepaintRequested(record.handle);
}

std::u16string TextOf(LPCWSTR text) { return std::u16string(TextViewOf(text)); }

std::u16string_view TextViewOf(LPCWSTR text) {
  if (text == nullptr || IS_INTRESOURCE(text)) return {};
  return std::u16string_view(text);
}

}  // namespace detail

void SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  detail::Windows().screenWidth = width;
  detail::Windows().screenHeight = height;
}

std::vector<HWND> ChildWindows(HWND parent) {
  detail::WindowRecord* record = detail::Find(parent);
  return record == nullptr ? std::vector<HWND>{} : record->children;
}

std::vector<HWND> TopLevelWindows() { return detail::Windows().topLevel; }

std::size_t WindowCount() { return detail::Windows().liveWindows; }

int RepaintRequests(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  return record == nullptr ? 0 : record->repaints;
}

std::uint64_t TotalRepaintRequests() { return detail::Windows().totalRepaints; }

std::vector<HWND> RepaintLog() {
  const detail::WindowSystem& system = detail::Windows();
  std::vector<HWND> log;
  log.reserve(system.repaintLogSize);
  const std::size_t oldest =
      (system.repaintLogNext + kRepaintLogCapacity - system.repaintLogSize) % kRepaintLogCapacity;
  for (std::size_t i = 0; i < system.repaintLogSize; ++i)
    log.push_back(system.repaintLog[(oldest + i) % kRepaintLogCapacity]);
  return log;
}

void ClearRepaintLog() {
  detail::Windows().repaintLogNext = 0;
  detail::Windows().repaintLogSize = 0;
}

}  // namespace plat
