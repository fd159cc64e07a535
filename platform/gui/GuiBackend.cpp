#include "platform/gui/GuiBackend.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdlib>
#include <utility>

#include "platform/gui/DescribeState.h"
#include "platform/gui/DesktopShell.h"
#include "platform/gui/KeyMap.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/WindowIcon.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"

namespace plat::gui {

namespace {

// How long an idle wait sleeps at most before the loop looks again.
constexpr double kIdleWaitSeconds = 0.5;
constexpr char16_t kBackspace = u'\b';

}  // namespace

std::string DisplayProblem() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    return "DISPLAY is not set (run it on a desktop or under Xvfb)";
  }
  if (fl_display != nullptr) {
    return {};  // open already
  }
  // Asked directly: FLTK would end the process when the display will not
  // open. The connection is kept and handed to FLTK, for an X server resets
  // itself when its last client leaves, and would refuse FLTK meanwhile.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return std::string("the display \"") + name + "\" cannot be opened";
  }
  fl_open_display(display);
  return {};
}

Box DesktopWorkArea() {
  Box area;
  Fl::screen_work_area(area.x, area.y, area.w, area.h);
  return area;
}

GuiBackend::GuiBackend(const ScreenOptions& options, PumpTiming timing)
    : screen_(std::make_unique<Screen>(options)),
      fonts_(screen_->GetScale()),
      pacer_(std::move(timing)) {
  Fl::visible_focus(0);  // the handheld shows no focus rectangles
  MakeViews();
  SetScreenSize(options.width, options.height);
  screen_->Window().OnKey([this](const HardwareKey& key) { OnHardwareKey(key); });
  screen_->Window().OnClose([this] { RequestClose(); });
  screen_->Window().OnResize([this](int w, int h) { OnWindowResized(w, h); });
  SetClipboardListener([](std::u16string_view text) {
    const std::string utf8 = ToUtf8(text);
    Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), 1);  // the clipboard
    Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), 0);  // and the selection
  });
  screen_->Show();
}

void GuiBackend::MakeViews() {
  context_ = std::make_unique<ViewContext>(ViewContext{screen_->GetScale(), fonts_, actions_,
                                                       screen_->Popups(), screen_->PopupBounds()});
  views_ = std::make_unique<WindowViews>(*screen_, *context_);
  screen_->Panel().SetListener([this](const PanelInput& input) { OnPanel(input); });
}

void GuiBackend::Zoom(double scale) {
  const Scale zoomed(scale);
  rescale_ = true;
  wantedScale_ = zoomed;
  pacer_.RequestPaint();
  const ScreenOptions& options = screen_->Options();
  screen_->Window().size(zoomed.ToDesktop(options.width), zoomed.ToDesktop(options.height));
}

void GuiBackend::OnWindowResized(int w, int h) {
  // A size the wanted scale gives keeps that scale (a zoom's own resize);
  // any other fits the screen in, proportions kept.
  const ScreenOptions& options = screen_->Options();
  const Scale target = rescale_ ? wantedScale_ : screen_->GetScale();
  const bool exact = w == target.ToDesktop(options.width) && h == target.ToDesktop(options.height);
  wantedScale_ = exact ? target : screen_->FittingWindow(w, h);
  rescale_ = true;
  pacer_.RequestPaint();
}

void GuiBackend::ApplyScale() {
  // Not under a message box, whose widgets are on the stage.
  if (!rescale_ || messageBoxes_ > 0) {
    return;
  }
  rescale_ = false;
  if (wantedScale_ == screen_->GetScale()) {
    screen_->Centre();
    return;
  }
  views_.reset();
  screen_->SetScale(wantedScale_);
  fonts_ = FontBook(screen_->GetScale());
  MakeViews();
}

GuiBackend::~GuiBackend() {
  SetClipboardListener(nullptr);
  views_.reset();
  screen_.reset();
  actions_.Clear();
}

void GuiBackend::RequestClose() {
  // A message box waits in a loop of its own, which the posted close would
  // not reach: it goes first, as when its owner is closed.
  closeRequested_ = true;
  HWND main = views_->MainWindow();
  actions_.Post([main] { PostMessageW(main, WM_CLOSE, 0, 0); });
}

void GuiBackend::RunActions() {
  // Actions run the program's handlers, which may pump again; the pending
  // ones are shared, so a nested pump runs the rest in order.
  ++pumpDepth_;
  if (actions_.RunPending() > 0) {
    pacer_.RequestPaint();
  }
  --pumpDepth_;
}

void GuiBackend::PaintNow() {
  ApplyScale();
  views_->Sync();
  Fl::flush();
}

void GuiBackend::EnableStateDump(std::string path) {
  dump_ = std::make_unique<StateDump>(std::move(path));
}

void GuiBackend::WriteStateDump() {
  if (dump_) {
    dump_->Write(DescribeState(*screen_, *views_, messageBox_));
  }
}

PumpClock::time_point GuiBackend::Now() const {
  // While a hold is asked for, every read of the clock is a frame later, so
  // each look at the clock polls and paints and the hold comes at the first
  // change on the screen, however fast the program is.
  if (dump_ && StateDump::HoldRequested()) {
    holdLead_ += kDefaultFrameInterval;
  }
  return pacer_.Now() + holdLead_;
}

void GuiBackend::HoldOnChange() {
  // The X server asks for the drawing of a window it has just mapped
  // (Expose) only once it took the request: settle that first, so the held
  // screen shows what the dump says.
  PaintNow();
  XSync(fl_display, False);
  Fl::check();
  PaintNow();
  XSync(fl_display, False);
  const int writes = dump_->Writes();
  WriteStateDump();
  if (dump_->Writes() > writes) {
    StateDump::Hold();
  }
}

void GuiBackend::PollInput() {
  const PumpStep step = pacer_.OnPeek(Now());
  if (step.poll) {
    Fl::check();
    ReapOpeners();
  }
  RunActions();
  if (step.paint) {
    PaintNow();
  }
  // Busy: the dump is written only when asked for.
  if (step.poll && dump_ && StateDump::Requested()) {
    PaintNow();
    WriteStateDump();
  }
  if (dump_ && StateDump::HoldRequested()) {
    HoldOnChange();
  }
}

bool GuiBackend::WaitForInput() {
  pacer_.OnIdle(Now());
  PaintNow();
  WriteStateDump();
  if (actions_.Waiting() == 0) {
    Fl::wait(kIdleWaitSeconds);
    ReapOpeners();
  }
  RunActions();
  return true;
}

void GuiBackend::RepaintRequested(HWND window) {
  views_->MarkDirty(window);
  pacer_.RequestPaint();
}

void GuiBackend::WindowCreated(HWND window) {
  views_->MarkDirty(window);
  pacer_.RequestPaint();
  // The first top-level window whose class has an icon is the main window:
  // its icon is the program's.
  if (!iconSet_ && GetParent(window) == nullptr) {
    if (auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON))) {
      iconSet_ = SetWindowIcon(screen_->Window(), icon);
    }
  }
}

void GuiBackend::WindowDestroyed(HWND window) {
  views_->Forget(window);
  pacer_.RequestPaint();
}

void GuiBackend::WindowShown(HWND window, bool /*shown*/) {
  views_->MarkDirty(window);
  pacer_.RequestPaint();
}

int GuiBackend::ShowMessageBox(HWND /*owner*/, std::u16string_view text,
                               std::u16string_view caption, UINT flags) {
  PaintNow();
  // The layer records "no caption" as an empty one; both show the default.
  ++messageBoxes_;
  const int answer = RunMessageBox(
      *screen_, text, caption, !caption.empty(), flags,
      [this](const ShownMessageBox& shown) {
        messageBox_ = &shown;
        WriteStateDump();
        messageBox_ = nullptr;
      },
      [this] { return closeRequested_; });
  --messageBoxes_;
  pacer_.RequestPaint();  // a scale that waited for the box
  return answer;
}

bool GuiBackend::ShellExecute(const ShellRequest& request) {
  return OpenWithDesktop(request);
}

void GuiBackend::InputPanelChanged(bool shown) {
  screen_->ShowPanel(shown);
}

void GuiBackend::TypeIntoFocus(std::u16string_view text) {
  HWND focus = GetFocus();
  if (focus == nullptr || ClassNameOf(focus) != std::u16string(WC_EDITW)) {
    return;  // only an edit box takes typing
  }
  const std::u16string typed(text);
  actions_.Post([focus, typed] { TypeText(focus, typed); });
}

void GuiBackend::OnPanel(const PanelInput& input) {
  switch (input.kind) {
    case PanelInput::Kind::kText:
      TypeIntoFocus(input.text);
      break;
    case PanelInput::Kind::kBackspace:
      TypeIntoFocus(std::u16string(1, kBackspace));
      break;
    case PanelInput::Kind::kEnter:
      // A key press, so Enter in the search box searches as the desktop's does.
      actions_.Post([] { PressKey(VK_RETURN); });
      break;
  }
}

bool GuiBackend::OnZoomKey(const HardwareKey& key) {
  // Ctrl+Plus (or Ctrl+=, the same key unshifted), Ctrl+Minus and Ctrl+0,
  // on the main keys or the keypad; the window's, never the program's.
  if ((key.state & FL_CTRL) == 0 || (key.state & (FL_ALT | FL_META)) != 0) {
    return false;
  }
  const double current = rescale_ ? wantedScale_.Factor() : screen_->GetScale().Factor();
  switch (key.key) {
    case '=':
    case '+':
    case FL_KP + '+':
      Zoom(NextScaleStep(current));
      return true;
    case '-':
    case FL_KP + '-':
      Zoom(PreviousScaleStep(current));
      return true;
    case '0':
    case FL_KP + '0':
      Zoom(screen_->Options().scale);
      return true;
    default:
      return false;
  }
}

void GuiBackend::OnHardwareKey(const HardwareKey& key) {
  if (key.key == 0) {  // pasted text
    TypeIntoFocus(key.text);
    return;
  }
  if (OnZoomKey(key)) {
    return;
  }
  const PlatformKey pressed = MapFltkKey(key.key, key.state, key.text);
  if (pressed.modifiers == kKeyControl && pressed.virtualKey == 'V') {
    Fl::paste(screen_->Window(), 1);  // comes back as FL_PASTE, typed above
    return;
  }
  if (pressed.virtualKey == 0 && pressed.character == 0) {
    return;
  }
  if (pressed.character != 0 && key.text.size() > 1) {
    TypeIntoFocus(key.text);  // composed text of several units
    return;
  }
  actions_.Post([pressed] { PressKey(pressed.virtualKey, pressed.modifiers, pressed.character); });
}

}  // namespace plat::gui
