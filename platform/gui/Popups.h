// Drop-down lists and menus: windows that open over the screen, inside it.
//
// In FLTK a widget under an overlay paints over it when it changes, so a
// popup is a window of its own (a child window of the screen, which also keeps
// it within the screen). While one is open it takes every tap: a tap outside
// closes it without a choice, as on the device.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/RowBrowser.h"
#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

// Called once when a popup closes: the index chosen, or -1 for none.
using PopupChoice = std::function<void(int index)>;

struct MenuRow {
  std::u16string text;
  bool enabled = true;
  bool checked = false;
  bool separator = false;  // a line instead of an item
  std::u16string shortcut = {};  // drawn right-aligned beside the text
};

class PopupWindow : public Fl_Double_Window {
 public:
  PopupWindow(const Box& place, PopupChoice choice);
  ~PopupWindow() override;
  // Closes with this choice; the window goes away at the next event loop turn.
  void Finish(int index);
  bool Finished() const { return finished_; }

 protected:
  int handle(int event) override;

 private:
  PopupChoice choice_;
  bool finished_ = false;
};

// The list of a drop-down list: the items, the selected one shown and in
// view, a scroll bar when they do not all fit.
class DropListWindow : public PopupWindow {
 public:
  // Made at `place`; PlaceNear then gives it the height its lines need.
  DropListWindow(const Box& place, const Scale& scale, const std::vector<std::u16string>& items,
                 int selected, PopupChoice choice);
  void PlaceNear(const Box& anchor, const Box& bounds, int width, int maxHeight);
  RowBrowser& List() { return list_; }
  const std::vector<std::u16string>& Items() const { return items_; }
  // Marks the item the keys point at and brings it into view.
  void ShowHot(int index);

 protected:
  // The keys are the drop-down list's, on the platform: they go on to the
  // screen window, which hands them to the layer.
  int handle(int event) override;

 private:
  RowBrowser list_;
  std::vector<std::u16string> items_;
  int selected_ = -1;
};

// A menu: rows of commands, grey when disabled, a tick when checked.
class MenuWindow : public PopupWindow {
 public:
  MenuWindow(const Box& place, const Scale& scale, std::vector<MenuRow> rows, PopupChoice choice);
  // Row geometry in the window's pixels, for drawing and for tests.
  static int RowHeight(const Scale& scale, const MenuRow& row);
  static int PreferredWidth(const Scale& scale, const std::vector<MenuRow>& rows);
  static int PreferredHeight(const Scale& scale, const std::vector<MenuRow>& rows);
  int RowAt(int y) const;
  // A row's place in the window's pixels.
  Box RowPlace(int index) const;
  const std::vector<MenuRow>& Rows() const { return rows_; }

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  Scale scale_;
  std::vector<MenuRow> rows_;
  int hover_ = -1;
};

// Keeps the one popup of the screen. Opening another closes the first.
class PopupHost {
 public:
  explicit PopupHost(Fl_Window& screen, const Scale& scale) : screen_(screen), scale_(scale) {}
  ~PopupHost();
  PopupHost(const PopupHost&) = delete;
  PopupHost& operator=(const PopupHost&) = delete;

  // anchor and bounds are in the screen window's pixels. The list drops
  // down, or up when there is no room below; it is at least as wide as the
  // anchor, or `width` when that is larger, and at most `maxHeight` tall
  // (0: no limit but the bounds).
  void OpenDropList(const Box& anchor, const Box& bounds, int width,
                    const std::vector<std::u16string>& items, int selected, PopupChoice choice,
                    int maxHeight = 0);
  // A menu bar's menu opens upwards from its button.
  void OpenMenu(const Box& anchor, const Box& bounds, std::vector<MenuRow> rows,
                PopupChoice choice);
  void Close();  // as a tap outside: no choice
  bool IsOpen() const;
  PopupWindow* Current() { return current_.get(); }
  // Names each popup opened, never twice: a view knows its own popup by
  // this, as a new popup may take the memory of a closed one.
  unsigned long long CurrentSerial() const { return serial_; }

 private:
  Fl_Window& screen_;
  Scale scale_;
  std::unique_ptr<PopupWindow> current_;
  unsigned long long serial_ = 0;

  void Show(std::unique_ptr<PopupWindow> popup);
};

}  // namespace plat::gui
