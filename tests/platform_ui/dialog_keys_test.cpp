// The dialog manager's keys in a modal loop, and none in a modeless dialog.
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Script.h"
#include "platform/ui/SimInput.h"
#include "window_test_support.h"

namespace {

using namespace plat;

constexpr int kListsDialog = 112;
constexpr int kFirstList = 1011;
constexpr int kSecondList = 1012;

// The dialog procedure is a plain function and cannot capture a test's variables, so it leaves the
// commands here. SetUp empties the list for each test.
std::vector<WORD>& Commands() {
  static std::vector<WORD> commands;
  return commands;
}

// Ends the modal loop with the command's id, as the range dialog ends with
// OK or Cancel; a modeless dialog only records it.
INT_PTR KeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Two items with the first selected give the arrow keys somewhere to go. TRUE asks the dialog
  // manager to set the focus, which lands on the first tab stop, the first list.
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageW(dialog, kFirstList, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(u"Genesis"));
    SendDlgItemMessageW(dialog, kFirstList, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(u"Exodus"));
    SendDlgItemMessageW(dialog, kFirstList, CB_SETCURSEL, 0, 0);
    return TRUE;
  }
  // The ids can come from a button or from the dialog manager itself, which sends them even if the
  // dialog has no such button.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    Commands().push_back(LOWORD(wParam));
    // The id becomes the result of the modal call, so a test can read from it which key ended the
    // dialog.
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// The order of the items is the tab order: first list, second list, OK, Cancel. The label between
// the lists has no WS_TABSTOP and is passed over.
DialogTemplate ListsTemplate(bool withButtons, DWORD exStyle = 0) {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
  t.exStyle = exStyle;
  t.cx = 125;
  t.cy = 58;
  t.caption = u"Find at...";
  t.fontName = u"System";
  t.fontSize = 8;
  const DWORD list = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  t.items = {{u"COMBOBOX", kFirstList, u"", 0, 7, 7, 111, 88, list, 0},
             {u"STATIC", 1013, u"no stop", 0, 7, 20, 50, 8, WS_CHILD | WS_VISIBLE, 0},
             {u"COMBOBOX", kSecondList, u"", 0, 7, 23, 111, 99, list, 0}};
  if (withButtons) {
    t.items.push_back({u"BUTTON", IDOK, u"OK", 0, 23, 41, 34, 10, button, 0});
    t.items.push_back({u"BUTTON", IDCANCEL, u"Cancel", 0, 68, 41, 34, 10, button, 0});
  }
  return t;
}

class DialogKeysTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    Commands().clear();
  }
  // Runs the dialog modally, pressing the keys inside its loop, and gives
  // back what ended it.
  INT_PTR RunWithKeys(const DialogTemplate& t, std::function<void(HWND)> keys) {
    // Runs within one test use different templates under the same id, so the previous one is
    // dropped first.
    ResetResources();
    RegisterResource(kListsDialog, t);
    // The keys must be queued before the dialog opens, because the call below returns only when
    // the dialog has ended. They have to include one that ends it, or the loop runs out of input.
    QueueScriptedAction(
        WhenModalDialog(kListsDialog), [keys] { keys(ModalDialog()); }, "press keys");
    // The template is fetched back by the id on which the queued action waits.
    const auto* loaded = static_cast<const DialogTemplate*>(
        LoadResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(kListsDialog), RT_DIALOG)));
    return DialogBoxIndirectParamW(nullptr, loaded, Top(), KeysDialogProc, 0);
  }
  static int Id(HWND window) { return GetDlgCtrlID(window); }
};

TEST_F(DialogKeysTest, EnterIsOkEscapeIsCancel) {
  struct Case {
    const char* name;
    bool buttons;
    DWORD exStyle;
    UINT key;
    INT_PTR result;
  };
  const Case cases[] = {
      {"Enter", true, 0, VK_RETURN, IDOK},
      {"Escape", true, 0, VK_ESCAPE, IDCANCEL},
      {"Enter without buttons", false, 0, VK_RETURN, IDOK},
      {"Escape without buttons", false, 0, VK_ESCAPE, IDCANCEL},
      // The about box: its caption's OK button is its only way out.
      {"Escape with only the caption's OK", false, WS_EX_CAPTIONOKBTN, VK_ESCAPE, IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // RunWithKeys does not clear the list itself, and the check below wants exactly one command
    // for the key.
    Commands().clear();
    const INT_PTR result = RunWithKeys(ListsTemplate(c.buttons, c.exStyle),
                                       [&](HWND) { EXPECT_TRUE(PressKey(c.key)); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Commands(), std::vector<WORD>{static_cast<WORD>(c.result)});
    EXPECT_TRUE(ScriptFailure().empty());
  }
}

TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonAndADisabledCancelTakesNoEscape) {
  EXPECT_EQ(RunWithKeys(ListsTemplate(true),
                        [](HWND dialog) {
                          // With the focus on Cancel, Enter means that button and not OK, so the
                          // result is IDCANCEL.
                          SetFocus(GetDlgItem(dialog, IDCANCEL));
                          PressKey(VK_RETURN);
                        }),
            IDCANCEL);
  EXPECT_EQ(RunWithKeys(ListsTemplate(true),
                        [](HWND dialog) {
                          // The Escape is swallowed: the dialog stays visible and no command ends
                          // it. The Enter that follows is what closes the dialog, so IDOK as
                          // result also shows that Escape did nothing.
                          EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
                          PressKey(VK_ESCAPE);
                          EXPECT_TRUE(IsWindowVisible(dialog));
                          PressKey(VK_RETURN);
                        }),
            IDOK);
}

TEST_F(DialogKeysTest, TabAndShiftTabMoveAmongTheTabStopsAndGoRound) {
  // The first entry is the focus on opening. Four Tabs then go through the other three stops and
  // back to the first list, and Shift+Tab from there wraps backwards to Cancel.
  std::vector<int> visited;
  RunWithKeys(ListsTemplate(true), [&](HWND dialog) {
    visited.push_back(Id(GetFocus()));
    for (int i = 0; i < 4; ++i) {
      PressKey(VK_TAB);
      visited.push_back(Id(GetFocus()));
    }
    PressKey(VK_TAB, kKeyShift);
    visited.push_back(Id(GetFocus()));
    ShowWindow(GetDlgItem(dialog, kSecondList), SW_HIDE);  // a hidden item is no stop
    PressKey(VK_TAB, kKeyShift);
    visited.push_back(Id(GetFocus()));
    // Ends the loop; the result is of no interest here.
    PressKey(VK_ESCAPE);
  });
  const std::vector<int> expected = {kFirstList, kSecondList, IDOK, IDCANCEL,
                                     kFirstList, IDCANCEL,    IDOK};
  EXPECT_EQ(visited, expected);
}

TEST_F(DialogKeysTest, AnOpenListKeepsEnterAndEscapeAndTheArrowsGoToTheList) {
  const INT_PTR result = RunWithKeys(ListsTemplate(true), [](HWND dialog) {
    HWND list = GetDlgItem(dialog, kFirstList);
    ASSERT_EQ(GetFocus(), list);
    // On a closed list the arrow changes the selection at once, from 0 to 1.
    PressKey(VK_DOWN);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1);
    // F4 opens the list. While it is open, Up moves back to item 0 and Enter belongs to the list,
    // so no command reaches the dialog.
    PressKey(VK_F4);
    PressKey(VK_UP);
    PressKey(VK_RETURN);  // picks in the list; the dialog stays
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(Commands().empty());
    PressKey(VK_F4);
    PressKey(VK_ESCAPE);  // closes the list only
    EXPECT_EQ(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_TRUE(Commands().empty());
    // With the list closed again, Enter has its dialog meaning back and ends the loop with OK.
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
}

// The main loop does not pass keys through the dialog manager: a modeless
// dialog has no keyboard navigation, though its controls take their keys.
TEST_F(DialogKeysTest, AModelessDialogGetsNoNavigationKeys) {
  DialogTemplate t = ListsTemplate(true);
  // ListsTemplate leaves out WS_VISIBLE, so a dialog without a modal loop needs it added to be
  // shown.
  t.style |= WS_VISIBLE;
  HWND dialog = CreateDialogIndirectParamW(nullptr, &t, Top(), KeysDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND list = GetDlgItem(dialog, kFirstList);
  ASSERT_EQ(GetFocus(), list);
  // Each of these keys would move the focus or send a command in a modal loop. Here the focus
  // stays and no command is recorded.
  for (UINT key : {VK_TAB, VK_RETURN, VK_ESCAPE}) PressKey(key);
  EXPECT_EQ(GetFocus(), list);
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(IsWindowVisible(dialog));
  // The list handles the arrow itself, so this works without a dialog manager.
  PressKey(VK_DOWN);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1);
  DestroyWindow(dialog);
}

}  // namespace
