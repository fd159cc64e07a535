/*
 * Draws and runs two FLTK bars: a top bar with a title and an optional ok button, and a menu bar
 * with text buttons and a keyboard button at its right end. Mouse events change pressed flags and
 * ask for a redraw; a release over the pressed button then calls the handler set on the bar. The
 * menu bar's buttons report through FLTK callbacks, which the bar turns into an index or a panel
 * request. Sizes are logical pixels that Scale converts, and the setters redraw only on a change.
 */
#include "platform/gui/Bars.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/gui/FitText.h"
#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/Palette.h"

namespace plat::gui {

namespace {

constexpr int kTitleMargin = 6;  // logical pixels left of the title
constexpr int kOkWidth = 24;
constexpr int kOkMargin = 3;
constexpr int kButtonPadding = 8;  // each side of a menu bar button's text
constexpr int kMinButtonWidth = 36;
constexpr int kPanelButtonWidth = 30;

// Text drawn as it is, cut with an ellipsis when it does not fit.
void DrawFitted(const std::string& text, int x, int baseline, int width) {
  fl_draw(FitToWidth(text, width).c_str(), x, baseline);
}

// Centres a line of text in a box by the metrics of the current font, so fl_font must come first.
// For h 26, font height 16 and descent 4 the baseline is y + 17, with the line reaching from y + 5
// to y + 21.
int Baseline(int y, int h) {
  return y + (h + fl_height()) / 2 - fl_descent();
}

}  // namespace

TopBar::TopBar(int x, int y, int w, int h, const Scale& scale)
    : Fl_Widget(x, y, w, h), scale_(scale) {
  box(FL_FLAT_BOX);
  color(kTopBarColor);
}

void TopBar::SetTitle(std::u16string_view title) {
  if (title != title_) {
    title_ = std::u16string(title);
    redraw();
  }
}

void TopBar::ShowOk(bool shown) {
  if (shown != okShown_) {
    okShown_ = shown;
    redraw();
  }
}

// Used for drawing, hit testing and the title's limit, so the three agree.
Box TopBar::OkBox() const {
  const int width = scale_.ToDesktop(kOkWidth);
  const int margin = scale_.ToDesktop(kOkMargin);
  return {x() + w() - width - margin, y() + margin, width, h() - 2 * margin};
}

void TopBar::draw() {
  draw_box();
  fl_font(FL_HELVETICA_BOLD, scale_.FontSize(kTitleFontSize));
  fl_color(FL_WHITE);
  const int left = x() + scale_.ToDesktop(kTitleMargin);
  // The title ends one margin before the ok box. At one desktop pixel per logical pixel and a
  // width of 240, the box starts at 213 and the title runs from 6 to 210.
  const int right = okShown_ ? OkBox().x - scale_.ToDesktop(kOkMargin) : x() + w();
  DrawFitted(ToUtf8(title_), left, Baseline(y(), h()), right - left);
  if (okShown_) {
    const Box ok = OkBox();
    fl_color(okPressed_ ? kLitColor : kOkColor);
    fl_rectf(ok.x, ok.y, ok.w, ok.h);
    fl_color(FL_WHITE);
    fl_rect(ok.x, ok.y, ok.w, ok.h);
    fl_font(FL_HELVETICA_BOLD, scale_.UiFontSize());
    const int tw = static_cast<int>(fl_width("ok"));
    fl_draw("ok", ok.x + (ok.w - tw) / 2, Baseline(ok.y, ok.h));
  }
}

int TopBar::handle(int event) {
  if (!okShown_) {
    return Fl_Widget::handle(event);
  }
  const bool over = OkBox().Contains(Fl::event_x(), Fl::event_y());
  switch (event) {
    case FL_PUSH:
      okPressed_ = over;
      redraw();
      // FLTK sends the drags and the release to the widget that accepts the push, so a press
      // beside the ok box is declined here and starts nothing.
      return over ? 1 : 0;
    case FL_DRAG:
      if (over != okPressed_) {
        // Sliding off the box releases the button's look and sliding back restores it, so the
        // press can be abandoned.
        okPressed_ = over;
        redraw();
      }
      return 1;
    case FL_RELEASE:
      if (okPressed_) {
        okPressed_ = false;
        redraw();
        if (over && onOk_) {
          // Called last, with the pressed state already reset and no member used afterwards.
          onOk_();
        }
      }
      return 1;
    default:
      return Fl_Widget::handle(event);
  }
}

BarButton::BarButton(int x, int y, int w, int h, const Scale& scale, std::u16string text)
    : Fl_Widget(x, y, w, h), scale_(scale), text_(std::move(text)) {}

// Measures with the font and size that draw() uses, which leaves that font current. At one desktop
// pixel per logical pixel, a text 15 wide needs 31 and gets the minimum 36, while one 50 wide gets
// 66.
int BarButton::PreferredWidth(const Scale& scale, std::u16string_view text) {
  fl_font(FL_HELVETICA, scale.UiFontSize());
  const int textWidth = static_cast<int>(fl_width(ToUtf8(text).c_str()));
  return std::max(scale.ToDesktop(kMinButtonWidth),
                  textWidth + scale.ToDesktop(2 * kButtonPadding));
}

void BarButton::SetLit(bool lit) {
  if (lit != lit_) {
    lit_ = lit;
    redraw();
  }
}

void BarButton::draw() {
  const bool lit = lit_ || pressed_;
  fl_color(lit ? kLitColor : kMenuBarColor);
  // The top pixel row is left free for the line that MenuBar::draw puts there.
  fl_rectf(x(), y() + 1, w(), h() - 1);
  fl_font(FL_HELVETICA, scale_.UiFontSize());
  fl_color(lit ? FL_WHITE : FL_BLACK);
  const std::string text = ToUtf8(text_);
  const int tw = static_cast<int>(fl_width(text.c_str()));
  fl_draw(text.c_str(), x() + (w() - tw) / 2, Baseline(y(), h()));
}

int BarButton::handle(int event) {
  const bool over = Fl::event_inside(this) != 0;
  switch (event) {
    case FL_PUSH:
      pressed_ = true;
      redraw();
      return 1;
    case FL_DRAG:
      if (over != pressed_) {
        pressed_ = over;
        redraw();
      }
      return 1;
    case FL_RELEASE:
      if (pressed_) {
        pressed_ = false;
        redraw();
        if (over) {
          // Leads to MenuBar::ButtonCallback, whose handler may replace the buttons, so nothing of
          // this button is used after it.
          do_callback();
        }
      }
      return 1;
    default:
      return Fl_Widget::handle(event);
  }
}

namespace {

// The input panel's button: a small keyboard, lit while the panel shows.
class PanelButton : public Fl_Widget {
 public:
  PanelButton(int x, int y, int w, int h, const MenuBar& bar) : Fl_Widget(x, y, w, h), bar_(bar) {}

 protected:
  void draw() override {
    // The lit state is read from the bar at each draw, which is why SetPanelShown has to redraw
    // this button.
    const bool lit = bar_.PanelShown();
    fl_color(lit ? kLitColor : kMenuBarColor);
    fl_rectf(x(), y() + 1, w(), h() - 1);
    const Fl_Color ink = lit ? FL_WHITE : FL_BLACK;
    const int kw = w() * 3 / 5;
    const int kh = h() * 2 / 5;
    const int kx = x() + (w() - kw) / 2;
    const int ky = y() + (h() - kh) / 2;
    fl_color(ink);
    fl_rect(kx, ky, kw, kh);
    // Three rows of keys as dots, the space bar as a line.
    const int dot = std::max(1, kh / 8);
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 5; ++col) {
        // Spaces the dots at sixths of the width and quarters of the height, keeping them off the
        // outline. With kw 18 and kh 10, the columns sit at 3, 6, 9, 12 and 15 and the rows at 2
        // and 5.
        fl_rectf(kx + (col + 1) * kw / 6 - dot / 2, ky + (row + 1) * kh / 4 - dot / 2, dot, dot);
      }
    }
    fl_rectf(kx + kw / 4, ky + 3 * kh / 4 - dot / 2, kw / 2, dot);
  }
  int handle(int event) override {
    if (event == FL_PUSH) {
      // Accepting the push is what makes FLTK deliver the release to this button.
      return 1;
    }
    if (event == FL_RELEASE && Fl::event_inside(this)) {
      do_callback();
      return 1;
    }
    return Fl_Widget::handle(event);
  }

 private:
  const MenuBar& bar_;
};

}  // namespace

MenuBar::MenuBar(int x, int y, int w, int h, const Scale& scale)
    : Fl_Group(x, y, w, h), scale_(scale) {
  // The Fl_Group constructor makes the group current, and widgets created later would join it by
  // themselves; children are added explicitly instead.
  end();
  box(FL_FLAT_BOX);
  color(kMenuBarColor);
  const int width = scale_.ToDesktop(kPanelButtonWidth);
  // Created before any text button, because SetButtons takes its left edge as the limit.
  panelButton_ = &AddChild<PanelButton>(*this, x + w - width, y, width, h, *this);
  panelButton_->callback(
      [](Fl_Widget*, void* data) {
        auto* bar = static_cast<MenuBar*>(data);
        if (bar->onPanel_) {
          bar->onPanel_();
        }
      },
      this);
}

// Replaces all text buttons, laid out from the left in label order. Once space runs out they are
// clipped: with a limit of 210 and wanted widths 100, 80 and 60, the third gets 30 and a fourth
// gets 0. Clipped buttons stay in the list, so indexes still match the labels.
void MenuBar::SetButtons(const std::vector<std::u16string>& labels) {
  for (BarButton* button : buttons_) {
    RemoveChild(*button);
  }
  buttons_.clear();
  int left = x();
  const int limit = panelButton_->x();
  for (const std::u16string& label : labels) {
    const int width = std::min(BarButton::PreferredWidth(scale_, label), std::max(0, limit - left));
    BarButton& button = AddChild<BarButton>(*this, left, y(), width, h(), scale_, label);
    button.callback(ButtonCallback, this);
    buttons_.push_back(&button);
    left += width;
  }
  redraw();
}

void MenuBar::ButtonCallback(Fl_Widget* widget, void* data) {
  auto* bar = static_cast<MenuBar*>(data);
  // The position in buttons_ is the label's index, so the buttons need not store one.
  const auto found = std::find(bar->buttons_.begin(), bar->buttons_.end(), widget);
  if (found != bar->buttons_.end() && bar->onButton_) {
    bar->onButton_(static_cast<int>(found - bar->buttons_.begin()));
  }
}

// Reports a button as a click would, without mouse events or a pressed look; an index out of range
// is ignored.
void MenuBar::Tap(int index) {
  if (index >= 0 && index < ButtonCount() && onButton_) {
    onButton_(index);
  }
}

const BarButton* MenuBar::Button(int index) const {
  return index >= 0 && index < ButtonCount() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

Box MenuBar::ButtonBox(int index) const {
  const BarButton* button = Button(index);
  return button ? Box{button->x(), button->y(), button->w(), button->h()} : Box{};
}

// At most one button stays lit; an index that matches none, such as -1, turns them all off.
void MenuBar::SetOpenButton(int index) {
  for (int i = 0; i < ButtonCount(); ++i) {
    buttons_[static_cast<std::size_t>(i)]->SetLit(i == index);
  }
}

// Only records and shows the state; onPanel_ is not called, so a handler may call this without a
// loop.
void MenuBar::SetPanelShown(bool shown) {
  if (shown != panelShown_) {
    panelShown_ = shown;
    panelButton_->redraw();
  }
}

Box MenuBar::PanelButtonBox() const {
  return {panelButton_->x(), panelButton_->y(), panelButton_->w(), panelButton_->h()};
}

void MenuBar::draw() {
  // The children go first, so that the line along the top edge ends up over them.
  Fl_Group::draw();
  fl_color(kBarLineColor);
  fl_xyline(x(), y(), x() + w() - 1);
}

}  // namespace plat::gui
