/*
 * Draws the on-screen keyboard and turns pointer events into key presses. Relayout computes the
 * caps from the current layout and the widget's size; drawing, hit testing and Press all work on
 * that one list, so it has to be rebuilt whenever either changes. A pointer release on a key ends
 * in Press, which changes the panel's own state for shift and switch and reports the other keys to
 * the listener.
 */
#include "platform/gui/InputPanel.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/gui/LabelText.h"
#include "platform/gui/Palette.h"

namespace plat::gui {

namespace {
constexpr int kKeyGap = 1;  // logical pixels between keys

}  // namespace

InputPanel::InputPanel(int x, int y, int w, int h, const Scale& scale)
    : Fl_Widget(x, y, w, h), scale_(scale) {
  box(FL_FLAT_BOX);
  color(kPanelColor);
  Relayout();
}

const KeyboardLayout& InputPanel::Layout() const {
  return *layout_;
}

void InputPanel::UseLatin(bool latin) {
  UseLayout(latin ? LatinLayout() : RussianLayout());
}

// The panel keeps only the address, so the layout must outlive it. Shift and the pressed key are
// dropped because pressed_ is an index into the old caps and could light an unrelated key among
// the new ones.
void InputPanel::UseLayout(const KeyboardLayout& layout) {
  layout_ = &layout;
  shift_ = false;
  pressed_ = -1;
  Relayout();
  redraw();
}

void InputPanel::resize(int x, int y, int w, int h) {
  Fl_Widget::resize(x, y, w, h);
  Relayout();
}

void InputPanel::Relayout() {
  caps_ = LayoutKeys(Layout(), w(), h());
}

int InputPanel::CapAt(int px, int py) const {
  for (std::size_t i = 0; i < caps_.size(); ++i) {
    // Caps are relative to the panel while FLTK's event positions are relative to the window,
    // hence the subtraction.
    if (caps_[i].box.Contains(px - x(), py - y())) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void InputPanel::Emit(PanelInput input) {
  if (listener_) {
    listener_(input);
  }
}

bool InputPanel::Press(std::size_t capIndex) {
  if (capIndex >= caps_.size()) {
    return false;
  }
  const KeyDef& key = *caps_[capIndex].key;
  switch (key.action) {
    case KeyAction::kText: {
      // The text is taken before shift is cleared, since KeyText depends on it. Shift is already
      // off when the listener runs.
      const std::u16string text(KeyText(key, shift_));
      if (shift_) {
        shift_ = false;
        redraw();
      }
      Emit({PanelInput::Kind::kText, text});
      break;
    }
    case KeyAction::kBackspace:
      Emit({PanelInput::Kind::kBackspace, {}});
      break;
    case KeyAction::kEnter:
      Emit({PanelInput::Kind::kEnter, {}});
      break;
    case KeyAction::kShift:
      shift_ = !shift_;
      redraw();
      break;
    case KeyAction::kSwitch:
      UseLayout(NextLayout(*layout_));
      break;
    case KeyAction::kSpacer:
      break;
  }
  return true;
}

int InputPanel::handle(int event) {
  switch (event) {
    case FL_PUSH:
      pressed_ = CapAt(Fl::event_x(), Fl::event_y());
      redraw();
      return 1;
    case FL_DRAG: {
      // The lit key follows the pointer, so sliding from one key to another before letting go
      // types the second. Off the keys the index is -1 and nothing is lit.
      const int over = CapAt(Fl::event_x(), Fl::event_y());
      if (over != pressed_) {
        pressed_ = over;
        redraw();
      }
      return 1;
    }
    case FL_RELEASE: {
      const int released = CapAt(Fl::event_x(), Fl::event_y());
      const int was = pressed_;
      pressed_ = -1;
      redraw();
      // A release that lands on a key other than the last one lit types nothing, nor does one
      // outside the keys.
      if (released >= 0 && released == was) {
        Press(static_cast<std::size_t>(released));
      }
      return 1;
    }
    default:
      return Fl_Widget::handle(event);
  }
}

void InputPanel::draw() {
  draw_box();
  const int gap = scale_.ToDesktop(kKeyGap);
  // Caps grow with the keys on a wide panel, never below the system size.
  const int capHeight = caps_.empty() ? 0 : caps_.front().box.h;
  fl_font(FL_HELVETICA, std::max(scale_.UiFontSize(), capHeight / 2));
  for (std::size_t i = 0; i < caps_.size(); ++i) {
    const KeyCap& cap = caps_[i];
    const KeyDef& key = *cap.key;
    const bool special = key.action != KeyAction::kText || key.text == u" ";
    const bool lit = static_cast<int>(i) == pressed_ || (key.action == KeyAction::kShift && shift_);
    const int kx = x() + cap.box.x + gap;
    const int ky = y() + cap.box.y + gap;
    // The gap is taken from the left and top of each cap: with a gap of 1, a cap at 40 that is 20
    // wide is painted from 41 for 19 pixels.
    const int kw = cap.box.w - gap;
    const int kh = cap.box.h - gap;
    fl_color(lit ? kLitColor : special ? kSpecialKeyColor : kKeyColor);
    fl_rectf(kx, ky, kw, kh);
    fl_color(lit ? FL_WHITE : kKeyTextColor);
    // The switch key names the layout it switches to.
    const std::u16string_view cap16 =
        key.action == KeyAction::kSwitch ? NextLayout(*layout_).name : KeyText(key, shift_);
    const std::string label = ToUtf8(cap16);
    // fl_draw(text, x, y) reads nothing special into "@" or "&".
    const int tw = static_cast<int>(fl_width(label.c_str()));
    const int tx = kx + (kw - tw) / 2;
    // fl_draw wants the baseline. For a key 30 high and a font of height 16 and descent 4 it is 23
    // - 4 = 19 below the key's top, which leaves 7 pixels above and below the text.
    const int ty = ky + (kh + fl_height()) / 2 - fl_descent();
    fl_draw(label.c_str(), tx, ty);
  }
}

}  // namespace plat::gui
