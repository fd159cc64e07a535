// The window tree of the platform layer, drawn on the screen.
//
// Each top-level window (the main window, dialogs, the progress window) is a
// ProgramWindow at its place; its child controls are views inside it,
// stacked as the layer stacks them. The menu bar window is drawn by the
// screen's bottom bar, the active window's title by the top bar. Sync runs
// at the back end's paint rate: it reads every window's place and state,
// and the models of the windows that asked for a repaint.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gui/Screen.h"
#include "platform/gui/StateDump.h"
#include "platform/gui/views/View.h"

namespace plat::gui {

class WindowViews {
 public:
  WindowViews(Screen& screen, ViewContext& context);
  ~WindowViews();
  WindowViews(const WindowViews&) = delete;
  WindowViews& operator=(const WindowViews&) = delete;

  // Called for every repaint request, often for one window many times in a
  // row (a label updated at every line), so the repeat is a comparison.
  void MarkDirty(HWND window) {
    if (window != lastDirty_) {
      lastDirty_ = window;
      dirty_.insert(window);
    }
  }
  // The window is being destroyed: its view goes at once.
  void Forget(HWND window);
  void Sync();

  // The program's main window: the lowest top-level window without an
  // owner (none before it exists).
  HWND MainWindow() const;
  // The view of a window, for tests and the focus; none when not drawn.
  View* ViewOf(HWND window);
  std::size_t FrameCount() const { return frames_.size(); }
  // Records of every top-level window and its controls as drawn, for the
  // state dump (DescribeState.cpp).
  void Describe(DumpWriter& out);

 private:
  struct Frame {
    HWND handle = nullptr;
    ProgramWindow* window = nullptr;  // owned by the screen window
    std::unordered_map<HWND, std::unique_ptr<View>> views;
    std::vector<HWND> order;  // bottom first, as last applied
    Box place;
    bool placed = false;
  };

  Screen& screen_;
  ViewContext& context_;
  std::unordered_map<HWND, std::unique_ptr<Frame>> frames_;
  std::vector<HWND> stacking_;  // frames bottom first, as last applied
  std::unordered_set<HWND> dirty_;
  HWND lastDirty_ = nullptr;
  HWND menuBar_ = nullptr;
  std::vector<std::u16string> menuLabels_;
  HWND okWindow_ = nullptr;

  void SyncFrame(Frame& frame);
  void SyncControls(Frame& frame, const POINT& origin);
  void RemoveFrame(HWND handle);
  void SyncStacking(const std::vector<HWND>& topmostFirst);
  void SyncTopBar(const std::vector<HWND>& topmostFirst);
  void SyncMenuBar(const std::vector<HWND>& topmostFirst);
  void SyncFocus();
  void OpenMenu(int button);
};

bool IsMenuBarWindow(HWND window);

}  // namespace plat::gui
