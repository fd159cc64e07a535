// A platform window drawn by an FLTK widget, and what views share.
//
// A view reads its window (place, visibility, enabled state, text) and its
// model, and changes neither: what the user does goes to UserActions as a
// call of the simulated-input entry points, run by the pump.
#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Types.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Popups.h"
#include "platform/gui/ScreenGeometry.h"
#include "platform/gui/StateDump.h"
#include "platform/gui/UserActions.h"

namespace plat::gui {

// What views need from the back end.
struct ViewContext {
  Scale scale;
  FontBook& fonts;
  UserActions& actions;
  PopupHost& popups;
  Box popupBounds;  // where a drop-down list may go, in screen-window pixels
};

// The window's place and state as a view shows it, in logical pixels
// relative to the top-level window that holds it.
struct WindowState {
  Box place;
  bool visible = false;
  bool enabled = false;
  DWORD style = 0;
  std::u16string text;
};
WindowState ReadWindowState(HWND window, const POINT& frameOrigin);
std::u16string WindowText(HWND window);
std::u16string ClassNameOf(HWND window);

class View {
 public:
  View(HWND window, ViewContext& context) : window_(window), context_(context) {}
  virtual ~View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  HWND Handle() const { return window_; }
  virtual Fl_Widget& Widget() = 0;

  // Place, visibility and enabled state; cheap, done at every paint.
  void SyncWindow(const WindowState& state);
  // The window's text and its model's content. `dirty` says the window asked
  // for a repaint since the last time; views whose models are large look at
  // them only then, the others compare what they show (a plain window's text
  // changes without a repaint request).
  virtual void SyncModel(const WindowState& state, bool dirty) = 0;
  // Takes the widget out of its window; FLTK deletes it once it is done with
  // the event being handled.
  virtual void Detach();

  // For the state dump: adds what the widget shows to the control's record
  // and puts records of its items or rows into `items`.
  virtual void Describe(DumpLine& /*line*/, DumpWriter& /*items*/) {}

  // The part of the window's place the widget covers (a drop-down list's
  // window includes its opened list; the widget is only the field).
  virtual Box ShownPlace(const Box& place) const { return place; }

 protected:
  ViewContext& Context() { return context_; }
  const Scale& GetScale() const { return context_.scale; }
  void Post(std::function<void()> action) { context_.actions.Post(std::move(action)); }
  // A redraw that also repaints what lies above the widget in its window
  // (FLTK would otherwise paint the widget over its siblings).
  void Redraw();
  // The font of the window (WM_SETFONT) applied to a widget's label or text.
  FltkFont FontOf(HFONT font) { return context_.fonts.Resolve(font); }

 private:
  HWND window_;
  ViewContext& context_;
  Box shownPlace_;
  bool placed_ = false;
};

// Makes the view of a built-in control inside `frame`, or none for a class
// that has no view (its window is then not drawn).
std::unique_ptr<View> MakeControlView(HWND window, const std::u16string& className, Fl_Group& frame,
                                      ViewContext& context);

// The view constructors, one per control file.
std::unique_ptr<View> MakeButtonView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeStaticView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeEditView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeComboView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeListBoxView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeProgressView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeTabView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeTreeView(HWND window, Fl_Group& frame, ViewContext& context);
std::unique_ptr<View> MakeTextView(HWND window, Fl_Group& frame, ViewContext& context);

}  // namespace plat::gui
