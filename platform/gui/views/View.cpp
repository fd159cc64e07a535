/*
 * Copies a platform window's place and state into the FLTK widget that stands for it, and picks
 * the view for a window class. ReadWindowState takes a snapshot of the window, and
 * View::SyncWindow applies it, touching the widget only where the two differ. Redraw decides
 * whether the widget or its whole parent must be repainted. MakeControlView looks the class name
 * up in a fixed table of makers.
 */
#include "platform/gui/views/View.h"

#include <FL/Fl_Window.H>

#include <vector>

#include "platform/gui/FltkOwnership.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace plat::gui {

namespace {

constexpr int kClassNameCapacity = 64;

// Folds only A to Z, so "Button" matches "BUTTON" but letters outside ASCII must be identical.
bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  auto lower = [](char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

// The comparisons are strict, so widgets that merely touch do not overlap: one at x 0 with width
// 10 and one starting at x 10 give false.
bool Overlap(const Fl_Widget& a, const Fl_Widget& b) {
  return a.x() < b.x() + b.w() && b.x() < a.x() + a.w() && a.y() < b.y() + b.h() &&
         b.y() < a.y() + a.h();
}

}  // namespace

std::u16string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) {
    return {};
  }
  // The extra place is for the terminator, which GetWindowTextW counts in its limit. The final
  // resize drops it and follows the count really copied.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::u16string ClassNameOf(HWND window) {
  std::u16string name(kClassNameCapacity, u'\0');
  const int copied = GetClassNameW(window, name.data(), kClassNameCapacity);
  name.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return name;
}

WindowState ReadWindowState(HWND window, const POINT& frameOrigin) {
  WindowState state;
  RECT rect;
  if (GetWindowRect(window, &rect)) {
    // Both corners are in screen coordinates, so a left edge of 110 with a frame origin of 100
    // gives x 10. If the call fails, the default place stays.
    state.place = {rect.left - frameOrigin.x, rect.top - frameOrigin.y, rect.right - rect.left,
                   rect.bottom - rect.top};
  }
  state.visible = IsWindowVisible(window) != FALSE;
  state.enabled = IsWindowEnabled(window) != FALSE;
  state.style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  state.text = WindowText(window);
  return state;
}

void View::SyncWindow(const WindowState& state) {
  Fl_Widget& widget = Widget();
  const Box place = GetScale().ToDesktop(ShownPlace(state.place));
  // placed_ forces the first resize even when the computed place happens to equal the initial
  // shownPlace_. Later calls compare desktop pixels, so a change of scale also moves the widget.
  if (!placed_ || place != shownPlace_) {
    placed_ = true;
    shownPlace_ = place;
    widget.resize(place.x, place.y, place.w, place.h);
    Redraw();
  }
  if (state.visible != (widget.visible() != 0)) {
    if (state.visible) {
      widget.show();
    } else {
      widget.hide();
    }
    Redraw();
  }
  if (state.enabled != (widget.active() != 0)) {
    if (state.enabled) {
      widget.activate();
    } else {
      widget.deactivate();
    }
  }
}

void View::Redraw() {
  Fl_Widget& widget = Widget();
  Fl_Group* parent = widget.parent();
  if (parent == nullptr) {
    widget.redraw();
    return;
  }
  // FLTK draws children in index order, so only those after this widget can lie above it. One
  // visible overlapping sibling is enough to repaint the whole parent.
  const int index = parent->find(widget);
  for (int above = index + 1; above < parent->children(); ++above) {
    const Fl_Widget* sibling = parent->child(above);
    if (sibling->visible() && Overlap(widget, *sibling)) {
      parent->redraw();
      return;
    }
  }
  widget.redraw();
}

void View::Detach() {
  RemoveChild(Widget());
}

std::unique_ptr<View> MakeControlView(HWND window, const std::u16string& className, Fl_Group& frame,
                                      ViewContext& context) {
  using Maker = std::unique_ptr<View> (*)(HWND, Fl_Group&, ViewContext&);
  struct Entry {
    LPCWSTR name;
    Maker make;
  };
  static const Entry kMakers[] = {
      {WC_BUTTONW, MakeButtonView},   {WC_STATICW, MakeStaticView},
      {WC_EDITW, MakeEditView},       {WC_COMBOBOXW, MakeComboView},
      {WC_LISTBOXW, MakeListBoxView}, {PROGRESS_CLASSW, MakeProgressView},
      {WC_TABCONTROLW, MakeTabView},  {WC_TREEVIEWW, MakeTreeView},
      {WC_RICHINKW, MakeTextView},
  };
  for (const Entry& entry : kMakers) {
    if (SameName(className, entry.name)) {
      return entry.make(window, frame, context);
    }
  }
  // A null result tells the caller that the class has no view.
  return nullptr;
}

}  // namespace plat::gui
