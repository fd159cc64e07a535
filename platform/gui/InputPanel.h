// The input panel: the on-screen keyboard as one FLTK widget.
//
// It only reports what was tapped; the back end turns that into the
// platform's typing on the focused edit box. Shift holds for one letter, the
// switch key steps from the Russian to the Latin, the Western European and
// back to the Russian layout.
#pragma once

#include <FL/Fl_Widget.H>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/KeyboardLayout.h"
#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

struct PanelInput {
  enum class Kind { kText, kBackspace, kEnter };
  Kind kind = Kind::kText;
  std::u16string text;  // for kText
};

class InputPanel : public Fl_Widget {
 public:
  using Listener = std::function<void(const PanelInput&)>;

  InputPanel(int x, int y, int w, int h, const Scale& scale);

  void SetListener(Listener listener) { listener_ = std::move(listener); }
  void UseLatin(bool latin);
  bool Latin() const { return layout_ == &LatinLayout(); }
  void UseLayout(const KeyboardLayout& layout);
  bool Shifted() const { return shift_; }
  const KeyboardLayout& Layout() const;
  // The caps as laid out now, in the widget's own pixels (for tests and
  // for tapping a key by its text).
  const std::vector<KeyCap>& Caps() const { return caps_; }
  // Acts as a tap on the cap at index; false for a bad index.
  bool Press(std::size_t capIndex);

  void resize(int x, int y, int w, int h) override;

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  Scale scale_;
  Listener listener_;
  const KeyboardLayout* layout_ = &RussianLayout();
  bool shift_ = false;
  int pressed_ = -1;
  std::vector<KeyCap> caps_;

  void Relayout();
  int CapAt(int x, int y) const;
  void Emit(PanelInput input);
};

}  // namespace plat::gui
