/*
 * Tests the dialog manager: building dialogs from templates, the modal loop with its result and
 * owner, default answers to messages, and the release of windows and fonts. Dialogs use one
 * procedure, TestDialogProc, which logs each message in a shared record and then asks the handler
 * a test has put there. A modal call blocks until its dialog ends, so a test queues its actions
 * before the call and they run inside the loop. The fixture resets the record and the registered
 * templates around each test.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Script.h"
#include "platform/ui/headless/Headless.h"
#include "window_test_support.h"

namespace {

using namespace plat;

constexpr int kRangeDialog = 112;
constexpr int kProgressDialog = 110;
constexpr int kFirstList = 1011;

struct DialogEvent {
  HWND dialog;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// One record serves all dialogs of a test. The handler is optional and may refer to the test's
// local variables, so it must not outlive them.
struct DialogRecord {
  std::vector<DialogEvent> events;
  std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> handler;
};

DialogRecord& Record() {
  static DialogRecord record;
  return record;
}

INT_PTR TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before the handler runs, so the log also has messages that a handler refuses or that
  // destroy the dialog.
  Record().events.push_back({dialog, message, wParam, lParam});
  if (Record().handler) return Record().handler(dialog, message, wParam, lParam);
  // Without a handler only WM_INITDIALOG is answered with TRUE, which leaves the focus to the
  // dialog manager; the rest gets default treatment.
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Counts over all dialogs together: destroying an owner with two dialogs gives 2 for WM_DESTROY.
int Count(UINT message) {
  int count = 0;
  for (const auto& event : Record().events) count += event.message == message ? 1 : 0;
  return count;
}

// Two lists and two buttons, with positions and sizes in dialog units, not pixels.
DialogTemplate RangeTemplate() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER | DS_SETFOREGROUND | DS_MODALFRAME | DS_SETFONT;
  t.exStyle = 0x80;
  t.cx = 125;
  t.cy = 58;
  t.caption = u"Find at...";
  t.fontName = u"System";
  t.fontSize = 8;
  const DWORD list = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  t.items = {
      {u"COMBOBOX", kFirstList, u"", 0, 7, 7, 111, 88, list, 0},
      {u"COMBOBOX", 1012, u"", 0, 7, 23, 111, 99, list, 0},
      {u"BUTTON", IDOK, u"OK", 0, 23, 41, 34, 10, button, 0},
      {u"BUTTON", IDCANCEL, u"Cancel", 0, 68, 41, 34, 10, button, 0},
  };
  return t;
}

// Cancel must stay the last item, since the WM_CLOSE test removes it with pop_back. It is also the
// only tab stop, which a focus check relies on.
DialogTemplate ProgressTemplate() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER | DS_SETFOREGROUND | DS_MODALFRAME | DS_SETFONT;
  t.exStyle = 0x80;
  t.cx = 99;
  t.cy = 55;
  t.caption = u"Progress";
  t.fontName = u"System";
  t.fontSize = 8;
  t.items = {
      {u"STATIC", 1007, u"Processing...", 0, 7, 7, 85, 8, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, 0},
      {u"msctls_progress32", 1008, u"", 0, 7, 19, 85, 14, WS_CHILD | WS_VISIBLE | WS_BORDER | PBS_SMOOTH, 0},
      {u"BUTTON", IDCANCEL, u"Cancel", 0, 58, 38, 34, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
  };
  return t;
}

class DialogManagerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    Record() = DialogRecord{};
    // Templates are registered anew for each test, so none sees what an earlier one registered
    // under the same ids.
    ResetResources();
    RegisterResource(kRangeDialog, RangeTemplate());
    RegisterResource(kProgressDialog, ProgressTemplate());
  }
  void TearDown() override {
    // The record goes first, because its handler may hold references to locals of the finished
    // test, and a message sent later in the teardown would still call it.
    Record() = DialogRecord{};
    ResetResources();
    uitest::UiTest::TearDown();
  }

  // Looks the template up by id through the resource calls. A dialog made from it can then be
  // found by that id with FindOpenDialog.
  static const DialogTemplate* Template(int id) {
    return static_cast<const DialogTemplate*>(
        LoadResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_DIALOG)));
  }
  static HWND Modeless(int id, HWND owner, LPARAM param = 0) {
    return CreateDialogIndirectParamW(nullptr, Template(id), owner, TestDialogProc, param);
  }
};

TEST_F(DialogManagerTest, AModelessDialogGetsWmInitDialogBeforeCreationReturns) {
  HWND main = Top();
  bool itemsThere = false;
  Record().handler = [&](HWND dialog, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      // Looked up inside WM_INITDIALOG, because the procedure may fill its controls there: they
      // have to exist by then.
      itemsThere = GetDlgItem(dialog, kFirstList) != nullptr && GetDlgItem(dialog, IDCANCEL) != nullptr;
      // The last argument of the creation call arrives as lParam.
      EXPECT_EQ(lParam, 99);
      EXPECT_FALSE(IsWindowVisible(dialog));  // shown once initialised
      return TRUE;
    }
    return FALSE;
  };
  HWND dialog = Modeless(kRangeDialog, main, 99);
  ASSERT_NE(dialog, nullptr);
  // All of this holds as soon as the creation call returns, with no message loop run in between.
  EXPECT_EQ(Count(WM_INITDIALOG), 1);
  EXPECT_TRUE(itemsThere);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), main);
  EXPECT_EQ(GetForegroundWindow(), dialog);  // DS_SETFOREGROUND
  EXPECT_EQ(FindOpenDialog(kRangeDialog), dialog);
  EXPECT_EQ(DialogTemplateIdOf(dialog), kRangeDialog);
  char16_t caption[32];
  GetWindowTextW(dialog, caption, 32);
  EXPECT_EQ(std::u16string(caption), u"Find at...");
}

TEST_F(DialogManagerTest, ItemsAreControlsOfTheirClassesSizedByTheDialogUnitRule) {
  HWND dialog = Modeless(kProgressDialog, nullptr);
  ASSERT_NE(dialog, nullptr);
  RECT rect;
  GetWindowRect(dialog, &rect);
  // 99 x 55 units are 148 x 82 pixels, centred on the 240 x 320 screen.
  EXPECT_EQ(rect.right - rect.left, 148);
  EXPECT_EQ(rect.bottom - rect.top, 82);
  EXPECT_EQ(rect.left, (240 - 148) / 2);
  EXPECT_EQ(rect.top, (320 - 82) / 2);

  struct ItemCase {
    int id;
    const char16_t* className;
    RECT expected;  // relative to the dialog
  };
  // One unit is one and a half pixels, rounded down. The bar at 7, 19 with size 85 x 14 is
  // expected at 10 (10.5), 28 (28.5) with 127 x 21. Position and size are rounded separately
  // before they are added.
  const ItemCase cases[] = {
      {1007, u"STATIC", {10, 10, 10 + 127, 10 + 12}},
      {1008, u"msctls_progress32", {10, 28, 10 + 127, 28 + 21}},
      {IDCANCEL, u"BUTTON", {87, 57, 87 + 51, 57 + 15}},
  };
  for (const ItemCase& c : cases) {
    HWND item = GetDlgItem(dialog, c.id);
    ASSERT_NE(item, nullptr) << c.id;
    char16_t name[32];
    GetClassNameW(item, name, 32);
    EXPECT_EQ(std::u16string(name), c.className);
    RECT itemRect;
    GetWindowRect(item, &itemRect);
    // GetWindowRect gives screen coordinates, so the dialog's corner is taken off; the expected
    // values then do not depend on the centring.
    EXPECT_EQ(itemRect.left - rect.left, c.expected.left);
    EXPECT_EQ(itemRect.top - rect.top, c.expected.top);
    EXPECT_EQ(itemRect.right - rect.left, c.expected.right);
    EXPECT_EQ(itemRect.bottom - rect.top, c.expected.bottom);
    EXPECT_NE(GetWindowLongPtrW(item, GWL_STYLE) & WS_CHILD, 0);
  }
  char16_t label[32];
  GetDlgItemTextW(dialog, 1007, label, 32);
  EXPECT_EQ(std::u16string(label), u"Processing...");
  // TRUE from WM_INITDIALOG gave the first tab stop the focus.
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
}

TEST_F(DialogManagerTest, TheDialogFontIsMadeForTheDialogAndGoesWithIt) {
  // Compared with the count at the start, so only the dialog's own font matters.
  const int before = GetGdiCounts().fonts;
  HWND dialog = Modeless(kProgressDialog, nullptr);
  EXPECT_EQ(GetGdiCounts().fonts, before + 1);
  auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  ASSERT_NE(FontInfo(font), nullptr);
  EXPECT_EQ(std::u16string(FontInfo(font)->lfFaceName), u"System");
  // A negative height means the height of the characters, without the internal leading.
  EXPECT_EQ(FontInfo(font)->lfHeight, -11);
  DestroyWindow(dialog);
  // DestroyWindow alone must release the font, because the test never deletes it.
  EXPECT_EQ(GetGdiCounts().fonts, before);
  EXPECT_EQ(GetGdiCounts().badReleases, 0);
}

TEST_F(DialogManagerTest, AModalDialogReturnsItsEndDialogValueAndReEnablesItsOwner) {
  HWND main = Top();
  bool ownerDisabledMeanwhile = false;
  Record().handler = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
      // The result uses both halves of the value, 2 * 65536 + 5 = 131077, so a result cut to 16
      // bits would come back as 5.
      EndDialog(dialog, (2 << 16) | 5);
      return TRUE;
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
  };
  HWND seen = nullptr;
  // Runs inside the modal loop, the only time when the owner's disabled state can be seen. The
  // handle is kept to check afterwards that the window is gone.
  QueueScriptedAction(WhenModalDialog(kRangeDialog), [&] {
    seen = ModalDialog();
    ownerDisabledMeanwhile = IsWindowEnabled(main) == FALSE;
    // The click makes the button send WM_COMMAND with IDOK, and the handler answers that with
    // EndDialog.
    SendMessageW(GetDlgItem(seen, IDOK), BM_CLICK, 0, 0);
  }, "tap OK");
  INT_PTR result = DialogBoxIndirectParamW(nullptr, Template(kRangeDialog), main, TestDialogProc, 0);
  EXPECT_EQ(result, (2 << 16) | 5);
  EXPECT_TRUE(ownerDisabledMeanwhile);
  EXPECT_EQ(IsWindowEnabled(main), TRUE);
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(ModalDialog(), nullptr);
  EXPECT_TRUE(ScriptFailure().empty());
}

TEST_F(DialogManagerTest, AnOwnerThatWasDisabledStaysDisabled) {
  HWND main = Top();
  EnableWindow(main, FALSE);
  Record().handler = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    // The result 3 must survive although there is no loop yet for EndDialog to end.
    if (message == WM_INITDIALOG) EndDialog(dialog, 3);  // ends before its loop starts
    return FALSE;
  };
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, Template(kRangeDialog), main, TestDialogProc, 0), 3);
  // The owner gets back the state it had before the call. Enabling it regardless would undo what
  // the caller had set.
  EXPECT_EQ(IsWindowEnabled(main), FALSE);
  EXPECT_EQ(Count(WM_SHOWWINDOW), 0);  // ended at once, never shown
}

TEST_F(DialogManagerTest, AModalLoopWithNoInputLeftFailsLoudlyAndReturnsMinusOne) {
  HWND main = Top();
  // Nothing is queued, so no event could ever end this dialog. The loop gives up with -1 instead
  // of waiting for ever.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, Template(kRangeDialog), main, TestDialogProc, 0), -1);
  // The failure text names the dialog by id and caption, which shows where a script stopped short.
  EXPECT_NE(ScriptFailure().find("modal dialog 112 \"Find at...\""), std::string::npos);
  // Giving up still cleans up: the owner is enabled and the dialog is no longer open.
  EXPECT_EQ(IsWindowEnabled(main), TRUE);
  EXPECT_EQ(FindOpenDialog(kRangeDialog), nullptr);
}

TEST_F(DialogManagerTest, AQuitInsideAModalLoopEndsItAndStillEndsTheOuterLoop) {
  HWND main = Top();
  // The quit arrives while the modal loop is reading messages, not the outer one.
  QueueScriptedAction([] { PostQuitMessage(9); });
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, Template(kRangeDialog), main, TestDialogProc, 0), -1);
  EXPECT_EQ(IsWindowEnabled(main), TRUE);
  MSG msg;
  // GetMessageW gives 0 only for a quit. The modal loop has to pass it on with its exit code 9, or
  // the program would go on running after the dialog closed.
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 9u);
  EXPECT_TRUE(ScriptFailure().empty());
}

TEST_F(DialogManagerTest, AModalDialogDestroyedWithoutEndDialogGivesMinusOne) {
  HWND main = Top();
  Record().handler = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_CLOSE) {
      ShowWindow(dialog, SW_HIDE);
      // The window goes without EndDialog, so no result was ever set and the call answers -1.
      DestroyWindow(dialog);
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
  };
  QueueScriptedAction([] { SendMessageW(ModalDialog(), WM_CLOSE, 0, 0); });
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, Template(kRangeDialog), main, TestDialogProc, 0), -1);
  EXPECT_EQ(IsWindowEnabled(main), TRUE);
  // One WM_DESTROY only: the modal call must not destroy the window a second time when its loop
  // ends.
  EXPECT_EQ(Count(WM_DESTROY), 1);
}

TEST_F(DialogManagerTest, DestroyingTheOwnerDestroysItsDialogs) {
  HWND main = Top();
  HWND range = Modeless(kRangeDialog, main);
  HWND progress = Modeless(kProgressDialog, main);
  HWND item = GetDlgItem(progress, 1008);
  // Owned dialogs go with their owner, and their controls with them. The count of 2 below covers
  // the dialogs alone, since controls do not report to this procedure.
  DestroyWindow(main);
  for (HWND window : {range, progress, item}) EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(Count(WM_DESTROY), 2);
  EXPECT_EQ(FindOpenDialog(kProgressDialog), nullptr);
  EXPECT_EQ(WindowCount(), 0u);
  EXPECT_EQ(GetGdiCounts().fonts, 0);
}

TEST_F(DialogManagerTest, DestroyingTheOwnerDuringAModalLoopEndsTheLoop) {
  HWND main = Top();
  HWND dialog = nullptr;
  QueueScriptedAction([&] {
    dialog = ModalDialog();
    // The window vanishes while its own loop is still running further up the call stack. The loop
    // must notice this and return without using the dead handle.
    DestroyWindow(main);
  });
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, Template(kRangeDialog), main, TestDialogProc, 0), -1);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(ModalDialog(), nullptr);
  EXPECT_EQ(WindowCount(), 0u);
  EXPECT_TRUE(ScriptFailure().empty());
}

TEST_F(DialogManagerTest, HandledMessagesAnswerWithMsgResultExceptDirectOnes) {
  HWND dialog = Modeless(kProgressDialog, nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  Record().handler = [&](HWND self, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_USER) {
      // For most messages the procedure's return value only says handled or not, and the real
      // answer is read from this slot. It has to be set before TRUE is returned.
      SetWindowLongPtrW(self, DWLP_MSGRESULT, 1234);
      return TRUE;
    }
    // Colour messages are the exception: the return value is itself the answer, so the brush comes
    // back directly and the slot plays no part.
    if (message == WM_CTLCOLORSTATIC) return reinterpret_cast<INT_PTR>(brush);
    return FALSE;
  };
  EXPECT_EQ(SendMessageW(dialog, WM_USER, 0, 0), 1234);
  EXPECT_EQ(SendMessageW(dialog, WM_CTLCOLORSTATIC, 0, 0), reinterpret_cast<LRESULT>(brush));
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(&TestDialogProc));
  SetWindowLongPtrW(dialog, DWLP_USER, 55);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER), 55);
  // With the handler gone, the procedure returns FALSE and the default answer shows. It also stops
  // the brush from being handed out after it is deleted.
  Record().handler = nullptr;
  EXPECT_EQ(SendMessageW(dialog, WM_CTLCOLORSTATIC, 0, 0), 0);  // the default: no brush
  DeleteObject(brush);
}

// One way of closing: which Cancel the dialog has, whether its caption offers OK, and the command
// that should follow.
struct CloseCase {
  const char* name;
  bool withCancel;
  bool cancelDisabled;
  bool captionOk;
  int expectedCommand;  // 0: none
};

TEST_F(DialogManagerTest, WmCloseByDefaultBecomesCancelOrTheCaptionOk) {
  const CloseCase cases[] = {
      {"cancel item", true, false, false, IDCANCEL},
      {"disabled cancel item", true, true, false, 0},
      {"no cancel item", false, false, false, IDCANCEL},
      {"only a caption OK", false, false, true, IDOK},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogTemplate t = ProgressTemplate();
    // Takes Cancel off the end of the item list.
    if (!c.withCancel) t.items.pop_back();
    if (c.captionOk) t.exStyle |= WS_EX_CAPTIONOKBTN;
    HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, TestDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // A disabled Cancel blocks closing, whereas a missing one does not: the third case still gets
    // IDCANCEL.
    if (c.cancelDisabled) EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    Record().events.clear();
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(dialog));  // not destroyed: the procedure decides
    MSG msg;
    // The command is posted, not sent, so it waits in the queue. PeekMessageW is used because it
    // returns at once when nothing was posted, as for the disabled Cancel.
    const bool posted = PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE;
    EXPECT_EQ(posted, c.expectedCommand != 0);
    if (posted) {
      EXPECT_EQ(msg.message, WM_COMMAND);
      EXPECT_EQ(LOWORD(msg.wParam), c.expectedCommand);
    }
    DestroyWindow(dialog);
  }
}

TEST_F(DialogManagerTest, AnItemThatCannotBeCreatedFailsTheDialog) {
  DialogTemplate t = ProgressTemplate();
  // The class is not registered, and the item comes last, so the controls before it already exist
  // when creation fails. They, the dialog and its font must all be taken back.
  t.items.push_back({u"NoSuchClass", 5, u"", 0, 0, 0, 1, 1, WS_VISIBLE, 0});
  EXPECT_EQ(CreateDialogIndirectParamW(nullptr, &t, nullptr, TestDialogProc, 0), nullptr);
  EXPECT_EQ(WindowCount(), 0u);
  // Failure comes before initialisation, so the procedure never sees a half-built dialog.
  EXPECT_EQ(Count(WM_INITDIALOG), 0);
  EXPECT_EQ(GetGdiCounts().fonts, 0);
  // The modal form reports the same failure as -1, since it has no handle to return.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, nullptr, TestDialogProc, 0), -1);
  EXPECT_EQ(CreateDialogIndirectParamW(nullptr, nullptr, nullptr, TestDialogProc, 0), nullptr);
}

TEST_F(DialogManagerTest, ANonCentredDialogStandsRelativeToItsOwner) {
  HWND main = CreateWindowExW(0, uitest::kTestClass, u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  DialogTemplate t = ProgressTemplate();
  // Without DS_CENTER the template's position counts: x = 10 units makes 15 pixels.
  t.style &= ~DS_CENTER;
  t.x = 10;
  HWND dialog = CreateDialogIndirectParamW(nullptr, &t, main, TestDialogProc, 0);
  RECT rect;
  GetWindowRect(dialog, &rect);
  EXPECT_EQ(rect.left, 15);
  EXPECT_EQ(rect.top, 26);
}

TEST_F(DialogManagerTest, AnIconItemGetsItsIconFromTheResources) {
  IconImage picture;
  picture.width = 32;
  picture.height = 32;
  // One entry for each of the 1024 pixels.
  picture.pixels.assign(32 * 32, 0);
  RegisterResource(101, IconTemplate{{picture}});
  DialogTemplate t;
  t.style = WS_POPUP;
  // The picture is given by its resource id, 101, in place of a text, and the window text must
  // therefore stay empty.
  t.items = {{u"STATIC", -1, u"", 101, 11, 16, 21, 20, WS_CHILD | WS_VISIBLE | SS_ICON, 0}};
  HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, TestDialogProc, 0);
  HWND icon = GetDlgItem(dialog, -1);
  ASSERT_NE(icon, nullptr);
  auto handle = reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0));
  EXPECT_EQ(IconResourceId(handle), 101);
  EXPECT_EQ(GetWindowTextLengthW(icon), 0);
  DestroyWindow(dialog);
  // Destroying the dialog must also release the icon it loaded, leaving no object alive.
  EXPECT_EQ(GetGdiCounts().Alive(), 0);
}

TEST_F(DialogManagerTest, DialogItemHelpers) {
  HWND dialog = Modeless(kRangeDialog, nullptr);
  EXPECT_EQ(SendDlgItemMessageW(dialog, kFirstList, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(u"Genesis")),
            0);
  EXPECT_EQ(SendDlgItemMessageW(dialog, kFirstList, CB_GETCOUNT, 0, 0), 1);
  // An unknown item answers 0, not an error, so a caller cannot tell it from an empty list.
  EXPECT_EQ(SendDlgItemMessageW(dialog, 4242, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SetDlgItemTextW(dialog, IDOK, u"Go"), TRUE);
  char16_t text[8];
  // The length of "Go" without its terminator.
  EXPECT_EQ(GetDlgItemTextW(dialog, IDOK, text, 8), 2u);
}

TEST_F(DialogManagerTest, MessageBoxesAreRecordedAndAnsweredAtOnce) {
  HWND main = Top();
  // No window opens and no loop runs: the call logs the box and returns, with IDOK unless a test
  // has set another answer.
  EXPECT_EQ(MessageBoxW(main, u"Error creating Tabs!", nullptr, MB_OK), IDOK);
  EXPECT_EQ(MessageBoxW(main, u"No data folders found!", u"LCT", MB_ICONERROR | MB_OK), IDOK);
  // The preset answer is returned as it is, even for a box that offers only OK.
  headless::SetMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(MessageBoxW(nullptr, u"?", u"", MB_OK), IDCANCEL);
  const auto& log = MessageBoxLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].owner, main);
  EXPECT_EQ(log[0].text, u"Error creating Tabs!");
  // A null caption and an empty one are kept apart: the first box had none, while the third passed
  // u"" and counts as having one.
  EXPECT_FALSE(log[0].hasCaption);
  EXPECT_EQ(log[1].caption, u"LCT");
  EXPECT_TRUE(log[1].hasCaption);
  EXPECT_EQ(log[1].flags, MB_ICONERROR | MB_OK);
  EXPECT_EQ(log[2].answer, IDCANCEL);
  EXPECT_TRUE(log[2].hasCaption);
  // The reset clears the log and also the preset answer, which is why the next box gives IDOK
  // again.
  ResetWindowSystem();
  EXPECT_TRUE(MessageBoxLog().empty());
  EXPECT_EQ(MessageBoxW(nullptr, u"?", nullptr, MB_OK), IDOK);
}

}  // namespace
