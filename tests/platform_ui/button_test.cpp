// Buttons: which kinds change their own check state, and what a tap sends.
#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

constexpr int kOptionAllId = 116;

class ButtonTest : public ControlTest {
 protected:
  static LRESULT Check(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0); }
};

TEST_F(ButtonTest, OnlyAutomaticKindsChangeTheirStateWhenTapped) {
  struct Case {
    DWORD kind;
    LRESULT afterOneTap;
    LRESULT afterTwoTaps;
  };
  // An automatic check box goes 0, 1, 0 and the three-state one 0, 1, 2. An automatic radio button
  // stays at 1, because a second tap does not uncheck it.
  const Case cases[] = {
      {BS_PUSHBUTTON, 0, 0},     {BS_DEFPUSHBUTTON, 0, 0}, {BS_CHECKBOX, 0, 0},
      {BS_AUTOCHECKBOX, 1, 0},   {BS_RADIOBUTTON, 0, 0},   {BS_AUTORADIOBUTTON, 1, 1},
      {BS_3STATE, 0, 0},         {BS_AUTO3STATE, 1, 2},
  };
  int id = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // WS_GROUP puts each button in a group of its own, so buttons left from earlier rounds cannot
    // affect this one.
    HWND button = Make(WC_BUTTONW, c.kind | WS_GROUP, ++id, u"b");
    // The count below expects just this round's two taps, so earlier commands have to be gone
    // before the first.
    Forget();
    ASSERT_TRUE(TapButton(button));
    EXPECT_EQ(Check(button), c.afterOneTap);
    ASSERT_TRUE(TapButton(button));
    EXPECT_EQ(Check(button), c.afterTwoTaps);
    // A tap is reported whether or not it changed the state: kinds that stay at 0 still send
    // BN_CLICKED twice.
    ASSERT_EQ(Commands().size(), 2u);
    EXPECT_EQ(Commands()[0].id, id);
    EXPECT_EQ(Commands()[0].code, BN_CLICKED);
    EXPECT_EQ(Commands()[0].from, button);
  }
}

TEST_F(ButtonTest, NonAutomaticRadioButtonsChangeOnlyByBmSetCheck) {
  HWND all = Make(WC_BUTTONW, BS_RADIOBUTTON | WS_TABSTOP, kOptionAllId, u"Search for all words");
  HWND any = Make(WC_BUTTONW, BS_RADIOBUTTON | WS_TABSTOP, kOptionAllId + 1, u"Search for any word");
  SendMessageW(all, BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_TRUE(TapButton(any));
  // The tap only sent a command. Until the parent answers it, the old choice stays checked and the
  // tapped button stays clear.
  EXPECT_EQ(Check(all), BST_CHECKED);
  EXPECT_EQ(Check(any), BST_UNCHECKED);
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].id, kOptionAllId + 1);
  // The parent answers the command as the main window does.
  SendMessageW(all, BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageW(any, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(Check(all), BST_UNCHECKED);
  EXPECT_EQ(Check(any), BST_CHECKED);
}

TEST_F(ButtonTest, AnAutomaticRadioButtonClearsTheOthersOfItsGroupOnly) {
  // A group runs from a WS_GROUP control up to the next one in creation order. Here the first
  // three buttons form one group and the fourth opens another, so the order of these calls
  // matters.
  HWND first = Make(WC_BUTTONW, BS_AUTORADIOBUTTON | WS_GROUP, 1);
  HWND second = Make(WC_BUTTONW, BS_AUTORADIOBUTTON, 2);
  HWND plainRadio = Make(WC_BUTTONW, BS_RADIOBUTTON, 3);
  HWND otherGroup = Make(WC_BUTTONW, BS_AUTORADIOBUTTON | WS_GROUP, 4);
  SendMessageW(plainRadio, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(otherGroup, BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_TRUE(TapButton(first));
  ASSERT_TRUE(TapButton(second));
  EXPECT_EQ(Check(first), BST_UNCHECKED);
  EXPECT_EQ(Check(second), BST_CHECKED);
  // This button is in the tapped group but is not automatic, so the clearing passes over it.
  EXPECT_EQ(Check(plainRadio), BST_CHECKED);
  EXPECT_EQ(Check(otherGroup), BST_CHECKED);
}

TEST_F(ButtonTest, SetCheckIsIgnoredByPushButtonsAndGroupBoxes) {
  HWND push = Make(WC_BUTTONW, BS_PUSHBUTTON, 114, u"GO");
  HWND frame = Make(WC_BUTTONW, BS_GROUPBOX, -1);
  HWND box = Make(WC_BUTTONW, BS_CHECKBOX, 119);
  for (HWND button : {push, frame}) {
    SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(Check(button), 0);
  }
  SendMessageW(box, BM_SETCHECK, BST_INDETERMINATE, 0);  // not a three-state box
  // BST_INDETERMINATE is 2; a two-state box takes it as plain checked, 1, instead of refusing it.
  EXPECT_EQ(Check(box), BST_CHECKED);
}

TEST_F(ButtonTest, AGroupBoxAHiddenOrADisabledButtonIgnoresTaps) {
  HWND frame = Make(WC_BUTTONW, BS_GROUPBOX, -1);
  HWND hidden = Make(WC_BUTTONW, BS_AUTOCHECKBOX, 5);
  HWND disabled = Make(WC_BUTTONW, BS_AUTOCHECKBOX | WS_DISABLED, 6);
  // The style has no say here: the button was made visible and is hidden only afterwards.
  ShowWindow(hidden, SW_HIDE);
  EXPECT_FALSE(TapButton(frame));
  EXPECT_FALSE(TapButton(hidden));
  EXPECT_FALSE(TapButton(disabled));
  EXPECT_EQ(Check(hidden), 0);
  EXPECT_EQ(Check(disabled), 0);
  EXPECT_TRUE(Commands().empty());
  // The message goes straight to the button without the tap helper, and the disabled state must
  // stop it just the same.
  SendMessageW(disabled, BM_CLICK, 0, 0);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(ButtonTest, BmClickActsAsATapAndATapTakesTheFocus) {
  HWND box = Make(WC_BUTTONW, BS_AUTOCHECKBOX, 9);
  SendMessageW(box, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(box), BST_CHECKED);
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].code, BN_CLICKED);
  HWND push = Make(WC_BUTTONW, BS_PUSHBUTTON, 10);
  ASSERT_TRUE(TapButton(push));
  EXPECT_EQ(GetFocus(), push);
  // BM_GETSTATE packs check, pushed and focus bits into one value, so the focus bit is masked out
  // before comparing.
  EXPECT_EQ(SendMessageW(push, BM_GETSTATE, 0, 0) & BST_FOCUS, BST_FOCUS);
}

}  // namespace
}  // namespace controls_test
