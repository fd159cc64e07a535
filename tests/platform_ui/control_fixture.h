// A visible parent window that records what its controls tell it, for the
// tests of the built-in controls.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"

namespace controls_test {

using namespace plat;

// One WM_COMMAND, WM_NOTIFY or WM_CTLCOLORSTATIC that reached the parent.
struct Note {
  UINT message = 0;
  int id = 0;     // control id (low word of WM_COMMAND, idFrom of WM_NOTIFY)
  int code = 0;   // notification code
  HWND from = nullptr;
  UINT action = 0;            // tree notifications
  HTREEITEM item = nullptr;   // tree notifications: itemNew.hItem
  HTREEITEM oldItem = nullptr;
};

struct ParentRecord {
  std::vector<Note> notes;
  // Runs for each recorded message; its result is the parent's answer.
  std::function<LRESULT(const Note&, WPARAM, LPARAM)> hook;
};

inline ParentRecord& Record() {
  static ParentRecord record;
  return record;
}

inline LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Note note;
  note.message = message;
  if (message == WM_COMMAND) {
    note.id = LOWORD(wParam);
    note.code = HIWORD(wParam);
    note.from = reinterpret_cast<HWND>(lParam);
  } else if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    note.id = static_cast<int>(header->idFrom);
    note.code = header->code;
    note.from = header->hwndFrom;
    if (header->code <= TVN_FIRST && header->code > TVN_FIRST - 100) {
      const auto* tree = reinterpret_cast<const NMTREEVIEWW*>(lParam);
      note.action = tree->action;
      note.item = tree->itemNew.hItem;
      note.oldItem = tree->itemOld.hItem;
    }
  } else if (message == WM_CTLCOLORSTATIC) {
    note.from = reinterpret_cast<HWND>(lParam);
  } else {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  Record().notes.push_back(note);
  if (Record().hook) return Record().hook(note, wParam, lParam);
  return 0;
}

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWindowSystem();  // the control switches and the clipboard too
    Record() = ParentRecord{};
    WNDCLASSW wndClass;
    wndClass.lpfnWndProc = ParentProc;
    wndClass.lpszClassName = u"ControlTestParent";
    ASSERT_NE(RegisterClassW(&wndClass), 0);
    parent_ = CreateWindowExW(0, u"ControlTestParent", u"Parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 240, 320,
                              nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    ShowWindow(parent_, SW_SHOW);
  }

  void TearDown() override {
    Record() = ParentRecord{};
    ResetWindowSystem();
  }

  HWND Make(LPCWSTR className, DWORD style, int id, LPCWSTR text = u"", int width = 100, int height = 20) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, height, parent_,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  }

  static std::vector<Note>& Notes() { return Record().notes; }
  static std::vector<Note> Commands() {
    std::vector<Note> commands;
    for (const Note& note : Record().notes) {
      if (note.message == WM_COMMAND) commands.push_back(note);
    }
    return commands;
  }
  static void Forget() { Record().notes.clear(); }

  HWND parent_ = nullptr;
};

inline LPARAM Text(const char16_t* text) { return reinterpret_cast<LPARAM>(text); }
inline WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }

}  // namespace controls_test
