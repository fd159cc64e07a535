// FLTK groups own their children and delete them with themselves. A widget
// made at run time is handed to its group here, the one place that does so.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <memory>
#include <utility>

namespace plat::gui {

template <class W, class... Args>
W& AddChild(Fl_Group& parent, Args&&... args) {
  Fl_Group* const open = Fl_Group::current();
  Fl_Group::current(nullptr);  // not into whatever group happens to be open
  auto widget = std::make_unique<W>(std::forward<Args>(args)...);
  Fl_Group::current(open);
  parent.add(widget.get());
  return *widget.release();
}

// Takes a child out of its group and deletes it once FLTK is done with the
// event being handled (it may be the widget's own).
inline void RemoveChild(Fl_Widget& widget) {
  if (Fl_Group* parent = widget.parent()) {
    parent->remove(widget);
  }
  Fl::delete_widget(&widget);
}

}  // namespace plat::gui
