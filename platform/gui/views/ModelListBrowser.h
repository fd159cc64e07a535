// A list box's lines drawn straight from its model. Nothing is copied, so a
// search that adds a line at every hit costs the screen only the lines in
// view, and a line is drawn as it is ("@" and tabs mean nothing here).
#pragma once

#include <FL/Fl_Browser_.H>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gui/RowBrowser.h"

namespace plat::gui {

class ModelListBrowser : public Fl_Browser_ {
 public:
  ModelListBrowser(int x, int y, int w, int h);

  // The list box whose model it shows.
  void SetSource(HWND list) { list_ = list; }
  // The model changed: `reshaped` when lines other than new ones at the end
  // changed, which starts the list afresh.
  void Refresh(bool reshaped);
  int Count() const;
  std::u16string_view Line(int index) const;
  int TopIndex() const;
  void ShowTop(int index);
  // The model's selection, shown (-1 for none).
  void ShowSelection(int index);
  int ShownSelection() const;
  std::vector<DisplayedLine> DisplayedLines() const;
  // A line tapped (on the finger's release), before the model answers.
  std::function<void(int index)> onTap;
  int handle(int event) override;

 protected:
  void* item_first() const override;
  void* item_next(void* item) const override;
  void* item_prev(void* item) const override;
  void* item_last() const override;
  int item_height(void* item) const override;
  int item_width(void* item) const override;
  int item_quick_height(void* item) const override;
  void item_draw(void* item, int x, int y, int w, int h) const override;
  void* item_at(int index) const override;
  int full_height() const override;
  int full_width() const override;
  int incr_height() const override;

 private:
  HWND list_ = nullptr;
  bool pressedOnLine_ = false;  // a tap below the last line picks nothing
  int RowHeight() const;
};

}  // namespace plat::gui
