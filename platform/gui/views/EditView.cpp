// "EDIT": the text, selection and caret from the model.
//
// The input widget never edits itself: keys go on to the screen window,
// which types them into the focused edit box through the simulated input
// (as the on-screen keyboard does), and a tap or drag that moves the caret
// or the selection is reported with SelectText. The model then comes back.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

class ModelInput : public Fl_Input {
 public:
  ModelInput(int x, int y, int w, int h) : Fl_Input(x, y, w, h) {}
  std::function<void(int anchorByte, int caretByte)> onSelect;

 protected:
  int handle(int event) override {
    switch (event) {
      case FL_KEYBOARD:
      case FL_SHORTCUT:
      case FL_PASTE:
        return 0;  // typed by the back end into the model
      case FL_RELEASE: {
        const int handled = Fl_Input::handle(event);
        if (onSelect) {
          onSelect(mark(), position());
        }
        return handled;
      }
      default:
        return Fl_Input::handle(event);
    }
  }
};

class EditView : public View {
 public:
  EditView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), input_(&AddChild<ModelInput>(frame, 0, 0, 1, 1)) {
    input_->box(FL_BORDER_BOX);
    input_->when(FL_WHEN_NEVER);
    input_->onSelect = [this](int anchorByte, int caretByte) {
      const int anchor = static_cast<int>(image_.ToUnit(static_cast<std::size_t>(anchorByte)));
      const int caret = static_cast<int>(image_.ToUnit(static_cast<std::size_t>(caretByte)));
      HWND handle = Handle();
      Post([handle, anchor, caret] { SelectText(handle, anchor, caret); });
    };
  }

  Fl_Widget& Widget() override { return *input_; }

  void Describe(DumpLine& line, DumpWriter& /*items*/) override {
    line.Utf8("shows", input_->value());
  }

  void SyncModel(const WindowState& /*state*/, bool dirty) override {
    const auto* model = GetModel<EditModel>(Handle());
    if (model == nullptr) {
      return;
    }
    bool changed = false;
    if (model->text != text_ || input_->size() != static_cast<int>(image_.Utf8().size())) {
      text_ = model->text;
      image_ = TextBufferImage(text_);
      input_->value(image_.Utf8().c_str());
      changed = true;
    }
    const FltkFont font = FontOf(model->font);
    if (font.face != input_->textfont() || font.size != input_->textsize()) {
      input_->textfont(font.face);
      input_->textsize(font.size);
      changed = true;
    }
    const int caret = static_cast<int>(image_.ToByte(model->selection.caret));
    const int anchor = static_cast<int>(image_.ToByte(model->selection.anchor));
    if (dirty || changed || caret != input_->position() || anchor != input_->mark()) {
      input_->position(caret, anchor);
      changed = true;
    }
    if (changed) {
      Redraw();
    }
  }

 private:
  ModelInput* input_;
  std::u16string text_;
  TextBufferImage image_{u""};
};

}  // namespace

std::unique_ptr<View> MakeEditView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<EditView>(window, frame, context);
}

}  // namespace plat::gui
