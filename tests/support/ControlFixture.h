// A visible parent window that records what its controls tell it, for the
// tests of the built-in controls, headless or drawn by a back end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace lct::test {

// One WM_COMMAND, WM_NOTIFY or WM_CTLCOLORSTATIC that reached the parent.
struct Note {
  plat::UINT message = 0;
  int id = 0;    // control id (low word of WM_COMMAND, idFrom of WM_NOTIFY)
  int code = 0;  // notification code
  plat::HWND from = nullptr;
  plat::UINT action = 0;           // tree notifications
  plat::HTREEITEM item = nullptr;  // tree notifications: itemNew.hItem
  plat::HTREEITEM oldItem = nullptr;
};

struct ParentRecord {
  std::vector<Note> notes;
  // Runs for each recorded message; its result is the parent's answer.
  std::function<plat::LRESULT(const Note&, plat::WPARAM, plat::LPARAM)> hook;
};

inline ParentRecord& Record() {
  static ParentRecord record;
  return record;
}

inline plat::LRESULT ParentProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                                plat::LPARAM lParam) {
  using namespace plat;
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

// The window system is to be reset by the test (and a back end installed)
// before MakeParent.
class ControlFixture : public ::testing::Test {
 protected:
  struct ParentWindow {
    const char16_t* className;
    const char16_t* title;
    plat::DWORD style = plat::WS_VISIBLE;
    int x = plat::CW_USEDEFAULT;
    int y = plat::CW_USEDEFAULT;
    int width = plat::CW_USEDEFAULT;
    int height = plat::CW_USEDEFAULT;
  };

  void MakeParent(const ParentWindow& parent) {
    Record() = ParentRecord{};
    plat::WNDCLASSW wndClass;
    wndClass.lpfnWndProc = ParentProc;
    wndClass.lpszClassName = parent.className;
    ASSERT_NE(plat::RegisterClassW(&wndClass), 0);
    parent_ =
        plat::CreateWindowExW(0, parent.className, parent.title, parent.style, parent.x, parent.y,
                              parent.width, parent.height, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    plat::ShowWindow(parent_, plat::SW_SHOW);
  }

  plat::HWND MakeAt(plat::LPCWSTR className, plat::DWORD style, int id, plat::LPCWSTR text, int x,
                    int y, int width, int height) {
    return plat::CreateWindowExW(
        0, className, text, plat::WS_CHILD | plat::WS_VISIBLE | style, x, y, width, height, parent_,
        reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  }

  static std::vector<Note>& Notes() { return Record().notes; }
  static std::vector<Note> Commands() {
    std::vector<Note> commands;
    for (const Note& note : Record().notes) {
      if (note.message == plat::WM_COMMAND) commands.push_back(note);
    }
    return commands;
  }
  // The commands of the control `id`.
  static std::vector<Note> Commands(int id) {
    std::vector<Note> commands;
    for (const Note& note : Commands()) {
      if (note.id == id) commands.push_back(note);
    }
    return commands;
  }
  static void Forget() { Record().notes.clear(); }

  plat::HWND parent_ = nullptr;
};

inline plat::LPARAM Text(const char16_t* text) {
  return reinterpret_cast<plat::LPARAM>(text);
}
inline plat::WPARAM Index(int index) {
  return static_cast<plat::WPARAM>(static_cast<std::intptr_t>(index));
}

}  // namespace lct::test
