// Widgets on a real display (Xvfb in CI). Skipped when there is none.
#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl.H>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/GuiBackend.h"
#include "platform/gui/Screen.h"

namespace plat::gui {
namespace {

// DisplayProblem gives an empty string when a display can be used; any other text becomes the skip
// message. Skipping in SetUp keeps the test body from running, so no Screen is built without a
// display.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string problem = DisplayProblem(); !problem.empty()) {
      GTEST_SKIP() << problem;
    }
  }
  // Runs the FLTK event loop for five turns of at most about 10 ms each, so that window changes
  // asked for before the call have reached the widgets when a test reads them.
  static void Settle() {
    for (int turn = 0; turn < 5; ++turn) {
      Fl::wait(0.01);
    }
  }
};

TEST_F(ScreenTest, WindowIsTheScaledScreenWithItsBars) {
  for (const ScreenOptions options :
       {ScreenOptions{}, ScreenOptions{480, 640, 1}, ScreenOptions{240, 320, 3}}) {
    Screen screen(options);
    screen.Show();
    Settle();
    // Options and bar heights are in unscaled pixels and the widgets in real ones. A 240 by 320
    // screen at scale 3 gives a window of 720 by 960.
    const int s = options.scale;
    EXPECT_STREQ(screen.Window().label(), "Lectaria");
    EXPECT_EQ(screen.Window().w(), options.width * s);
    EXPECT_EQ(screen.Window().h(), options.height * s);
    EXPECT_EQ(screen.Top().h(), kTopBarHeight * s);
    EXPECT_EQ(screen.Menu().y(), (options.height - kMenuBarHeight) * s);
    EXPECT_EQ(screen.Menu().h(), kMenuBarHeight * s);
  }
}

TEST_F(ScreenTest, PanelShowsAboveTheMenuBarAndHides) {
  Screen screen(ScreenOptions{});
  screen.Show();
  screen.ShowPanel(true);
  // The panel may take many turns to reach its place. The limit of 200 turns, about two seconds,
  // makes a panel that never settles fail the assertion below instead of hanging the run.
  for (int turn = 0; turn < 200 && !screen.PanelSettled(); ++turn) {
    Fl::wait(0.01);
  }
  ASSERT_TRUE(screen.PanelSettled());
  const Fl_Window* panelWindow = screen.Panel().window();
  ASSERT_NE(panelWindow, nullptr);
  EXPECT_TRUE(panelWindow->visible());
  // The bottom edge of the panel meets the top edge of the menu bar, so neither covers the other.
  EXPECT_EQ(panelWindow->y() + panelWindow->h(), screen.Menu().y());
  EXPECT_EQ(panelWindow->w(), screen.Window().w());
  EXPECT_TRUE(screen.Menu().PanelShown());
  screen.ShowPanel(false);
  Settle();
  EXPECT_FALSE(panelWindow->visible());
  EXPECT_FALSE(screen.Menu().PanelShown());
}

// Taps the key of that cap (any cap of that action when empty).
bool PressKey(InputPanel& panel, std::u16string_view cap, KeyAction action = KeyAction::kText) {
  const auto& caps = panel.Caps();
  for (std::size_t i = 0; i < caps.size(); ++i) {
    // The cap is compared with the key's own text, which shift does not change. That is why a test
    // asks for the small letter, or for "2", after shift and receives the capital or "@". The
    // first match is pressed; without a match nothing is pressed and the result is false.
    if (caps[i].key->action == action && (cap.empty() || caps[i].key->text == cap)) {
      return panel.Press(i);
    }
  }
  return false;
}

TEST_F(ScreenTest, PanelTypesAndSwitchesLayouts) {
  Screen screen(ScreenOptions{});
  std::vector<PanelInput> typed;
  // The screen is not shown in this test: Press reaches the listener without a visible panel.
  screen.Panel().SetListener([&](const PanelInput& input) { typed.push_back(input); });
  auto press = [&](std::u16string_view cap, KeyAction action = KeyAction::kText) {
    return PressKey(screen.Panel(), cap, action);
  };
  ASSERT_TRUE(press(u"б"));
  ASSERT_TRUE(press({}, KeyAction::kShift));
  ASSERT_TRUE(press(u"о"));  // shifted once
  ASSERT_TRUE(press(u"г"));
  ASSERT_TRUE(press({}, KeyAction::kSwitch));
  EXPECT_TRUE(screen.Panel().Latin());
  ASSERT_TRUE(press({}, KeyAction::kShift));
  ASSERT_TRUE(press(u"2"));  // "@"
  ASSERT_TRUE(press({}, KeyAction::kBackspace));
  ASSERT_TRUE(press({}, KeyAction::kEnter));
  // An index one past the last cap is refused. The comparison below also shows that it sent
  // nothing to the listener.
  EXPECT_FALSE(screen.Panel().Press(screen.Panel().Caps().size()));
  std::u16string text;
  for (const PanelInput& input : typed) {
    // Writes letters and control keys into one string, so that their order is checked along with
    // their content.
    text += input.kind == PanelInput::Kind::kText        ? input.text
            : input.kind == PanelInput::Kind::kBackspace ? u"<BS>"
                                                         : u"<CR>";
  }
  EXPECT_EQ(text, u"бОг@<BS><CR>");
}

TEST_F(ScreenTest, TheThirdLayoutTypesSpanishLetters) {
  Screen screen(ScreenOptions{});
  screen.Show();
  screen.ShowPanel(true);
  Settle();
  std::u16string typed;
  screen.Panel().SetListener([&](const PanelInput& input) { typed += input.text; });
  InputPanel& panel = screen.Panel();
  ASSERT_TRUE(PressKey(panel, {}, KeyAction::kSwitch));
  EXPECT_TRUE(panel.Latin());
  // The second layout has no such key, so the letter can only be reached after another switch.
  EXPECT_FALSE(PressKey(panel, u"ñ"));
  ASSERT_TRUE(PressKey(panel, {}, KeyAction::kSwitch));
  // Layouts are compared by address, which works because each accessor hands out the same object
  // every time.
  EXPECT_EQ(&panel.Layout(), &WesternLayout());
  ASSERT_TRUE(PressKey(panel, u"¿"));
  ASSERT_TRUE(PressKey(panel, {}, KeyAction::kShift));
  ASSERT_TRUE(PressKey(panel, u"ñ"));  // shifted once
  ASSERT_TRUE(PressKey(panel, u"ñ"));
  ASSERT_TRUE(PressKey(panel, u"á"));
  Settle();
  EXPECT_EQ(typed, u"¿Ññá");
  ASSERT_TRUE(PressKey(panel, {}, KeyAction::kSwitch));
  EXPECT_EQ(&panel.Layout(), &RussianLayout());
}

TEST_F(ScreenTest, MenuOpensUpwardsInsideTheScreenAndReportsNoChoiceWhenClosed) {
  Screen screen(ScreenOptions{});
  screen.Menu().SetButtons({u"File", u"Edit"});
  screen.Show();
  Settle();
  // Neither an item index nor -1, so the check after Close proves that the callback ran.
  int picked = 99;
  const Box anchor = screen.Menu().ButtonBox(1);
  screen.Popups().OpenMenu(anchor, screen.PopupBounds(),
                           {{u"Copy"}, {u"Select all", false}, {{}, true, false, true}, {u"Exit"}},
                           [&](int index) { picked = index; });
  Settle();
  PopupWindow* menu = screen.Popups().Current();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(screen.Popups().IsOpen());
  // The button sits in the bar at the bottom, so the menu grows upwards and its bottom edge lands
  // on the button's top edge.
  EXPECT_EQ(menu->y() + menu->h(), anchor.y);
  EXPECT_GE(menu->x(), 0);
  EXPECT_LE(menu->x() + menu->w(), screen.Window().w());
  // While the menu is open it holds FLTK's grab and gets the events meant for other windows.
  // Closing has to release the grab, or the rest of the screen would stay without input.
  EXPECT_EQ(Fl::grab(), menu);
  screen.Popups().Close();
  EXPECT_EQ(picked, -1);
  EXPECT_FALSE(screen.Popups().IsOpen());
  EXPECT_EQ(Fl::grab(), nullptr);
}

TEST_F(ScreenTest, DropListFitsItsItemsAndShowsTheirTextsAsTheyAre) {
  Screen screen(ScreenOptions{});
  screen.Show();
  Settle();
  const std::vector<std::u16string> items{u"@i not italic", u"Книга 1/2", u"a@b.ru"};
  const Box anchor{4, 60, 200, 40};
  // The width of 0 leaves the list as wide as its anchor, and 1 selects the second item, counted
  // from zero.
  screen.Popups().OpenDropList(anchor, screen.PopupBounds(), 0, items, 1, [](int) {});
  Settle();
  // Current returns the base type. The cast gives null both when nothing is open and when the open
  // popup is of another kind.
  auto* list = dynamic_cast<DropListWindow*>(screen.Popups().Current());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->y(), anchor.Bottom());
  EXPECT_EQ(list->w(), anchor.w);
  EXPECT_EQ(list->List().size(), 3);
  EXPECT_EQ(list->List().value(), 2);
  EXPECT_FALSE(list->List().scrollbar.visible());
  // A browser takes "@" at the start of a line as a format code. The prefix "@." ends the search
  // for codes, so the item's own "@i" is shown as text.
  EXPECT_STREQ(list->List().text(1), "@.@i not italic");
  screen.Popups().Close();
}

TEST_F(ScreenTest, ALongDropListIsCutToTheScreenAndScrolls) {
  Screen screen(ScreenOptions{});
  screen.Show();
  Settle();
  std::vector<std::u16string> items;
  for (int chapter = 1; chapter <= 150; ++chapter) {
    // Only the last digit is written, so texts repeat: items 0 and 10 both end in "1". The
    // selected item therefore has to be found by its index.
    items.push_back(std::u16string(u"Глава ") + static_cast<char16_t>(u'0' + chapter % 10));
  }
  const Box anchor{4, 60, 200, 40};
  screen.Popups().OpenDropList(anchor, screen.PopupBounds(), 300, items, 120, [](int) {});
  Settle();
  auto* list = dynamic_cast<DropListWindow*>(screen.Popups().Current());
  ASSERT_NE(list, nullptr);
  // The full list would run past the bottom, so its height ends at the edge of the popup bounds.
  EXPECT_EQ(list->y() + list->h(), screen.PopupBounds().Bottom());
  EXPECT_EQ(list->w(), 300);
  EXPECT_TRUE(list->List().scrollbar.visible());
  EXPECT_TRUE(list->List().displayed(121));
  screen.Popups().Close();
}

}  // namespace
}  // namespace plat::gui
