// The desktop window that stands for the handheld's screen.
//
// The screen is a child window (the stage) in the middle of the desktop
// window, the room around it a plain margin. The stage holds the top bar,
// the menu bar, the windows of the program (each a child window, so that one
// painting cannot show through another), the input panel and the popups,
// stacked in that order. Sizes are given in logical pixels and drawn at the
// scale; a new scale makes the stage and all it holds anew at that scale.
#pragma once

#include <FL/Fl_Double_Window.H>

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Bars.h"
#include "platform/gui/InputPanel.h"
#include "platform/gui/Popups.h"
#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

inline constexpr const char* kScreenWindowTitle = "Lectaria";
// The desktop's name for the program's windows: WM_CLASS "lectaria", "Lectaria".
inline constexpr const char* kScreenWindowClass = "lectaria";

// What the desktop window passes on: keys typed on the hardware keyboard
// (text as UTF-16, or an FLTK key code for keys without text), and the
// desktop's close button.
struct HardwareKey {
  int key = 0;          // FLTK key code (FL_BackSpace, FL_Enter, ...) or 0 for pasted text
  int state = 0;        // FLTK's modifier bits (FL_SHIFT, FL_CTRL, FL_ALT)
  std::u16string text;  // what the key typed, if anything
};

class ScreenWindow : public Fl_Double_Window {
 public:
  ScreenWindow(int w, int h);
  void OnKey(std::function<void(const HardwareKey&)> listener) { onKey_ = std::move(listener); }
  void OnClose(std::function<void()> listener);
  // The window's new size, after the person (or the program) resized it.
  void OnResize(std::function<void(int w, int h)> listener) { onResize_ = std::move(listener); }

  void resize(int x, int y, int w, int h) override;

 protected:
  int handle(int event) override;

 private:
  std::function<void(const HardwareKey&)> onKey_;
  std::function<void()> onClose_;
  std::function<void(int, int)> onResize_;
};

// A window of the program inside the screen. Keys are not FLTK's to act on
// (a group would move the focus with the arrow keys): they go on to the
// screen window, which hands them to the platform. A window smaller than the
// screen's width gets a frame line, as a dialog has on the device.
class ProgramWindow : public Fl_Double_Window {
 public:
  ProgramWindow(int x, int y, int w, int h) : Fl_Double_Window(x, y, w, h) {}
  void SetFramed(bool framed);

 protected:
  int handle(int event) override;
  void draw() override;

 private:
  bool framed_ = false;
};

class Screen {
 public:
  explicit Screen(const ScreenOptions& options);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  ScreenWindow& Window() { return *window_; }
  // The screen itself, where its windows go (in the window's middle).
  Fl_Window& Stage() { return *stage_; }
  const Scale& GetScale() const { return scale_; }
  const ScreenOptions& Options() const { return options_; }
  const ScreenLayout& Layout() const { return layout_; }  // logical pixels
  Box ToDesktop(const Box& logical) const { return scale_.ToDesktop(logical); }

  TopBar& Top() { return *top_; }
  MenuBar& Menu() { return *menu_; }
  InputPanel& Panel() { return *panel_; }
  PopupHost& Popups() { return *popups_; }

  void SetTitle(std::u16string_view title) { top_->SetTitle(title); }
  // Shows the input panel above the menu bar (sliding up when `animate`)
  // or hides it.
  void ShowPanel(bool shown, bool animate = true);
  bool PanelShown() const { return panelShown_; }
  // True once a slide has reached its place.
  bool PanelSettled() const { return !sliding_; }
  // The part of the screen a popup may cover: all of it but the menu bar.
  Box PopupBounds() const;

  // A window of the program, as a child window at a place in logical pixels.
  // The screen owns it; it goes when the screen goes or RemoveWindow is called.
  ProgramWindow& AddWindow(const Box& logical);
  void RemoveWindow(ProgramWindow& window);
  // Puts the panel and the open popup back on top after a window was shown.
  void Restack();

  void Show();

  // Draws the screen at `scale` from now on: the stage, the bars, the panel
  // and the popups are made anew (the program's windows go with the old
  // stage; their views are made anew by the caller). The window keeps its
  // size.
  void SetScale(const Scale& scale);
  // The scale at which the screen fits the window, proportions kept.
  Scale FittingWindow(int w, int h) const;
  // Puts the stage back in the middle of the window, after a resize.
  void Centre();

 private:
  ScreenOptions options_;
  Scale scale_;
  ScreenLayout layout_;
  std::unique_ptr<ScreenWindow> window_;
  ProgramWindow* stage_ = nullptr;  // owned by window_, the widgets below by stage_
  TopBar* top_ = nullptr;
  MenuBar* menu_ = nullptr;
  Fl_Double_Window* panelWindow_ = nullptr;
  InputPanel* panel_ = nullptr;
  std::unique_ptr<PopupHost> popups_;
  bool panelShown_ = false;
  bool sliding_ = false;
  int slideY_ = 0;  // desktop y of the panel window while it slides

  static void SlideStep(void* data);
  void PlacePanel(int desktopY);
  void Build();
  Box StagePlace() const;  // in the window's pixels
};

}  // namespace plat::gui
