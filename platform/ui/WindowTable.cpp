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
// the process runs, so a stale handle cannot reach a newer window.
constexpr std::uintptr_t kFirstWindowToken = 0x100000;
constexpr std::uintptr_t kWindowTokenStep = 4;
std::uintptr_t gNextWindowToken = kFirstWindowToken;

std::uintptr_t TokenOf(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

void Unlink(std::vector<HWND>& list, HWND window) {
  list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

}  // namespace

WindowSystem& Windows() {
  static WindowSystem system;
  return system;
}

void ResetWindowTable() {
  // Move the records out first: a model's destructor then sees an empty,
  // consistent table.
  WindowSystem old = std::move(Windows());
  Windows() = WindowSystem{};
}

WindowRecord* Find(HWND window) {
  if (window == nullptr) return nullptr;
  auto& windows = Windows().windows;
  auto found = windows.find(TokenOf(window));
  return found == windows.end() ? nullptr : found->second.get();
}

WindowRecord& AddWindow(std::unique_ptr<WindowRecord> record) {
  WindowSystem& system = Windows();
  HWND handle = reinterpret_cast<HWND>(gNextWindowToken);
  gNextWindowToken += kWindowTokenStep;
  record->handle = handle;
  if (WindowRecord* parent = Find(record->parent)) {
    parent->children.push_back(handle);
  } else {
    record->parent = nullptr;
    system.topLevel.insert(system.topLevel.begin(), handle);
  }
  WindowRecord& added = *record;
  system.windows.emplace(TokenOf(handle), std::move(record));
  return added;
}

std::unique_ptr<WindowModel> RemoveWindow(HWND window) {
  WindowSystem& system = Windows();
  auto found = system.windows.find(TokenOf(window));
  if (found == system.windows.end()) return nullptr;
  std::unique_ptr<WindowRecord> record = std::move(found->second);
  system.windows.erase(found);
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
  WindowRecord* record = Find(window);
  if (record == nullptr) return;
  WindowSystem& system = Windows();
  ++record->repaints;
  ++system.totalRepaints;
  system.repaintLog.push_back(window);
  if (system.repaintLog.size() > kRepaintLogCapacity) system.repaintLog.pop_front();
  CurrentBackend().RepaintRequested(window);
}

bool SameClassName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

int CopyText(std::u16string_view text, LPWSTR buffer, int maxCount) {
  if (buffer == nullptr || maxCount <= 0) return 0;
  std::size_t count = std::min(text.size(), static_cast<std::size_t>(maxCount - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = u'\0';
  return static_cast<int>(count);
}

std::u16string TextOf(LPCWSTR text) {
  if (text == nullptr || IS_INTRESOURCE(text)) return {};
  return std::u16string(text);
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

std::size_t WindowCount() { return detail::Windows().windows.size(); }

int RepaintRequests(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  return record == nullptr ? 0 : record->repaints;
}

std::uint64_t TotalRepaintRequests() { return detail::Windows().totalRepaints; }

std::vector<HWND> RepaintLog() {
  const auto& log = detail::Windows().repaintLog;
  return std::vector<HWND>(log.begin(), log.end());
}

void ClearRepaintLog() { detail::Windows().repaintLog.clear(); }

}  // namespace plat
