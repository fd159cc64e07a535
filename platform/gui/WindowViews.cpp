/*
 * Mirrors the platform layer's windows into FLTK widgets by comparing the two on each Sync and
 * applying only the differences. Sync first brings frames and their control views up to date, then
 * drops frames whose window is gone, and only then settles stacking, top bar, menu bar and focus,
 * which look windows up among those frames. MarkDirty collects the windows whose models must be
 * read again, and Sync empties that set at its end. Input goes the other way: bar buttons and menu
 * choices are posted to the action queue instead of being run inside the FLTK callback.
 */
#include "platform/gui/WindowViews.h"

#include <FL/Fl.H>

#include <algorithm>

#include "platform/gui/LabelText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"

namespace plat::gui {

namespace {

constexpr std::u16string_view kMenuBarClass = u"PlatMenuBar";

// A window's descendants, each parent before its children and siblings
// from the bottom up: the order FLTK draws them in.
void CollectBottomFirst(HWND parent, std::vector<HWND>& out) {
  // The list comes topmost first, so it is walked backwards; a parent goes in before the recursion
  // adds its children.
  std::vector<HWND> children = ChildWindows(parent);  // topmost first
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    out.push_back(*child);
    CollectBottomFirst(*child, out);
  }
}

Box LogicalRect(HWND window) {
  RECT rect;
  // A window whose rectangle can't be read gets an empty box instead of leftover stack values.
  if (!GetWindowRect(window, &rect)) {
    return {};
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

bool IsMenuBarWindow(HWND window) {
  return ClassNameOf(window) == kMenuBarClass;
}

WindowViews::WindowViews(Screen& screen, ViewContext& context)
    : screen_(screen), context_(context) {
  screen_.Menu().OnButton([this](int button) { OpenMenu(button); });
  screen_.Top().OnOk([this] {
    // The handle is copied when the button is pressed, so a Sync that changes okWindow_ before the
    // action runs can't send the tap to another dialog.
    HWND dialog = okWindow_;
    context_.actions.Post([dialog] { TapCaptionOk(dialog); });
  });
}

WindowViews::~WindowViews() {
  // Both callbacks capture this, and the screen is only borrowed, so they must not stay behind in
  // it.
  screen_.Menu().OnButton(nullptr);
  screen_.Top().OnOk(nullptr);
}

// Only controls are found here: a top-level window is a key of frames_, not of a frame's views,
// and gives null, as does a child that MakeControlView made no view for.
View* WindowViews::ViewOf(HWND window) {
  for (auto& [handle, frame] : frames_) {
    auto found = frame->views.find(window);
    if (found != frame->views.end()) {
      return found->second.get();
    }
  }
  return nullptr;
}

HWND WindowViews::MainWindow() const {
  const std::vector<HWND> tops = TopLevelWindows();
  // Walked from the bottom, so the first window that has no owner and is no menu bar is the lowest
  // one.
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
    if (GetWindow(*top, GW_OWNER) == nullptr && !IsMenuBarWindow(*top)) {
      return *top;
    }
  }
  return nullptr;
}

void WindowViews::Forget(HWND window) {
  dirty_.erase(window);
  // MarkDirty skips a handle equal to lastDirty_. Left set, it would swallow the next request for
  // the same handle value, although the handle has just been taken out of dirty_.
  if (lastDirty_ == window) {
    lastDirty_ = nullptr;
  }
  if (frames_.count(window) != 0) {
    RemoveFrame(window);
    return;
  }
  for (auto& [handle, frame] : frames_) {
    auto found = frame->views.find(window);
    if (found != frame->views.end()) {
      found->second->Detach();
      frame->views.erase(found);
      frame->order.clear();  // restacked at the next sync
      return;
    }
  }
}

// Views are detached and destroyed while their ProgramWindow still exists, and the window leaves
// the screen before the Frame that points to it is erased. After that erase the frame reference is
// dead.
void WindowViews::RemoveFrame(HWND handle) {
  auto found = frames_.find(handle);
  if (found == frames_.end()) {
    return;
  }
  Frame& frame = *found->second;
  for (auto& [control, view] : frame.views) {
    view->Detach();
  }
  frame.views.clear();
  screen_.RemoveWindow(*frame.window);
  frames_.erase(found);
  stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), handle), stacking_.end());
}

void WindowViews::Sync() {
  const std::vector<HWND> tops = TopLevelWindows();  // topmost first
  std::unordered_set<HWND> live;
  for (HWND top : tops) {
    if (IsMenuBarWindow(top)) {
      continue;
    }
    live.insert(top);
    // A new top-level window gets an empty slot here, which the next lines fill.
    auto& frame = frames_[top];
    if (!frame) {
      frame = std::make_unique<Frame>();
      frame->handle = top;
      frame->window = &screen_.AddWindow(LogicalRect(top));
      frame->window->color(FL_WHITE);
      // Starts hidden, so that SyncFrame shows it only if the platform window is visible, and then
      // goes through the branch that forces a restack.
      frame->window->hide();
    }
    SyncFrame(*frame);
  }
  // RemoveFrame erases from frames_, which would break the loop over it, so the handles are
  // collected first.
  std::vector<HWND> gone;
  for (const auto& [handle, frame] : frames_) {
    if (live.count(handle) == 0) {
      gone.push_back(handle);
    }
  }
  for (HWND handle : gone) {
    RemoveFrame(handle);
  }
  SyncStacking(tops);
  SyncTopBar(tops);
  SyncMenuBar(tops);
  SyncFocus();
  // Drawn from their models now: a change from here on asks again.
  for (HWND window : dirty_) ValidateRect(window, nullptr);
  dirty_.clear();
  // Must be reset together with dirty_. After MarkDirty(A) and a Sync, a lastDirty_ still holding
  // A would make the next MarkDirty(A) do nothing.
  lastDirty_ = nullptr;
}

void WindowViews::SyncFrame(Frame& frame) {
  const Box place = LogicalRect(frame.handle);
  // The placed flag forces the first pass through, even if the window's rectangle happens to equal
  // the initial place.
  if (!frame.placed || place != frame.place) {
    frame.placed = true;
    frame.place = place;
    const Box desktop = screen_.ToDesktop(place);
    frame.window->resize(desktop.x, desktop.y, desktop.w, desktop.h);
    // Only a window narrower than the screen is framed: with a 240-wide screen a 200-wide dialog
    // is, a 240-wide main window is not.
    frame.window->SetFramed(place.w < screen_.Options().width);
  }
  const bool visible = IsWindowVisible(frame.handle) != FALSE;
  if (visible && !frame.window->visible()) {
    frame.window->show();
    stacking_.clear();  // a window shown anew comes up on top: restack
  } else if (!visible && frame.window->visible()) {
    frame.window->hide();
  }
  SyncControls(frame, POINT{place.x, place.y});
}

// Makes views for new controls, updates them all, drops those whose control is gone, and reorders
// the widgets last, when each handle in order is sure to have a view.
void WindowViews::SyncControls(Frame& frame, const POINT& origin) {
  std::vector<HWND> controls;
  CollectBottomFirst(frame.handle, controls);
  std::unordered_set<HWND> live;
  std::vector<HWND> order;
  for (HWND control : controls) {
    live.insert(control);
    auto found = frame.views.find(control);
    const bool fresh = found == frame.views.end();
    if (fresh) {
      std::unique_ptr<View> view =
          MakeControlView(control, ClassNameOf(control), *frame.window, context_);
      if (!view) {
        // Nothing is recorded for such a window, so MakeControlView is asked again at each sync.
        // Its children were collected separately and still get their views.
        continue;  // a plain child window: nothing of its own to draw
      }
      found = frame.views.emplace(control, std::move(view)).first;
    }
    View& view = *found->second;
    const WindowState state = ReadWindowState(control, origin);
    view.SyncWindow(state);
    // A fresh view has never read its model, so it does so even when nobody marked the control
    // dirty.
    view.SyncModel(state, fresh || dirty_.count(control) != 0);
    order.push_back(control);
  }
  for (auto it = frame.views.begin(); it != frame.views.end();) {
    if (live.count(it->first) == 0) {
      it->second->Detach();
      // erase returns the next iterator; the erased one can't be advanced.
      it = frame.views.erase(it);
    } else {
      ++it;
    }
  }
  if (order != frame.order) {
    frame.order = order;
    for (std::size_t i = 0; i < order.size(); ++i) {
      // FLTK draws children from index 0 up, so the last one is on top. insert also moves a widget
      // already in the group, and going upwards leaves the finished slots alone: A, B, C wanted as
      // C, A, B is right after the first insert.
      frame.window->insert(frame.views.at(order[i])->Widget(), static_cast<int>(i));
    }
    frame.window->redraw();
  }
}

void WindowViews::SyncStacking(const std::vector<HWND>& topmostFirst) {
  std::vector<HWND> bottomFirst;
  for (auto top = topmostFirst.rbegin(); top != topmostFirst.rend(); ++top) {
    // Menu bar windows have no frame and hidden frames have no place in the order, so both are
    // left out.
    if (frames_.count(*top) != 0 && frames_.at(*top)->window->visible()) {
      bottomFirst.push_back(*top);
    }
  }
  // show() raises a window each time, so it is called only when the order differs from the one
  // last applied. SyncFrame empties stacking_ to make this test fail.
  if (bottomFirst == stacking_) {
    return;
  }
  stacking_ = bottomFirst;
  // Showing a shown child window raises it; in order from the bottom, each
  // ends above the ones before.
  for (HWND top : bottomFirst) {
    frames_.at(top)->window->show();
  }
  screen_.Restack();
}

void WindowViews::SyncTopBar(const std::vector<HWND>& topmostFirst) {
  // The window in front is the active one, as the device's title bar shows:
  // a modal dialog is in front without asking to be foreground.
  HWND active = nullptr;
  // The list is topmost first and menu bars have no frame, so the first visible match is the front
  // program window.
  for (HWND top : topmostFirst) {
    if (frames_.count(top) != 0 && IsWindowVisible(top) != FALSE) {
      active = top;
      break;
    }
  }
  screen_.SetTitle(active != nullptr ? WindowText(active) : std::u16string());
  const auto exStyle =
      static_cast<DWORD>(active != nullptr ? GetWindowLongPtrW(active, GWL_EXSTYLE) : 0);
  okWindow_ = (exStyle & WS_EX_CAPTIONOKBTN) != 0 ? active : nullptr;
  screen_.Top().ShowOk(okWindow_ != nullptr);
}

void WindowViews::SyncMenuBar(const std::vector<HWND>& topmostFirst) {
  menuBar_ = nullptr;
  for (HWND top : topmostFirst) {
    if (IsMenuBarWindow(top) && IsWindowVisible(top) != FALSE) {
      menuBar_ = top;
      break;
    }
  }
  std::vector<std::u16string> labels;
  // With no visible menu bar the labels stay empty, and the comparison below then clears the
  // buttons left from the last one.
  if (const auto* model = menuBar_ != nullptr ? GetModel<MenuBarModel>(menuBar_) : nullptr) {
    for (const MenuBarButton& button : model->buttons) {
      labels.push_back(StripMnemonics(button.label));
    }
  }
  if (labels != menuLabels_) {
    menuLabels_ = labels;
    screen_.Menu().SetButtons(labels);
  }
}

// FLTK sends keys to its own focus widget, so that has to follow the platform's focus. Only an
// edit control's widget takes it; for anything else it goes to the screen window. An edit whose
// widget is hidden, itself or through a parent, doesn't take it.
void WindowViews::SyncFocus() {
  HWND focus = GetFocus();
  View* view = focus != nullptr ? ViewOf(focus) : nullptr;
  const bool edit = view != nullptr && ClassNameOf(focus) == std::u16string(WC_EDITW);
  Fl_Widget* wanted = edit ? &view->Widget() : &screen_.Window();
  if (Fl::focus() != wanted && (!edit || wanted->visible_r())) {
    Fl::focus(wanted);
    wanted->redraw();
  }
}

void WindowViews::OpenMenu(int index) {
  const auto* model = menuBar_ != nullptr ? GetModel<MenuBarModel>(menuBar_) : nullptr;
  // The buttons on show date from the last sync while the model is read now, so the index is
  // checked against the model.
  if (model == nullptr || index < 0 || index >= static_cast<int>(model->buttons.size())) {
    return;
  }
  HWND bar = menuBar_;
  HWND owner = GetWindow(bar, GW_OWNER);
  if (owner == nullptr || IsWindowEnabled(owner) == FALSE) {
    return;  // a modal dialog runs over the program
  }
  const MenuBarButton& button = model->buttons[static_cast<std::size_t>(index)];
  const int submenu = button.submenuIndex;
  // A button without a popup of its own is a plain command and is carried out directly.
  if (submenu < 0 || submenu >= static_cast<int>(model->menu.popups.size())) {
    const UINT command = button.commandId;
    context_.actions.Post([bar, command] { ChooseMenuCommand(bar, command); });
    return;
  }
  std::vector<MenuRow> rows;
  std::vector<UINT> ids;
  for (const MenuItemTemplate& item : model->menu.popups[static_cast<std::size_t>(submenu)].items) {
    MenuRow row;
    row.separator = item.separator;
    row.text = StripMnemonics(item.text);
    row.shortcut = MenuShortcutLabel(item.id);
    rows.push_back(std::move(row));
    // Separators get an id entry too, so that ids and rows share their indexes: with Copy, a
    // separator and Exit, a pick of 2 finds Exit.
    ids.push_back(item.id);
  }
  MenuBar* menu = &screen_.Menu();
  UserActions* actions = &context_.actions;
  menu->SetOpenButton(index);
  // The choice may come as the screen shuts down: it uses only the bar
  // widget (alive until the popups are gone) and the queue.
  screen_.Popups().OpenMenu(menu->ButtonBox(index), screen_.PopupBounds(), std::move(rows),
                            [menu, actions, bar, ids](int picked) {
                              // Runs for a dismissed menu as well, so the button is released
                              // before the picked index is checked; an index outside ids posts
                              // nothing.
                              menu->SetOpenButton(-1);
                              if (picked >= 0 && picked < static_cast<int>(ids.size())) {
                                const UINT command = ids[static_cast<std::size_t>(picked)];
                                actions->Post([bar, command] { ChooseMenuCommand(bar, command); });
                              }
                            });
}

}  // namespace plat::gui
