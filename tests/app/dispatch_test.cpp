// The main window's dispatch: commands, notifications and the menu.
#include "AppFixture.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "shell/Pages.h"
#include "shell/reading/ViewText.h"
#include "shell/search/SearchOptions.h"

namespace app_test {
namespace {

using namespace plat;

// Feeds commands, notifications and menu choices to the main window of a started program and
// checks the effect of each. Several commands only post a message, so their tests empty the queue
// with Drain, send the command and read the queue before any loop can dispatch from it. The other
// tests look at visible pages, check states, focus, the input panel, the clipboard or the open
// dialog. SetUp starts the program for each test, and a test that needs a fresh one per case
// resets and starts again.
class DispatchTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
  }

  // The id goes into the low word and the code into the high word, so IDOK (1) with code 5 arrives
  // as 0x00050001. The window handle in lParam is left at 0, so the dispatch has to work from id
  // and code alone.
  static LRESULT Command(int id, WORD code) {
    return SendMessageW(App().MainWindow, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), code), 0);
  }
  static void Drain() {
    MSG msg;
    // Messages are removed but not dispatched, so a posted WM_CLOSE is thrown away and the main
    // window survives it.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  static void ShowTab(int page) {
    // Selecting a tab by message does not notify the main window; without the call below, the old
    // page would stay up.
    SendMessageW(App().Tabs, TCM_SETCURSEL, Index(page), 0);
    lct::ShowPage();
  }
};

TEST_F(DispatchTest, CommandsPostWhatTheirTableSays) {
  struct Case {
    int id;
    WORD code;
    UINT posted;  // 0: nothing
  };
  // The closing commands are tried with two codes each because their code must not matter, while
  // the lists react to a changed selection only. The last row sends code 1, the selection change
  // code, under an id that belongs to nothing.
  const Case cases[] = {
      {IDOK, 0, WM_CLOSE},
      {IDOK, 5, WM_CLOSE},
      {lct::IDM_EXIT, 0, WM_CLOSE},
      {lct::IDM_EXIT, 9, WM_CLOSE},
      {lct::IDC_SOURCELIST, CBN_SELCHANGE, lct::UM_SOURCE_SELECTED},
      {lct::IDC_SOURCELIST, CBN_DROPDOWN, 0},
      {lct::IDC_SOURCELIST, CBN_CLOSEUP, 0},
      {lct::IDC_BOOKLIST, CBN_SELCHANGE, lct::UM_BOOK_SELECTED},
      {lct::IDC_BOOKLIST, CBN_DROPDOWN, 0},
      {lct::IDC_CHAPTERLIST, CBN_SELCHANGE, lct::UM_CHAPTER_SELECTED},
      {lct::IDC_CHAPTERLIST, 0, 0},
      {lct::IDC_SEARCHLIST, LBN_SELCHANGE, lct::UM_RESULT_SELECTED},
      {lct::IDC_SEARCHLIST, 2, 0},
      {lct::IDM_FILE, 0, 0},
      {lct::IDM_EDIT, 0, 0},
      {999, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " code " << c.code);
    // Clears what the case before has posted, so that the queue holds the outcome of this command
    // alone.
    Drain();
    Command(c.id, c.code);
    const std::vector<MSG> queued = Queued();
    if (c.posted == 0) {
      EXPECT_TRUE(queued.empty());
      continue;
    }
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].hwnd, App().MainWindow);
    EXPECT_EQ(queued[0].message, c.posted);
    EXPECT_EQ(queued[0].wParam, 0u);
    EXPECT_EQ(queued[0].lParam, 0);
  }
  Drain();
  EXPECT_TRUE(IsWindow(App().MainWindow));
}

// The input panel comes up for focus gained or lost, a change of text, and
// every other notification of the entry.
TEST_F(DispatchTest, AnyNotificationOfTheSearchEntryRaisesTheInputPanel) {
  // The last code is no standard edit notification; it shows that the code is not looked at.
  for (const WORD code : {EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE, EN_UPDATE, static_cast<WORD>(0x1234)}) {
    SCOPED_TRACE(code);
    SipShowIM(SIPF_OFF);
    Command(lct::IDC_SEARCHENTRY, code);
    EXPECT_TRUE(InputPanelShown());
  }
}

TEST_F(DispatchTest, ATabSelectionChangeFromAnySenderShowsThePage) {
  // Selects the options tab without showing its page, so the test can see which notification makes
  // the switch.
  SendMessageW(App().Tabs, TCM_SETCURSEL, 2, 0);
  // No window and an id that no control uses: only the notification code can lead to the page
  // change.
  NMHDR other{nullptr, 77, TCN_SELCHANGING};
  SendMessageW(App().MainWindow, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&other));
  EXPECT_TRUE(Visible(App().SourceList));
  EXPECT_FALSE(Visible(App().OptionSearchAll));

  NMHDR change{nullptr, 77, TCN_SELCHANGE};
  SendMessageW(App().MainWindow, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  EXPECT_FALSE(Visible(App().SourceList));
  EXPECT_TRUE(Visible(App().OptionSearchAll));
}

TEST_F(DispatchTest, OptionCommandsSetTheCheckStatesWhateverTheCode) {
  struct Case {
    std::vector<int> commands;
    LRESULT all, any, exact, books;
    int mode;
  };
  // The last row, traced: 118 picks the exact phrase, 119 ticks the range box, 116 goes back to
  // all words, and two more 119 clear the box and tick it again. All words and the box end up set,
  // in mode 0.
  const Case cases[] = {
      {{}, 1, 0, 0, 0, 0},
      {{117}, 0, 1, 0, 0, 1},
      {{118}, 0, 0, 1, 0, 2},
      {{118, 117}, 0, 1, 0, 0, 1},
      {{117, 116}, 1, 0, 0, 0, 0},
      {{119}, 1, 0, 0, 1, 0},
      {{119, 119}, 1, 0, 0, 0, 0},
      {{118, 119, 116, 119, 119}, 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.commands.size() << " commands");
    // Choices add up within one run of the program, so each case needs a fresh start to begin from
    // the defaults.
    Reset();
    Start();
    WORD code = 0;
    // The code counts up from 0 with each command, which shows that the options do not depend on
    // it.
    for (int id : c.commands) Command(id, code++);
    EXPECT_EQ(Check(App().OptionSearchAll), c.all);
    EXPECT_EQ(Check(App().OptionSearchAny), c.any);
    EXPECT_EQ(Check(App().OptionSearchExact), c.exact);
    EXPECT_EQ(Check(App().OptionSearchBooks), c.books);
    EXPECT_EQ(lct::GetSearchMode(), c.mode);
  }
}

TEST_F(DispatchTest, FindFromAnyPageShowsTheSearchPageWithFocusAndInputPanel) {
  // Covers no selected tab (-1), both other pages, and the search page itself, where the command
  // still has to move the focus and raise the panel.
  for (const int page : {-1, 0, 2, 1}) {
    SCOPED_TRACE(page);
    ShowTab(page);
    SetFocus(App().SourceList);
    SipShowIM(SIPF_OFF);
    ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_FIND));
    EXPECT_EQ(SendMessageW(App().Tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(Visible(App().SearchEntry));
    EXPECT_TRUE(Visible(App().SearchList));
    EXPECT_TRUE(Visible(App().SearchButton));
    EXPECT_FALSE(Visible(App().View));
    EXPECT_EQ(GetFocus(), App().SearchEntry);
    EXPECT_TRUE(InputPanelShown());
  }
}

TEST_F(DispatchTest, CopySendsWmCopyToTheFocusOnly) {
  lct::SetViewText(u"Hello world");
  // Nothing has the focus after start-up.
  ASSERT_EQ(GetFocus(), nullptr);
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_COPY));
  // With no focus there is no window to send the copy to, so the clipboard stays untouched.
  EXPECT_EQ(ClipboardWriteCount(), 0);

  ASSERT_TRUE(SelectText(App().View, 0, 5));
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_COPY));
  EXPECT_EQ(GetClipboardText(), u"Hello");
  EXPECT_EQ(ClipboardWriteCount(), 1);
}

TEST_F(DispatchTest, AboutRunsDialog103ModallyOverTheMainWindow) {
  HWND owner = nullptr;
  bool mainDisabled = false;
  // Captures by reference are fine here: the action runs while the menu call below is still
  // waiting, so the locals are alive.
  QueueScriptedAction(WhenModalDialog(lct::IDD_ABOUT), [&] {
    HWND box = FindOpenDialog(lct::IDD_ABOUT);
    owner = GetWindow(box, GW_OWNER);
    mainDisabled = IsWindowEnabled(App().MainWindow) == FALSE;
    TapCaptionOk(box);
  });
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_ABOUT));
  // Proves that the queued action ran; otherwise the values below would be mere starting values.
  EXPECT_EQ(ScriptedActionsLeft(), 0u);
  EXPECT_EQ(owner, App().MainWindow);
  EXPECT_TRUE(mainDisabled);
  EXPECT_EQ(FindOpenDialog(lct::IDD_ABOUT), nullptr);
  EXPECT_TRUE(IsWindowEnabled(App().MainWindow));
}

TEST_F(DispatchTest, ActivationAndSettingChangesGoToTheShellAndOn) {
  EXPECT_EQ(lct::ActivationRecord().cbSize, 12u);
  EXPECT_EQ(SendMessageW(App().MainWindow, WM_ACTIVATE, WA_ACTIVE, 0), 0);
  EXPECT_EQ(SendMessageW(App().MainWindow, WM_SETTINGCHANGE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(App().MainWindow));
}

}  // namespace
}  // namespace app_test
