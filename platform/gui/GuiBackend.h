// The GUI back end: the platform layer's windows shown in one desktop window
// that stands for the handheld's screen, and the person's input turned into
// the layer's simulated input.
//
// The program makes one, checks DisplayProblem first, and installs it with
// plat::SetBackend before it creates its windows. Painting is coalesced: the
// layer's repaint requests mark windows, and the screen is brought in step
// at most once per frame while the program is busy, and at once when it is
// about to wait for input.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/CloseSignals.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/MessageBoxView.h"
#include "platform/gui/PumpPacer.h"
#include "platform/gui/Screen.h"
#include "platform/gui/StateDump.h"
#include "platform/gui/UserActions.h"
#include "platform/gui/WindowViews.h"
#include "platform/ui/Backend.h"

namespace plat::gui {

// Why the desktop cannot be used (no DISPLAY, or the display will not
// open), or empty when it can; the display is then open for FLTK.
std::string DisplayProblem();
// The desktop's work area (without its panels), once the display is open.
Box DesktopWorkArea();

class GuiBackend : public Backend {
 public:
  explicit GuiBackend(const ScreenOptions& options, PumpTiming timing = {});
  ~GuiBackend() override;
  GuiBackend(const GuiBackend&) = delete;
  GuiBackend& operator=(const GuiBackend&) = delete;

  bool PollsInput() const override { return true; }
  void PollInput() override;
  PumpClock::time_point Now() const override;
  bool WaitForInput() override;
  void RepaintRequested(HWND window) override;
  void WindowCreated(HWND window) override;
  void WindowDestroyed(HWND window) override;
  void WindowShown(HWND window, bool shown) override;
  void WindowChanged(HWND window) override { RepaintRequested(window); }
  int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption,
                     UINT flags) override;
  bool ShellExecute(const ShellRequest& request) override;
  void InputPanelChanged(bool shown) override;

  Screen& GetScreen() { return *screen_; }
  WindowViews& Views() { return *views_; }
  UserActions& Actions() { return actions_; }
  const PumpPacer& Pacer() const { return pacer_; }
  // Brings the screen in step with the windows now and draws it.
  void PaintNow();

  // The test hook (StateDump.h): from now on the dump is written to `path`
  // whenever the program goes idle and it changed, and on SIGUSR1.
  void EnableStateDump(std::string path);
  // Writes it now (when enabled and changed); for tests.
  void WriteStateDump();

 private:
  // Declared first: popups and views post to it until they are gone.
  UserActions actions_;
  std::unique_ptr<Screen> screen_;
  FontBook fonts_;
  std::unique_ptr<ViewContext> context_;
  std::unique_ptr<WindowViews> views_;
  PumpPacer pacer_;
  int pumpDepth_ = 0;
  bool closeRequested_ = false;
  std::unique_ptr<StateDump> dump_;
  mutable PumpClock::duration holdLead_{};       // how far a hold request ran the clock ahead
  const ShownMessageBox* messageBox_ = nullptr;  // while one is up
  bool iconSet_ = false;
  int messageBoxes_ = 0;  // up now, one over another
  bool rescale_ = false;  // wantedScale_ waits for the next paint
  Scale wantedScale_;
  // Last: its requests reach the views, so it goes first.
  CloseSignals closeSignals_{[this] { RequestClose(); }};

  // The main window's close, as its close button asks for it.
  void RequestClose();
  void RunActions();
  void HoldOnChange();
  void TypeIntoFocus(std::u16string_view text);
  void OnHardwareKey(const HardwareKey& key);
  void OnPanel(const PanelInput& input);
  void OnWindowResized(int w, int h);
  // Draws the screen at a new scale and sizes the window to it (the zoom
  // keys).
  void Zoom(double scale);
  // The views made anew at the wanted scale, when one waits.
  void ApplyScale();
  void MakeViews();
  bool OnZoomKey(const HardwareKey& key);
};

}  // namespace plat::gui
