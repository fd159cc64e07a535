// What every simulated action shares, and the creation-failure switches.
#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Checks what the simulated user actions have in common and how the switches that make control
// creation fail behave. An action reports through its bool result whether it reached a control of
// its own class that is alive, visible and enabled, parents included. The failure switches are
// armed before Make and spent by the creation they match, so each test arms its own and then makes
// controls to see which come back null.
class SimInputTest : public ControlTest {};

TEST_F(SimInputTest, ActionsOnTheWrongClassOrADeadHandleDoNothing) {
  HWND list = Make(WC_LISTBOXW, LBS_NOTIFY, 1);
  SendMessageW(list, LB_INSERTSTRING, Index(-1), Text(u"a"));
  EXPECT_FALSE(TapComboItem(list, 0));
  EXPECT_FALSE(TapButton(list));
  EXPECT_FALSE(TapTab(list, 0));
  EXPECT_FALSE(TypeText(list, u"x"));
  EXPECT_FALSE(SelectText(list, 0, 1));
  EXPECT_FALSE(TapTreeItem(list, nullptr));
  EXPECT_FALSE(TapStatic(list));
  // The class checks above used a live window. From here the handle itself is stale or null, and
  // even the action meant for a list box must refuse it.
  DestroyWindow(list);
  EXPECT_FALSE(TapListItem(list, 0));
  EXPECT_FALSE(TapListItem(nullptr, 0));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(SimInputTest, ControlsInsideADisabledDialogIgnoreTaps) {
  HWND dialog = CreateWindowExW(0, u"ControlTestParent", u"Dialog", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
  HWND button = CreateWindowExW(0, WC_BUTTONW, u"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 30, 20, dialog,
                                reinterpret_cast<HMENU>(std::intptr_t{1}), nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  // The button stays enabled and visible in its own right throughout. Only the state of its parent
  // changes, so the refusals show that a tap looks further up than the control it is given. The
  // last tap succeeds once both states are restored.
  EnableWindow(dialog, FALSE);
  EXPECT_FALSE(TapButton(button));
  EnableWindow(dialog, TRUE);
  ShowWindow(dialog, SW_HIDE);
  EXPECT_FALSE(TapButton(button));
  ShowWindow(dialog, SW_SHOW);
  EXPECT_TRUE(TapButton(button));
}

TEST_F(SimInputTest, TheNthCreationOfAClassFails) {
  SetControlCreationFailure(u"combobox", 2);  // class names ignore letter case
  const std::size_t windowsBefore = WindowCount();
  HWND first = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 110);
  HWND second = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 111);
  HWND third = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 112);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  // Three attempts with the second one failing leave two new windows.
  EXPECT_EQ(WindowCount(), windowsBefore + 2);  // the failed one left nothing behind
  EXPECT_EQ(SendMessageW(second, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(SimInputTest, EveryBuiltInClassCanBeMadeToFail) {
  const LPCWSTR classes[] = {WC_COMBOBOXW, WC_LISTBOXW,     WC_BUTTONW,   WC_EDITW,   WC_STATICW,
                             PROGRESS_CLASSW, WC_TABCONTROLW, WC_TREEVIEWW, WC_RICHINKW};
  for (LPCWSTR className : classes) {
    // The switch works once: with a count of 1 the first Make fails and uses it up, so the second
    // succeeds and the next class starts with nothing armed.
    SetControlCreationFailure(className, 1);
    EXPECT_EQ(Make(className, 0, 1), nullptr);
    EXPECT_NE(Make(className, 0, 1), nullptr);
  }
}

TEST_F(SimInputTest, TheNextCreationWithAnIdFailsWhateverItsClass) {
  SetControlCreationFailureForId(114);
  // An id that does not match, here 113, leaves the switch armed for 114.
  EXPECT_NE(Make(WC_EDITW, 0, 113), nullptr);
  EXPECT_EQ(Make(WC_BUTTONW, BS_PUSHBUTTON, 114), nullptr);
  EXPECT_NE(Make(WC_BUTTONW, BS_PUSHBUTTON, 114), nullptr);
}

TEST_F(SimInputTest, ResetClearsTheSwitches) {
  SetControlCreationFailure(WC_TABCONTROLW, 1);
  SetControlCreationFailureForId(5);
  ResetControlTestSwitches();
  // This creation matches both switches, the class and id 5, so either one surviving the reset
  // would make it null.
  EXPECT_NE(Make(WC_TABCONTROLW, 0, 5), nullptr);
}

}  // namespace
}  // namespace controls_test
