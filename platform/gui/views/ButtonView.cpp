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

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

class ButtonView : public View {
 public:
  ButtonView(HWND window, Fl_Group& frame, ViewContext& context, DWORD type)
      : View(window, context), button_(&Make(frame, type)), push_(IsPush(type)) {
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

  static Fl_Button& Make(Fl_Group& frame, DWORD type) {
    switch (type) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
        return AddChild<Fl_Check_Button>(frame, 0, 0, 1, 1);
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return AddChild<Fl_Round_Button>(frame, 0, 0, 1, 1);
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
