// "BUTTON": push buttons, check boxes, radio buttons and group boxes.
//
// FLTK's check and round buttons flip their own value when clicked; here the
// value always comes back from the model, since a non-automatic button only
// notifies and the program decides the check state.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

// Logical pixels of the handheld's check box and radio button: a mark of
// its own size whatever the font, the text a little way after it. (FLTK
// sizes the mark by the label's font, which leaves it small at a scale and
// the text against it.)
constexpr int kMarkSide = 11;
constexpr int kMarkLeft = 1;
constexpr int kMarkGap = 4;

template <class Base, bool kRound>
class MarkButton : public Base {
 public:
  explicit MarkButton(const Scale& scale) : Base(0, 0, 1, 1), scale_(scale) {
    Base::align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  }

 protected:
  void draw() override {
    const Fl_Color paper = Base::parent() != nullptr ? Base::parent()->color() : FL_WHITE;
    Base::draw_box(FL_FLAT_BOX, Base::x(), Base::y(), Base::w(), Base::h(), paper);
    const int side = scale_.ToDesktop(kMarkSide);
    const int mx = Base::x() + scale_.ToDesktop(kMarkLeft);
    const int my = Base::y() + (Base::h() - side) / 2;
    const Fl_Color ink = Base::active_r() ? FL_BLACK : FL_INACTIVE_COLOR;
    fl_line_style(FL_SOLID, scale_.Thickness(1));
    if (kRound) {
      fl_color(FL_WHITE);
      fl_pie(mx, my, side, side, 0, 360);
      fl_color(ink);
      fl_arc(mx, my, side, side, 0, 360);
      if (Base::value() != 0) {
        const int dot = side / 2;
        fl_pie(mx + (side - dot) / 2, my + (side - dot) / 2, dot, dot, 0, 360);
      }
    } else {
      fl_color(FL_WHITE);
      fl_rectf(mx, my, side, side);
      fl_color(ink);
      fl_rect(mx, my, side, side);
      if (Base::value() != 0) {
        fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, scale_.Thickness(2));
        fl_line(mx + side / 5, my + side / 2, mx + side * 2 / 5, my + side * 3 / 4,
                mx + side * 4 / 5, my + side / 4);
      }
    }
    fl_line_style(0);
    const int lx = mx + side + scale_.ToDesktop(kMarkGap);
    Base::draw_label(lx, Base::y(), Base::x() + Base::w() - lx, Base::h());
  }

 private:
  Scale scale_;
};

class ButtonView : public View {
 public:
  ButtonView(HWND window, Fl_Group& frame, ViewContext& context, DWORD type)
      : View(window, context), button_(&Make(frame, type, context.scale)), push_(IsPush(type)) {
    button_->callback(
        [](Fl_Widget*, void* data) {
          auto* view = static_cast<ButtonView*>(data);
          view->ShowCheck();
          HWND handle = view->Handle();
          view->Post([handle] { TapButton(handle); });
        },
        this);
  }

  Fl_Widget& Widget() override { return *button_; }

  void Describe(DumpLine& line, DumpWriter& /*items*/) override {
    line.Text("shows", StripMnemonics(text_)).Int("value", button_->value());
  }

  void SyncModel(const WindowState& state, bool /*dirty*/) override {
    const auto* model = GetModel<ButtonModel>(Handle());
    if (model == nullptr) {
      return;
    }
    const std::u16string label = text_;
    if (state.text != text_) {
      text_ = state.text;
      button_->copy_label(FltkLabel(StripMnemonics(text_), LabelUse::kButton).c_str());
    }
    const FltkFont font = FontOf(model->font);
    const int shown = button_->value();
    ShowCheck();
    if (label != text_ || font.face != button_->labelfont() || font.size != button_->labelsize() ||
        shown != button_->value()) {
      button_->labelfont(font.face);
      button_->labelsize(font.size);
      Redraw();
    }
  }

 private:
  Fl_Button* button_;
  bool push_;
  std::u16string text_;

  static bool IsPush(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON; }

  static Fl_Button& Make(Fl_Group& frame, DWORD type, const Scale& scale) {
    switch (type) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
        return AddChild<MarkButton<Fl_Check_Button, false>>(frame, scale);
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return AddChild<MarkButton<Fl_Round_Button, true>>(frame, scale);
      default:
        return AddChild<Fl_Button>(frame, 0, 0, 1, 1);
    }
  }

  void ShowCheck() {
    const auto* model = GetModel<ButtonModel>(Handle());
    if (model == nullptr) {
      return;
    }
    // While the finger holds it, FLTK shows the button as it will be; set
    // from the model meanwhile, the release would not count as a click.
    if (Fl::pushed() == button_) {
      return;
    }
    button_->value(push_ ? (model->pushed ? 1 : 0) : (model->check != BST_UNCHECKED ? 1 : 0));
  }
};

// A group box: a frame with its title, taking no taps.
class GroupBoxView : public View {
 public:
  GroupBoxView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), box_(&AddChild<Fl_Box>(frame, 0, 0, 1, 1)) {
    box_->box(FL_ENGRAVED_FRAME);
    box_->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
  }

  Fl_Widget& Widget() override { return *box_; }

  void Describe(DumpLine& line, DumpWriter& /*items*/) override {
    line.Text("shows", StripMnemonics(text_));
  }

  void SyncModel(const WindowState& state, bool /*dirty*/) override {
    const auto* model = GetModel<ButtonModel>(Handle());
    const FltkFont font = FontOf(model != nullptr ? model->font : nullptr);
    if (state.text == text_ && font.face == box_->labelfont() && font.size == box_->labelsize()) {
      return;
    }
    text_ = state.text;
    box_->copy_label(FltkLabel(StripMnemonics(text_), LabelUse::kWidget).c_str());
    box_->labelfont(font.face);
    box_->labelsize(font.size);
    Redraw();
  }

 private:
  Fl_Box* box_;
  std::u16string text_;
};

}  // namespace

std::unique_ptr<View> MakeButtonView(HWND window, Fl_Group& frame, ViewContext& context) {
  const DWORD type = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & BS_TYPEMASK;
  if (type == BS_GROUPBOX) {
    return std::make_unique<GroupBoxView>(window, frame, context);
  }
  return std::make_unique<ButtonView>(window, frame, context, type);
}

}  // namespace plat::gui
