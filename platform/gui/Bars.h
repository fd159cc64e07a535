// The handheld's two bars: the title bar at the top and the menu bar at the
// bottom. Both draw their own text (plain fl_draw, so nothing in a title is
// read as markup) and report taps through listeners.
#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

// The active window's title, and an "ok" button at the right for windows
// that have one in their caption.
class TopBar : public Fl_Widget {
 public:
  TopBar(int x, int y, int w, int h, const Scale& scale);

  void SetTitle(std::u16string_view title);
  const std::u16string& Title() const { return title_; }
  void ShowOk(bool shown);
  bool OkShown() const { return okShown_; }
  void OnOk(std::function<void()> listener) { onOk_ = std::move(listener); }
  Box OkBox() const;  // in the screen window's pixels

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  Scale scale_;
  std::u16string title_;
  bool okShown_ = false;
  bool okPressed_ = false;
  std::function<void()> onOk_;
};

// One button of the menu bar.
class BarButton : public Fl_Widget {
 public:
  BarButton(int x, int y, int w, int h, const Scale& scale, std::u16string text);
  const std::u16string& Text() const { return text_; }
  void SetLit(bool lit);
  static int PreferredWidth(const Scale& scale, std::u16string_view text);

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  Scale scale_;
  std::u16string text_;
  bool pressed_ = false;
  bool lit_ = false;
};

// The bottom bar: the menu buttons from the left, the input panel's button
// at the right end.
class MenuBar : public Fl_Group {
 public:
  MenuBar(int x, int y, int w, int h, const Scale& scale);

  void SetButtons(const std::vector<std::u16string>& labels);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  const BarButton* Button(int index) const;
  Box ButtonBox(int index) const;  // in the screen window's pixels
  void SetOpenButton(int index);   // the button whose menu is open, -1 for none
  void OnButton(std::function<void(int index)> listener) { onButton_ = std::move(listener); }
  // As a tap on the button at index (for tests and demos).
  void Tap(int index);

  void SetPanelShown(bool shown);
  bool PanelShown() const { return panelShown_; }
  void OnPanelButton(std::function<void()> listener) { onPanel_ = std::move(listener); }
  Box PanelButtonBox() const;

 protected:
  void draw() override;

 private:
  Scale scale_;
  std::vector<BarButton*> buttons_;  // children of this group, which owns them
  Fl_Widget* panelButton_ = nullptr;
  bool panelShown_ = false;
  std::function<void(int)> onButton_;
  std::function<void()> onPanel_;

  static void ButtonCallback(Fl_Widget* widget, void* data);
};

}  // namespace plat::gui
