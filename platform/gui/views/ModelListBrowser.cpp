/*
 * Feeds a list box model to FLTK's Fl_Browser_ without storing any lines. FLTK walks opaque item
 * pointers, which here are row numbers in disguise, and the text is looked up in the model when a
 * row is drawn. All rows have the same height, so scroll positions, the full height and the rows
 * in view come from plain arithmetic. The owner sets the source first; after a model change it
 * calls Refresh() before ShowTop() and ShowSelection(), because a reshaping refresh drops both.
 */
#include "platform/gui/views/ModelListBrowser.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdint>

#include "platform/gui/FitText.h"
#include "platform/gui/LabelText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace plat::gui {

namespace {

// Room around a line's text, as FLTK's own browser keeps it (desktop pixels).
constexpr int kLinePadding = 2;
constexpr int kTextLeft = 2;

// An item is its index plus one: FLTK takes a null item for "none".
void* ItemOf(int index) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) + 1);
}
// The pointer is only a number and must not be dereferenced: row 4 travels as 5, and null comes
// back as -1.
int IndexOf(const void* item) {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(item)) - 1;
}

}  // namespace

ModelListBrowser::ModelListBrowser(int x, int y, int w, int h) : Fl_Browser_(x, y, w, h) {
  end();
  // A hold browser keeps the tapped line selected after the release, which is where handle() reads
  // it from.
  type(FL_HOLD_BROWSER);
  when(FL_WHEN_RELEASE_ALWAYS);
}

// Without a model the list counts as empty, so the item functions below hand FLTK null.
int ModelListBrowser::Count() const {
  const auto* model = GetModel<ListBoxModel>(list_);
  return model != nullptr ? model->Count() : 0;
}

std::u16string_view ModelListBrowser::Line(int index) const {
  const auto* model = GetModel<ListBoxModel>(list_);
  if (model == nullptr || !model->Valid(index)) {
    return {};
  }
  return model->items[static_cast<std::size_t>(index)].text;
}

int ModelListBrowser::RowHeight() const {
  return fl_height(textfont(), textsize()) + kLinePadding;
}

void ModelListBrowser::Refresh(bool reshaped) {
  if (reshaped) {
    new_list();  // forgets the top line and the selection it held
  }
  redraw();
}

int ModelListBrowser::TopIndex() const {
  // Rounds down to a line that may be partly hidden: with rows of 16 and position 40 the top index
  // is 2.
  return position() / RowHeight();
}

void ModelListBrowser::ShowTop(int index) {
  position(index * RowHeight());
}

void ModelListBrowser::ShowSelection(int index) {
  // An index past the end clears the selection just as -1 does.
  if (index < 0 || index >= Count()) {
    if (selection() != nullptr) {
      deselect();
    }
  } else if (selection() != ItemOf(index)) {
    select_only(ItemOf(index));
  }
}

int ModelListBrowser::ShownSelection() const {
  return selection() != nullptr ? IndexOf(selection()) : -1;
}

std::vector<DisplayedLine> ModelListBrowser::DisplayedLines() const {
  std::vector<DisplayedLine> shown;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bbox(left, top, width, height);
  const int row = RowHeight();
  // Starts at the first row in view and cuts rows to the box. With rows of 16, position 40 and a
  // box from 0 to 50, row 2 shows 0 to 8, rows 3 and 4 are whole, row 5 shows 40 to 50 and row 6
  // ends the loop.
  for (int index = position() / row; index < Count(); ++index) {
    const int lineTop = top + index * row - position();
    if (lineTop >= top + height) {
      break;
    }
    const int visibleTop = std::max(lineTop, top);
    const int visibleBottom = std::min(lineTop + row, top + height);
    if (visibleBottom > visibleTop) {
      shown.push_back({index, {left, visibleTop, width, visibleBottom - visibleTop}});
    }
  }
  return shown;
}

void* ModelListBrowser::item_first() const {
  return Count() > 0 ? ItemOf(0) : nullptr;
}

void* ModelListBrowser::item_next(void* item) const {
  const int next = IndexOf(item) + 1;
  return next < Count() ? ItemOf(next) : nullptr;
}

void* ModelListBrowser::item_prev(void* item) const {
  const int before = IndexOf(item) - 1;
  // The upper check matters when the model has shrunk since FLTK got the item.
  return before >= 0 && before < Count() ? ItemOf(before) : nullptr;
}

void* ModelListBrowser::item_last() const {
  return Count() > 0 ? ItemOf(Count() - 1) : nullptr;
}

void* ModelListBrowser::item_at(int index) const {
  return index >= 0 && index < Count() ? ItemOf(index) : nullptr;
}

int ModelListBrowser::item_height(void* /*item*/) const {
  return RowHeight();
}

int ModelListBrowser::item_quick_height(void* /*item*/) const {
  return RowHeight();
}

// Lines never scroll sideways: as wide as the list.
int ModelListBrowser::item_width(void* /*item*/) const {
  return 0;
}

int ModelListBrowser::full_width() const {
  return 0;
}

int ModelListBrowser::full_height() const {
  return Count() * RowHeight();
}

int ModelListBrowser::incr_height() const {
  return RowHeight();
}

void ModelListBrowser::item_draw(void* item, int x, int y, int w, int h) const {
  fl_font(textfont(), textsize());
  const std::string text = FitToWidth(ToUtf8(Line(IndexOf(item))), w - 2 * kTextLeft);
  const bool selected = item == selection();
  // The selected line lies on the selection colour, so its ink is chosen to stand out against
  // that.
  Fl_Color ink = selected ? fl_contrast(textcolor(), selection_color()) : textcolor();
  if (!active_r()) {
    ink = fl_inactive(ink);
  }
  fl_color(ink);
  fl_draw(text.c_str(), x + kTextLeft, y + (h + fl_height()) / 2 - fl_descent());
}

int ModelListBrowser::handle(int event) {
  if (event == FL_PUSH) {
    // Noted at the press, because the release alone does not tell whether it began below the last
    // line.
    pressedOnLine_ = find_item(Fl::event_y()) != nullptr;
  }
  const int handled = Fl_Browser_::handle(event);
  // Runs after FLTK's own handling, so ShownSelection() is already the tapped line. The flag is
  // cleared first, so one press reports at most once.
  if (event == FL_RELEASE && pressedOnLine_ && onTap) {
    pressedOnLine_ = false;
    onTap(ShownSelection());
  }
  return handled;
}

}  // namespace plat::gui
