/*
 * Opens drop-down lists and menus as child windows of the screen and reports each choice through a
 * callback that runs at most once. PopupHost closes the popup before, shows the new one and gives
 * it FLTK's grab, so that taps anywhere reach it. Both kinds of window end in Finish, with a row's
 * index or -1, which lets go of the grab, hides the window and then calls the callback. A finished
 * window stays with the host until it is replaced or closed, so it is not deleted while it handles
 * its own event.
 */
#include "platform/gui/Popups.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <utility>

#include "platform/gui/FitText.h"
#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/Palette.h"

namespace plat::gui {

namespace {

constexpr int kRowPadding = 6;  // logical pixels above and below a menu row's text
constexpr int kSeparatorHeight = 5;
constexpr int kTickColumn = 14;  // room for the tick of a checked row
constexpr int kTextMargin = 8;
constexpr int kBorder = 1;
constexpr int kShortcutGap = 12;  // between a row's text and its shortcut
// Desktop pixels FLTK's browser keeps about a line's text.
constexpr int kBrowserTextInset = 6;

}  // namespace

PopupWindow::PopupWindow(const Box& place, PopupChoice choice)
    : Fl_Double_Window(place.x, place.y, place.w, place.h), choice_(std::move(choice)) {
  box(FL_BORDER_BOX);
  // Left open so the subclass's widgets land inside; each subclass ends it.
}

// A popup deleted without Finish would otherwise leave FLTK's grab pointing at a window that is
// gone.
PopupWindow::~PopupWindow() {
  if (Fl::grab() == this) {
    Fl::grab(nullptr);
  }
}

void PopupWindow::Finish(int index) {
  if (finished_) {
    return;
  }
  // Set before the callback runs: if that opens another popup, the host's Close calls Finish(-1)
  // on this one again, which must return at once and not report a second choice.
  finished_ = true;
  if (Fl::grab() == this) {
    Fl::grab(nullptr);
  }
  hide();
  if (choice_) {
    // Moved out first: the callback may open the next popup, which retires
    // this one.
    PopupChoice choice = std::move(choice_);
    choice(index);
  }
}

int PopupWindow::handle(int event) {
  if (finished_) {
    return 0;
  }
  switch (event) {
    case FL_PUSH:
      // Under the grab every tap comes here; one outside closes the popup.
      if (Fl::event_x() < 0 || Fl::event_y() < 0 || Fl::event_x() >= w() || Fl::event_y() >= h()) {
        Finish(-1);
        return 1;
      }
      break;
    case FL_KEYBOARD:
      if (Fl::event_key() == FL_Escape) {
        Finish(-1);
        return 1;
      }
      break;
    default:
      break;
  }
  return Fl_Double_Window::handle(event);
}

DropListWindow::DropListWindow(const Box& place, const Scale& scale,
                               const std::vector<std::u16string>& items, int selected,
                               PopupChoice choice)
    : PopupWindow(place, std::move(choice)), list_(0, 0, place.w, place.h), items_(items) {
  // list_ was made while this window was still the current group, which is what put it inside;
  // end() stops later widgets from landing here too.
  end();
  list_.box(FL_BORDER_BOX);
  list_.textsize(scale.UiFontSize());
  list_.scrollbar_size(scale.ScrollbarWidth());
  list_.has_scrollbar(Fl_Browser_::VERTICAL);
  for (const std::u16string& item : items) {
    list_.add(FltkLabel(item, LabelUse::kBrowserLine).c_str());
  }
  if (selected >= 0 && selected < static_cast<int>(items.size())) {
    selected_ = selected;
    list_.value(selected + 1);
  }
  // ALWAYS makes a tap on the line already selected count as well; without it, choosing the same
  // item again would not close the list.
  list_.when(FL_WHEN_RELEASE_ALWAYS);
  list_.callback(
      [](Fl_Widget* widget, void* data) {
        auto* window = static_cast<DropListWindow*>(data);
        const int line = static_cast<Fl_Hold_Browser*>(widget)->value();
        if (line > 0 && Fl::event() == FL_RELEASE) {
          window->Finish(line - 1);
        }
      },
      this);
}

int DropListWindow::handle(int event) {
  // Escape goes to the parent window too, so PopupWindow's own Escape handling is reached only
  // when there is no parent. A finished list falls through and refuses the event.
  if (event == FL_KEYBOARD && !Finished() && window() != nullptr) {
    return window()->handle(event);
  }
  return PopupWindow::handle(event);
}

// Moves the highlight without finishing the popup or calling the callback. An index out of range
// is ignored, and the list scrolls only when the line is out of view.
void DropListWindow::ShowHot(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()) || index == selected_) {
    return;
  }
  selected_ = index;
  list_.value(index + 1);
  if (!list_.displayed(index + 1)) {
    list_.middleline(index + 1);
  }
}

// The steps build on each other: the final size decides whether the list scrolls, that decides the
// room for text, and the scroll position is set last, once the lines are in their final form.
void DropListWindow::PlaceNear(const Box& anchor, const Box& bounds, int width, int maxHeight) {
  // The browser keeps a little room inside its frame beyond the lines.
  const int frame = 2 * Fl::box_dh(list_.box());
  int wanted = list_.full_height() + frame;
  if (maxHeight > 0 && wanted > maxHeight) {
    wanted = maxHeight;
  }
  const Box place = PlacePopup(anchor, bounds, width, wanted, false);
  resize(place.x, place.y, place.w, place.h);
  list_.resize(0, 0, place.w, place.h);
  // A line longer than the list ends in an ellipsis rather than being cut.
  const bool scrolls = list_.full_height() + frame > place.h;
  // A list 100 wide with 2 pixels of frame and a 16-pixel scroll bar leaves 100 - 2 - 16 - 6 = 76
  // for the text.
  const int room = place.w - Fl::box_dw(list_.box()) - (scrolls ? list_.scrollbar_size() : 0) -
                   kBrowserTextInset;
  // FitToWidth is handed no font, so the browser's own is made current before anything is
  // measured.
  fl_font(list_.textfont(), list_.textsize());
  for (std::size_t line = 0; line < items_.size(); ++line) {
    const std::string whole = ToUtf8(items_[line]);
    const std::string fitted = FitToWidth(whole, room);
    // Only the browser's line is shortened; items_ keeps the whole text.
    if (fitted != whole) {
      list_.text(static_cast<int>(line) + 1, EscapeUtf8(fitted, LabelUse::kBrowserLine).c_str());
    }
  }
  // The chosen item in view; a list that fits stays at its top, as centring
  // it would scroll past the end.
  if (selected_ >= 0 && list_.full_height() + frame > place.h) {
    list_.middleline(selected_ + 1);
  } else {
    list_.topline(1);
  }
}

MenuWindow::MenuWindow(const Box& place, const Scale& scale, std::vector<MenuRow> rows,
                       PopupChoice choice)
    : PopupWindow(place, std::move(choice)), scale_(scale), rows_(std::move(rows)) {
  end();
}

// PreferredHeight, RowAt, RowPlace and draw all add up these heights, each scaled on its own, so a
// tap hits the row drawn under it. Scaling a sum in one of them could round differently and shift
// the rows.
int MenuWindow::RowHeight(const Scale& scale, const MenuRow& row) {
  return row.separator ? scale.ToDesktop(kSeparatorHeight)
                       : scale.ToDesktop(kUiFontSize + kRowPadding);
}

// At scale 1 a text of 60 with a shortcut of 20 needs 60 + 12 + 20 = 92, plus 14 + 8 + 2 for the
// tick column, margin and borders: 116. Separators ask for no width.
int MenuWindow::PreferredWidth(const Scale& scale, const std::vector<MenuRow>& rows) {
  fl_font(FL_HELVETICA, scale.UiFontSize());
  int widest = 0;
  for (const MenuRow& row : rows) {
    if (!row.separator) {
      int width = static_cast<int>(fl_width(ToUtf8(row.text).c_str()));
      if (!row.shortcut.empty()) {
        width += scale.ToDesktop(kShortcutGap) +
                 static_cast<int>(fl_width(ToUtf8(row.shortcut).c_str()));
      }
      widest = std::max(widest, width);
    }
  }
  return widest + scale.ToDesktop(kTickColumn + kTextMargin + 2 * kBorder);
}

int MenuWindow::PreferredHeight(const Scale& scale, const std::vector<MenuRow>& rows) {
  int height = scale.ToDesktop(2 * kBorder);
  for (const MenuRow& row : rows) {
    height += RowHeight(scale, row);
  }
  return height;
}

// A row owns its top edge but not its bottom one, so a point between two rows belongs to the
// lower. The border and anything past the last row give -1. Separators are returned like other
// rows; the caller has to sort them out.
int MenuWindow::RowAt(int py) const {
  int top = scale_.ToDesktop(kBorder);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const int height = RowHeight(scale_, rows_[row]);
    if (py >= top && py < top + height) {
      return static_cast<int>(row);
    }
    top += height;
  }
  return -1;
}

Box MenuWindow::RowPlace(int index) const {
  int top = scale_.ToDesktop(kBorder);
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const int height = RowHeight(scale_, rows_[static_cast<std::size_t>(row)]);
    if (row == index) {
      return {scale_.ToDesktop(kBorder), top, w() - 2 * scale_.ToDesktop(kBorder), height};
    }
    top += height;
  }
  return {};
}

// A press only lights a row; the choice is made by the release. The pointer may slide to another
// row first, or off the rows to choose nothing.
int MenuWindow::handle(int event) {
  switch (event) {
    case FL_ENTER:
    case FL_MOVE:
    case FL_DRAG:
    case FL_PUSH: {
      // A press outside is left to the base class, which closes the menu with -1.
      if (event == FL_PUSH && !Finished() &&
          (Fl::event_x() < 0 || Fl::event_y() < 0 || Fl::event_x() >= w() ||
           Fl::event_y() >= h())) {
        return PopupWindow::handle(event);
      }
      const int row = RowAt(Fl::event_y());
      // hover_ is only ever set to an enabled row that is no separator, or to -1, so the release
      // needs no further test of the row.
      const bool usable = row >= 0 && rows_[static_cast<std::size_t>(row)].enabled &&
                          !rows_[static_cast<std::size_t>(row)].separator;
      const int hover = usable ? row : -1;
      if (hover != hover_) {
        hover_ = hover;
        redraw();
      }
      return 1;
    }
    case FL_RELEASE:
      // The hover follows y alone, so a row stays lit when the pointer leaves at the side; x is
      // checked here to make such a release choose nothing.
      if (hover_ >= 0 && RowAt(Fl::event_y()) == hover_ && Fl::event_x() >= 0 &&
          Fl::event_x() < w()) {
        Finish(hover_);
      }
      return 1;
    default:
      return PopupWindow::handle(event);
  }
}

void MenuWindow::draw() {
  fl_color(FL_WHITE);
  fl_rectf(0, 0, w(), h());
  fl_color(kPopupBorderColor);
  fl_rect(0, 0, w(), h());
  fl_font(FL_HELVETICA, scale_.UiFontSize());
  const int border = scale_.ToDesktop(kBorder);
  int top = border;
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const MenuRow& row = rows_[index];
    const int height = RowHeight(scale_, row);
    if (row.separator) {
      fl_color(kDisabledTextColor);
      fl_xyline(border + scale_.ToDesktop(2), top + height / 2, w() - border - scale_.ToDesktop(2));
    } else {
      const bool lit = static_cast<int>(index) == hover_;
      if (lit) {
        fl_color(kLitColor);
        fl_rectf(border, top, w() - 2 * border, height);
      }
      fl_color(lit ? FL_WHITE : row.enabled ? FL_BLACK : kDisabledTextColor);
      // Centres the text's full height in the row: in a row of 20 with a font height of 14 and a
      // descent of 3, the baseline is 17 - 3 = 14 below the row's top.
      const int baseline = top + (height + fl_height()) / 2 - fl_descent();
      if (row.checked) {
        fl_draw(ToUtf8(u"\u2713").c_str(), border + scale_.ToDesktop(3), baseline);
      }
      fl_draw(ToUtf8(row.text).c_str(), border + scale_.ToDesktop(kTickColumn), baseline);
      if (!row.shortcut.empty()) {
        const std::string shortcut = ToUtf8(row.shortcut);
        const int right = w() - border - scale_.ToDesktop(kTextMargin / 2);
        fl_draw(shortcut.c_str(), right - static_cast<int>(fl_width(shortcut.c_str())), baseline);
      }
    }
    top += height;
  }
}

// The opener still gets its -1. Unlike in Close, the window is then deleted directly, together
// with current_.
PopupHost::~PopupHost() {
  if (current_) {
    current_->Finish(-1);
  }
}

// The old popup goes first, so its opener hears -1 before the new one appears and its grab is
// released before the new window takes it.
void PopupHost::Show(std::unique_ptr<PopupWindow> popup) {
  Close();
  current_ = std::move(popup);
  ++serial_;
  screen_.add(current_.get());
  current_->show();  // a child window shown last lies above the others
  Fl::grab(current_.get());
}

void PopupHost::Close() {
  if (!current_) {
    return;
  }
  // Does nothing for a popup that already finished by a choice, so its opener is not told -1
  // afterwards.
  current_->Finish(-1);
  // It may be the window whose event is being handled: FLTK deletes it
  // once that is over, and the screen must not delete it before then.
  RemoveChild(*current_.release());
}

bool PopupHost::IsOpen() const {
  // A finished popup stays in current_ for a while, so a pointer alone does not mean one is open.
  return current_ && !current_->Finished();
}

void PopupHost::OpenDropList(const Box& anchor, const Box& bounds, int width,
                             const std::vector<std::u16string>& items, int selected,
                             PopupChoice choice, int maxHeight) {
  Fl_Group::current(nullptr);  // made loose, then put into the screen by Show
  auto list = std::make_unique<DropListWindow>(anchor, scale_, items, selected, std::move(choice));
  list->PlaceNear(anchor, bounds, std::max(width, anchor.w), maxHeight);
  Show(std::move(list));
}

void PopupHost::OpenMenu(const Box& anchor, const Box& bounds, std::vector<MenuRow> rows,
                         PopupChoice choice) {
  // Both sizes are measured before the rows are moved into the window.
  const int width = MenuWindow::PreferredWidth(scale_, rows);
  const int height = MenuWindow::PreferredHeight(scale_, rows);
  const Box place = PlacePopup(anchor, bounds, width, height, true);
  Fl_Group::current(nullptr);
  Show(std::make_unique<MenuWindow>(place, scale_, std::move(rows), std::move(choice)));
}

}  // namespace plat::gui
