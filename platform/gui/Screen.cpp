/*
 * Builds the desktop window and, inside it, a stage that holds the bars, the input panel, the
 * program windows and the popups, all placed from one logical layout through the current scale. A
 * change of scale throws the stage away and builds a new one instead of resizing its widgets. Keys
 * travel outwards: program windows refuse them, and ScreenWindow passes them to a single listener.
 * Stacking follows the order of show calls, so the panel and then an open popup are shown again
 * after another window comes up.
 */
#include "platform/gui/Screen.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"

namespace plat::gui {

namespace {

constexpr double kSlideStepSeconds = 1.0 / 60;
constexpr int kSlideSteps = 8;
constexpr Fl_Color kScreenColor = FL_WHITE;
// The margin round the screen when the window's proportions are not the
// screen's: plain, a little darker than the screen, so its edge shows.
constexpr unsigned char kMarginGrey = 0xC0;

}  // namespace

void ProgramWindow::SetFramed(bool framed) {
  if (framed != framed_) {
    framed_ = framed;
    redraw();
  }
}

// Returning 0 lets FLTK offer the key to the parent windows. The base class would use arrows and
// Tab to move the focus among the children.
int ProgramWindow::handle(int event) {
  if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
    return 0;
  }
  return Fl_Double_Window::handle(event);
}

void ProgramWindow::draw() {
  // The contents come first, or they would paint over the frame.
  Fl_Double_Window::draw();
  if (framed_) {
    fl_color(FL_BLACK);
    fl_rect(0, 0, w(), h());
  }
}

ScreenWindow::ScreenWindow(int w, int h) : Fl_Double_Window(w, h, kScreenWindowTitle) {
  xclass(kScreenWindowClass);
  resizable(nullptr);  // the stage is placed and scaled by the screen, not stretched
}

void ScreenWindow::resize(int x, int y, int w, int h) {
  // Compared before the base class stores the new size. A mere move also comes through here and
  // must not reach the listener.
  const bool sized = w != this->w() || h != this->h();
  Fl_Double_Window::resize(x, y, w, h);
  if (sized && onResize_) {
    onResize_(w, h);
  }
}

void ScreenWindow::OnClose(std::function<void()> listener) {
  onClose_ = std::move(listener);
  callback(
      [](Fl_Widget*, void* data) {
        auto* window = static_cast<ScreenWindow*>(data);
        // Escape also lands here in FLTK; only the desktop's close button counts.
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
          return;
        }
        if (window->onClose_) {
          window->onClose_();
        }
      },
      this);
}

int ScreenWindow::handle(int event) {
  if (event == FL_PASTE && onKey_) {
    // Pasted text is handed on as a key press with no key code and no modifier state, only text.
    onKey_(HardwareKey{0, 0, FromUtf8(std::string_view(Fl::event_text(), Fl::event_length()))});
    return 1;
  }
  // Keys without text, such as the arrows, are passed on too, with the text left empty.
  if (event == FL_KEYBOARD && onKey_) {
    HardwareKey pressed;
    pressed.key = Fl::event_key();
    pressed.state = Fl::event_state();
    if (Fl::event_length() > 0) {
      pressed.text = FromUtf8(std::string_view(Fl::event_text(), Fl::event_length()));
    }
    onKey_(pressed);
    return 1;
  }
  return Fl_Double_Window::handle(event);
}

Screen::Screen(const ScreenOptions& options)
    : options_(options),
      scale_(options.scale),
      layout_(LayoutScreen(options.width, options.height)) {
  Fl_Group::current(nullptr);
  window_ = std::make_unique<ScreenWindow>(scale_.ToDesktop(options.width),
                                           scale_.ToDesktop(options.height));
  window_->end();
  window_->color(fl_rgb_color(kMarginGrey));
  // Resizable from the smallest scale up, as large as the desktop allows.
  const Scale smallest(kMinScale);
  window_->size_range(smallest.ToDesktop(options.width), smallest.ToDesktop(options.height));
  Build();
}

Screen::~Screen() {
  // A slide still running would otherwise call SlideStep with a Screen that no longer exists.
  Fl::remove_timeout(SlideStep, this);
  popups_.reset();  // before the window that holds the popup
  window_.reset();
  Fl::do_widget_deletion();  // an old stage, when the scale changed since the last wait
}

// A window 500 wide with a stage of 480 puts the stage at 10. When the window is the smaller one
// the place stays at 0, so the stage is cut at the right or bottom.
Box Screen::StagePlace() const {
  const int w = scale_.ToDesktop(options_.width);
  const int h = scale_.ToDesktop(options_.height);
  return {std::max(0, (window_->w() - w) / 2), std::max(0, (window_->h() - h) / 2), w, h};
}

void Screen::Build() {
  const Box stage = StagePlace();
  stage_ = &AddChild<ProgramWindow>(*window_, stage.x, stage.y, stage.w, stage.h);
  stage_->end();
  stage_->color(kScreenColor);
  const Box top = ToDesktop(layout_.topBar);
  const Box menu = ToDesktop(layout_.menuBar);
  const Box panel = ToDesktop(layout_.panel);
  top_ = &AddChild<TopBar>(*stage_, top.x, top.y, top.w, top.h, scale_);
  menu_ = &AddChild<MenuBar>(*stage_, menu.x, menu.y, menu.w, menu.h, scale_);
  // A window of its own, so that PlacePanel can cut it short while the panel inside keeps its full
  // size.
  panelWindow_ = &AddChild<Fl_Double_Window>(*stage_, panel.x, panel.y, panel.w, panel.h);
  panelWindow_->end();
  panel_ = &AddChild<InputPanel>(*panelWindow_, 0, 0, panel.w, panel.h, scale_);
  panelWindow_->hide();
  popups_ = std::make_unique<PopupHost>(*stage_, scale_);
  menu_->OnPanelButton([this] { ShowPanel(!panelShown_); });
}

// Rebuilds everything on the stage, so windows got from AddWindow go with the old stage and
// references to them must not be used afterwards. Only the Latin setting and the panel's state are
// carried over. An open popup closes with -1 first, as it is a child of the stage.
void Screen::SetScale(const Scale& scale) {
  const bool latin = panel_->Latin();
  const bool panelShown = panelShown_;
  Fl::remove_timeout(SlideStep, this);
  popups_.reset();
  RemoveChild(*stage_);
  scale_ = scale;
  // The new panel starts hidden; with the old flag still true, the ShowPanel below would return
  // early and leave it so.
  panelShown_ = false;
  sliding_ = false;
  Build();
  panel_->UseLatin(latin);
  if (window_->shown()) {
    // A child window added to one that is already up does not appear until it is shown.
    stage_->show();
  }
  ShowPanel(panelShown, false);
}

Scale Screen::FittingWindow(int w, int h) const {
  const double across = static_cast<double>(w) / options_.width;
  const double down = static_cast<double>(h) / options_.height;
  // A 240 x 320 screen in a 600 x 640 window gives 2.5 across and 2.0 down; the smaller fits both
  // ways and leaves a margin at the sides.
  return Scale(std::min(across, down));
}

void Screen::Centre() {
  const Box stage = StagePlace();
  if (stage.x != stage_->x() || stage.y != stage_->y()) {
    stage_->position(stage.x, stage.y);
    // Repaints the margin where the stage lay before.
    window_->redraw();
  }
}

void Screen::Show() {
  window_->show();
  if (!panelShown_) {
    panelWindow_->hide();
  }
}

Box Screen::PopupBounds() const {
  const Box menu = ToDesktop(layout_.menuBar);
  // The space from the window's top to the menu bar, so popups do not cover the bar.
  return {0, 0, menu.w, menu.y};
}

void Screen::PlacePanel(int desktopY) {
  const Box panel = ToDesktop(layout_.panel);
  // Clipped by the menu bar's top while it slides: the window is cut to what
  // has come out so far.
  const int bottom = ToDesktop(layout_.menuBar).y;
  // With the menu bar at 588 and a panel 160 high, a top at 548 shows 40 pixels. The height stays
  // at least 1, so the window is never empty.
  const int height = std::max(1, std::min(panel.h, bottom - desktopY));
  panelWindow_->resize(panel.x, desktopY, panel.w, height);
  // Resizing the window may have resized the panel with it; this puts back its full size, so that
  // sliding uncovers it without squeezing it.
  panel_->resize(0, 0, panel.w, panel.h);
}

void Screen::ShowPanel(bool shown, bool animate) {
  menu_->SetPanelShown(shown);
  // A repeated call during a slide goes on: with `animate` the slide starts over, without it the
  // panel jumps to its final place.
  if (shown == panelShown_ && !sliding_) {
    return;
  }
  panelShown_ = shown;
  Fl::remove_timeout(SlideStep, this);
  sliding_ = false;
  const Box panel = ToDesktop(layout_.panel);
  if (!shown) {
    panelWindow_->hide();
    return;
  }
  if (animate && window_->shown()) {
    sliding_ = true;
    slideY_ = ToDesktop(layout_.menuBar).y - std::max(1, panel.h / kSlideSteps);
    PlacePanel(slideY_);
    Fl::add_timeout(kSlideStepSeconds, SlideStep, this);
  } else {
    PlacePanel(panel.y);
  }
  panelWindow_->show();
  // Showing the panel raised it, so an open popup is shown again to stay above it.
  if (Fl_Window* popup = popups_->Current(); popup && popups_->IsOpen()) {
    popup->show();
  }
}

void Screen::SlideStep(void* data) {
  auto* screen = static_cast<Screen*>(data);
  const Box panel = screen->ToDesktop(screen->layout_.panel);
  // A panel 160 high moves 20 pixels a step, and the last step is cut at its final top. The step
  // is at least 1, or a panel lower than 8 pixels would never arrive and the timer would run on.
  screen->slideY_ = std::max(panel.y, screen->slideY_ - std::max(1, panel.h / kSlideSteps));
  screen->PlacePanel(screen->slideY_);
  if (screen->slideY_ > panel.y) {
    Fl::repeat_timeout(kSlideStepSeconds, SlideStep, data);
  } else {
    screen->sliding_ = false;
  }
}

// The window comes back unshown. Showing it raises it over the panel and the popups, which Restack
// then puts back on top.
ProgramWindow& Screen::AddWindow(const Box& logical) {
  const Box place = ToDesktop(logical);
  ProgramWindow& window = AddChild<ProgramWindow>(*stage_, place.x, place.y, place.w, place.h);
  window.end();
  // Before the panel and the popups, so they stay on top in the group too.
  stage_->insert(window, stage_->find(panelWindow_));
  return window;
}

void Screen::RemoveWindow(ProgramWindow& window) {
  RemoveChild(window);
}

void Screen::Restack() {
  if (panelShown_) {
    panelWindow_->show();
  }
  // IsOpen is asked as well, since a finished popup may still be held and showing it would bring
  // it back.
  if (Fl_Window* popup = popups_->Current(); popup && popups_->IsOpen()) {
    popup->show();
  }
}

}  // namespace plat::gui
