// The GUI back end installed over a fresh window system, with a visible
// parent window that records what its controls tell it. Needs a display;
// skips without one.
#pragma once

#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl.H>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gui/GuiBackend.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace gui_test {

using namespace plat;

struct Note {
  UINT message = 0;
  int id = 0;
  int code = 0;
};

struct ParentRecord {
  std::vector<Note> notes;
  std::function<LRESULT(UINT, WPARAM, LPARAM)> hook;  // answers, when set
};

inline ParentRecord& Record() {
  static ParentRecord record;
  return record;
}

inline LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    Record().notes.push_back({message, LOWORD(wParam), HIWORD(wParam)});
  } else if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    Record().notes.push_back({message, static_cast<int>(header->idFrom), header->code});
  } else if (message != WM_CTLCOLORSTATIC) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return Record().hook ? Record().hook(message, wParam, lParam) : 0;
}

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gui::DisplayProblem().empty()) {
      GTEST_SKIP() << gui::DisplayProblem();
    }
    ResetWindowSystem();
    Record() = ParentRecord{};
    backend_ = std::make_unique<gui::GuiBackend>(gui::ScreenOptions{}, Timing());
    SetBackend(backend_.get());
    WNDCLASSW wndClass;
    wndClass.lpfnWndProc = ParentProc;
    wndClass.lpszClassName = u"GuiTestParent";
    ASSERT_NE(RegisterClassW(&wndClass), 0);
    parent_ =
        CreateWindowExW(0, u"GuiTestParent", u"Тест", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    ShowWindow(parent_, SW_SHOW);
  }

  // The back end paces its pump by the real clock until a test sets the
  // time itself (StopClock, then moves clock_).
  gui::PumpTiming Timing() {
    gui::PumpTiming timing;
    timing.clock = [this] { return clock_ ? *clock_ : gui::PumpClock::now(); };
    return timing;
  }
  void StopClock() { clock_ = gui::PumpClock::now(); }

  void TearDown() override {
    if (backend_) {
      ResetWindowSystem();  // also puts the headless back end back
      backend_.reset();
    }
    Record() = ParentRecord{};
  }

  HWND Make(LPCWSTR className, DWORD style, int id, LPCWSTR text = u"", int x = 10, int y = 10,
            int width = 100, int height = 20) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           parent_, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                           nullptr, nullptr);
  }

  // Draws, lets FLTK take its events, and runs what the user did.
  void Pump() {
    backend_->PaintNow();
    Fl::check();
    backend_->Actions().RunPending();
    backend_->PaintNow();
  }

  template <class W>
  W* WidgetOf(HWND window) {
    gui::View* view = backend_->Views().ViewOf(window);
    return view != nullptr ? dynamic_cast<W*>(&view->Widget()) : nullptr;
  }

  static std::vector<Note> Commands(int id) {
    std::vector<Note> found;
    for (const Note& note : Record().notes) {
      if (note.message == WM_COMMAND && note.id == id) {
        found.push_back(note);
      }
    }
    return found;
  }

  std::unique_ptr<gui::GuiBackend> backend_;
  HWND parent_ = nullptr;
  std::optional<gui::PumpClock::time_point> clock_;
};

inline LPARAM Text(const char16_t* text) {
  return reinterpret_cast<LPARAM>(text);
}

}  // namespace gui_test
