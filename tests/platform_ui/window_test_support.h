// A recording window class and a fixture for the window-system tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Script.h"
#include "platform/ui/Window.h"

namespace uitest {

// One message as it arrived. The handle may be dead and lParam may point to data that is gone when
// a test reads this, so compare the values and do not follow them.
struct Event {
  plat::HWND window;
  plat::UINT message;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
};

// A static inside an inline function gives all test files the same list.
inline std::vector<Event>& Events() {
  static std::vector<Event> events;
  return events;
}

// Runs before the default handling; an answer skips it.
using Hook = std::function<std::optional<plat::LRESULT>(plat::HWND, plat::UINT, plat::WPARAM, plat::LPARAM)>;
// An empty hook means default handling only. A hook must not replace itself while it runs.
inline Hook& TheHook() {
  static Hook hook;
  return hook;
}

inline plat::LRESULT RecordingProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                                   plat::LPARAM lParam) {
  // Recorded before the hook runs, so a message sent from inside the hook comes later in the log.
  Events().push_back({window, message, wParam, lParam});
  if (TheHook()) {
    if (auto answer = TheHook()(window, message, wParam, lParam)) return *answer;
  }
  return plat::DefWindowProcW(window, message, wParam, lParam);
}

// Tests rely on this spelling and its length.
inline constexpr const char16_t* kTestClass = u"TestWindow";

// The messages one window received, in order.
inline std::vector<plat::UINT> MessagesOf(plat::HWND window) {
  std::vector<plat::UINT> messages;
  for (const Event& event : Events()) {
    if (event.window == window) messages.push_back(event.message);
  }
  return messages;
}

// Counts from the last clearing of the log, creation included.
inline int CountOf(plat::HWND window, plat::UINT message) {
  int count = 0;
  for (const Event& event : Events()) count += (event.window == window && event.message == message) ? 1 : 0;
  return count;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because it drops all classes, and the log is cleared after it so that
    // each test starts empty.
    plat::ResetWindowSystem();
    plat::SetScriptFailureMode(plat::ScriptFailureMode::Report);
    Events().clear();
    TheHook() = nullptr;
    plat::WNDCLASSW wc;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = kTestClass;
    ASSERT_NE(plat::RegisterClassW(&wc), 0);
  }
  void TearDown() override {
    // The hook goes first, since the locals it captured are already gone.
    TheHook() = nullptr;
    plat::ResetWindowSystem();
  }

  // The owner may be a child window. Tests rely on the three-letter title.
  static plat::HWND Top(plat::DWORD style = plat::WS_VISIBLE, plat::HWND owner = nullptr) {
    return plat::CreateWindowExW(0, kTestClass, u"top", style, 0, 0, 100, 100, owner, nullptr, nullptr,
                                 nullptr);
  }
  // The id travels in the menu argument, widened to pointer size first.
  static plat::HWND Child(plat::HWND parent, int id, int x = 0, int y = 0) {
    return plat::CreateWindowExW(0, kTestClass, u"", plat::WS_CHILD | plat::WS_VISIBLE, x, y, 10, 10, parent,
                                 reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)), nullptr,
                                 nullptr);
  }
};

}  // namespace uitest
