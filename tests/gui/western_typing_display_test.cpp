// Typing on the third layout of the on-screen keyboard on a real display
// (Xvfb in CI). Skipped when there is none.
#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl.H>

#include <string>
#include <vector>

#include "platform/gui/GuiBackend.h"
#include "platform/gui/Screen.h"

namespace plat::gui {
namespace {

TEST(WesternTyping, TheLayoutKeyTwiceThenTypesEnye) {
  if (const std::string problem = DisplayProblem(); !problem.empty()) {
    GTEST_SKIP() << problem;
  }
  Screen screen(ScreenOptions{});
  screen.Show();
  screen.ShowPanel(true);
  for (int turn = 0; turn < 200 && !screen.PanelSettled(); ++turn) {
    Fl::wait(0.01);
  }
  std::u16string typed;
  screen.Panel().SetListener([&](const PanelInput& input) {
    if (input.kind == PanelInput::Kind::kText) typed += input.text;
  });
  auto press = [&](std::u16string_view cap, KeyAction action = KeyAction::kText) {
    const auto& caps = screen.Panel().Caps();
    for (std::size_t i = 0; i < caps.size(); ++i) {
      if (caps[i].key->action == action && (cap.empty() || caps[i].key->text == cap)) {
        return screen.Panel().Press(i);
      }
    }
    return false;
  };
  ASSERT_TRUE(press({}, KeyAction::kSwitch));
  EXPECT_TRUE(screen.Panel().Latin());
  EXPECT_FALSE(press(u"ñ"));
  ASSERT_TRUE(press({}, KeyAction::kSwitch));
  EXPECT_EQ(&screen.Panel().Layout(), &WesternLayout());
  ASSERT_TRUE(press(u"¿"));
  ASSERT_TRUE(press({}, KeyAction::kShift));
  ASSERT_TRUE(press(u"ñ"));
  ASSERT_TRUE(press(u"ñ"));
  ASSERT_TRUE(press(u"á"));
  Fl::wait(0.01);
  EXPECT_EQ(typed, u"¿Ññá");
  ASSERT_TRUE(press({}, KeyAction::kSwitch));
  EXPECT_EQ(&screen.Panel().Layout(), &RussianLayout());
}

}  // namespace
}  // namespace plat::gui
