// "RichInk": the read-only text view, an Fl_Text_Display over the model's
// text with CR LF made LF, wrapped to the window when the program asked for
// it, with the model's selection shown and a drag reported by SelectText.
#include <FL/Fl.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/TextMarksPainter.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/TextMarks.h"

namespace plat::gui {

namespace {

// Owns its buffer: detached before the display's own destructor runs, so no
// order of deletion leaves the display pointing at a freed buffer.
class OwningTextDisplay : public Fl_Text_Display {
 public:
  OwningTextDisplay(int x, int y, int w, int h) : Fl_Text_Display(x, y, w, h) { buffer(&text_); }
  ~OwningTextDisplay() override { buffer(nullptr); }
  Fl_Text_Buffer& Text() { return text_; }
  // Fonts take effect on the laid-out lines only with the buffer attached
  // anew.
  void Reattach() {
    buffer(nullptr);
    buffer(&text_);
  }
  std::function<void(int startByte, int endByte)> onSelect;
  std::function<void()> onTap;
  // What the display laid out: its lines (wrapped ones counted), the lines
  // that show at once, and the first shown (0-based).
  int LaidOutLines() const { return mNBufferLines + 1; }
  int ShownLines() const { return mNVisibleLines; }
  int TopLine() const { return mTopLineNum - 1; }

  // The marks and their arrow, drawn over the text.
  void SetMarks(std::vector<MarkBytes> marks, int scaleFactor) {
    marks_ = std::move(marks);
    scaleFactor_ = scaleFactor;
  }
  std::function<void()> onMarkArrow;
  // The arrow's place from the widget's corner.
  Box ArrowInWidget() const {
    Box arrow = ArrowPlace();
    arrow.x -= x();
    arrow.y -= y();
    return arrow;
  }
  // The shown line that holds the byte, from 0, with wrapped lines counted.
  int LineOfByte(int byte) const { return count_lines(0, byte, true); }

 protected:
  void draw() override {
    Fl_Text_Display::draw();
    const Box area{text_area.x, text_area.y, text_area.w, text_area.h};
    PaintMarks(*this, marks_, area);
    if (!marks_.empty()) PaintNextMarkArrow(ArrowPlace());
  }

  int handle(int event) override {
    // Keys are the platform's (the view's model scrolls and copies).
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
      return 0;
    }
    if (event == FL_PUSH && !marks_.empty() && onMarkArrow &&
        ArrowPlace().Contains(Fl::event_x(), Fl::event_y())) {
      onMarkArrow();
      return 1;
    }
    if (event == FL_PUSH && onTap) {
      onTap();
    }
    const int handled = Fl_Text_Display::handle(event);
    if (event == FL_RELEASE && onSelect) {
      int start = 0;
      int end = 0;
      if (text_.selection_position(&start, &end) != 0) {
        onSelect(start, end);
      } else {
        onSelect(insert_position(), insert_position());
      }
    }
    return handled;
  }

 private:
  Box ArrowPlace() const {
    return NextMarkArrowPlace({text_area.x, text_area.y, text_area.w, text_area.h}, scaleFactor_);
  }

  Fl_Text_Buffer text_;
  std::vector<MarkBytes> marks_;
  int scaleFactor_ = 1;
};

// A border box whose inside starts a little in from the left and the top,
// so the text does not touch the frame (FLTK 1.3's text margins are fixed
// pixels); one box type per scale.
constexpr int kTextInsetLeft = 2;  // logical pixels, with the frame line
constexpr int kTextInsetTop = 1;

void DrawInsetBorder(int x, int y, int w, int h, Fl_Color color) {
  fl_color(color);
  fl_rectf(x, y, w, h);
  fl_color(FL_BLACK);
  fl_rect(x, y, w, h);
}

Fl_Boxtype InsetBorderBox(int factor) {
  const int clamped = std::clamp(factor, 1, kMaxScale);
  const auto type = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + clamped);
  const int left = 1 + kTextInsetLeft * clamped;
  const int top = 1 + kTextInsetTop * clamped;
  Fl::set_boxtype(type, DrawInsetBorder, static_cast<uchar>(left), static_cast<uchar>(top),
                  static_cast<uchar>(left + 1), static_cast<uchar>(top + 1));
  return type;
}

class TextView : public View {
 public:
  TextView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), display_(&AddChild<OwningTextDisplay>(frame, 0, 0, 1, 1)) {
    display_->box(InsetBorderBox(GetScale().Factor()));
    display_->color(FL_WHITE);
    display_->scrollbar_width(GetScale().ScrollbarWidth());
    display_->onSelect = [this](int startByte, int endByte) {
      const int start = static_cast<int>(image_.ToUnit(static_cast<std::size_t>(startByte)));
      const int end = static_cast<int>(image_.ToUnit(static_cast<std::size_t>(endByte)));
      HWND handle = Handle();
      Post([handle, start, end] { SelectText(handle, start, end); });
    };
    display_->onMarkArrow = [this] {
      HWND handle = Handle();
      Post([handle] { TapNextMarkArrow(handle); });
    };
    display_->onTap = [this] {
      HWND handle = Handle();
      Post([handle] { TapTextView(handle); });
    };
  }

  Fl_Widget& Widget() override { return *display_; }

  void Describe(DumpLine& line, DumpWriter& /*items*/) override {
    char* shown = display_->Text().text();
    line.Utf8("shows", shown != nullptr ? shown : "")
        .Flag("wrap", wrapped_)
        .Int("size", display_->textsize())
        .Int("top", display_->TopLine())
        .Int("page", display_->ShownLines())
        .Int("marks", static_cast<int>(marks_.size()));
    if (!marks_.empty()) {
      const Box widget = ScreenPlaceOf(*display_);
      const Box arrow = display_->ArrowInWidget();
      line.Place("arrow", {widget.x + arrow.x, widget.y + arrow.y, arrow.w, arrow.h});
    }
    std::free(shown);
  }

  void SyncModel(const WindowState& /*state*/, bool dirty) override {
    const auto* model = GetModel<TextViewModel>(Handle());
    if (model == nullptr) {
      return;
    }
    ReportLayout(*model);
    if (!dirty && !first_) {
      return;
    }
    first_ = false;
    bool relayout = false;
    if (model->text != text_) {
      text_ = model->text;
      image_ = TextBufferImage(text_);
      display_->Text().text(image_.Utf8().c_str());
      shownTop_ = -1;
    }
    const FltkFont font = FontOf(model->font);
    if (font.face != display_->textfont() || font.size != display_->textsize()) {
      display_->textfont(font.face);
      display_->textsize(font.size);
      relayout = true;
    }
    if (model->wrapToWindow != wrapped_) {
      wrapped_ = model->wrapToWindow;
      display_->wrap_mode(wrapped_ ? Fl_Text_Display::WRAP_AT_BOUNDS : Fl_Text_Display::WRAP_NONE,
                          0);
      relayout = true;
    }
    if (relayout) {
      display_->Reattach();
      shownTop_ = -1;
    }
    const TextSelection& selection = model->selection;
    if (selection.Empty()) {
      display_->Text().unselect();
    } else {
      display_->Text().select(static_cast<int>(image_.ToByte(selection.Start())),
                              static_cast<int>(image_.ToByte(selection.End())));
    }
    if (model->topLine != shownTop_) {
      shownTop_ = model->topLine;
      display_->scroll(shownTop_ + 1, 0);
    }
    SyncMarks(model->marks);
    Redraw();
  }

 private:
  // The marks in bytes of the buffer; a mark shown since the last time
  // gets its line first, counted as the display wraps it.
  void SyncMarks(const TextMarks& marks) {
    std::vector<MarkBytes> bytes;
    for (const TextMarks::Run& run : marks.runs) {
      bytes.push_back(
          {static_cast<int>(image_.ToByte(run.begin)), static_cast<int>(image_.ToByte(run.end))});
    }
    marks_ = bytes;
    display_->SetMarks(std::move(bytes), GetScale().Factor());
    if (marks.scrolls == shownScrolls_) return;
    shownScrolls_ = marks.scrolls;
    if (marks.shown >= 0 && static_cast<std::size_t>(marks.shown) < marks_.size()) {
      display_->scroll(
          display_->LineOfByte(marks_[static_cast<std::size_t>(marks.shown)].begin) + 1, 0);
    }
  }

  // The model scrolls by the lines this display lays out, and follows a
  // scroll by the wheel or the scroll bar, so the keys go on from there.
  void ReportLayout(const TextViewModel& model) {
    HWND handle = Handle();
    const int lines = display_->LaidOutLines();
    const int page = display_->ShownLines();
    if (page > 0 && (lines != model.layoutLines || page != model.layoutPage)) {
      Post([handle, lines, page] { SetTextViewLayout(handle, lines, page); });
    }
    const int top = display_->TopLine();
    if (shownTop_ >= 0 && top != shownTop_ && top != model.topLine) {
      shownTop_ = top;
      Post([handle, top] { ScrollTextView(handle, top); });
    }
  }

  OwningTextDisplay* display_;
  std::vector<MarkBytes> marks_;
  unsigned shownScrolls_ = 0;
  std::u16string text_;
  TextBufferImage image_{u""};
  bool first_ = true;
  bool wrapped_ = false;
  int shownTop_ = -1;
};

}  // namespace

std::unique_ptr<View> MakeTextView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<TextView>(window, frame, context);
}

}  // namespace plat::gui
