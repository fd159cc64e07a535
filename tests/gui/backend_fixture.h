// The GUI back end installed over a fresh window system, with a visible
// parent window that records what its controls tell it. Needs a display;
// skips without one.
#pragma once

#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl.H>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/gui/GuiBackend.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "tests/support/ControlFixture.h"

namespace gui_test {

using namespace plat;

using lct::test::Note;
using lct::test::ParentRecord;
using lct::test::Record;
using lct::test::Text;

class BackendTest : public lct::test::ControlFixture {
 protected:
  void SetUp() override {
    if (!gui::DisplayProblem().empty()) {
      GTEST_SKIP() << gui::DisplayProblem();
    }
    ResetWindowSystem();
    backend_ = std::make_unique<gui::GuiBackend>(gui::ScreenOptions{}, Timing());
    SetBackend(backend_.get());
    MakeParent({u"GuiTestParent", u"Тест"});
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
    return MakeAt(className, style, id, text, x, y, width, height);
  }

  // Draws, lets FLTK take its events, and runs what the user did.
  void Pump() {
    backend_->PaintNow();
    Fl::check();
    backend_->Actions().RunPending();
    backend_->PaintNow();
  }

  // A top-level tree item that shows an open button, as a folder's does
  // before its children are asked for.
  static HTREEITEM AddFolderItem(HWND tree, const char16_t* text) {
    TVINSERTSTRUCTW insert;
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
    insert.item.cChildren = 1;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  template <class W>
  W* WidgetOf(HWND window) {
    gui::View* view = backend_->Views().ViewOf(window);
    return view != nullptr ? dynamic_cast<W*>(&view->Widget()) : nullptr;
  }

  std::unique_ptr<gui::GuiBackend> backend_;
  std::optional<gui::PumpClock::time_point> clock_;
};

}  // namespace gui_test
