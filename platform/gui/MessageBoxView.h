// A message box inside the screen: caption, text, an error mark for
// MB_ICONERROR, and an OK button. It is modal: it runs FLTK's loop until
// the button (or Enter, or Escape) is pressed, and takes every tap meanwhile.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "platform/gui/Screen.h"

namespace plat::gui {

// A message box while it is up, in the screen window's pixels.
struct ShownMessageBox {
  std::u16string caption;
  std::u16string text;
  Box place;
  Box okButton;
};

// Returns IDOK. A message box with no caption shows the platform's default.
// `whileShown` is called each time the box waits for input; the box also
// goes when `closing` answers true (the program is asked to end).
int RunMessageBox(Screen& screen, std::u16string_view text, std::u16string_view caption,
                  bool hasCaption, UINT flags,
                  const std::function<void(const ShownMessageBox&)>& whileShown = {},
                  const std::function<bool()>& closing = {});

// Test hook: when set, a message box is shown and then answered at once
// after being drawn (for screenshots and tests that do not click).
void SetMessageBoxAutoAnswer(bool answerAtOnce);

}  // namespace plat::gui
