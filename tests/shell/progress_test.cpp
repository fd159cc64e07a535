#include <string>
#include <vector>

#include "shell/Progress.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SimInput.h"
#include "shell_fixture.h"

namespace {

using namespace plat;
using lct::App;
using lct::CloseProgress;
using lct::OpenProgress;
using lct::ProgressWindow;
using lct::PumpAndCheckCancel;
using lct::SetProgressText;
using lct::StepProgress;
using shelltest::MainMessages;

class ProgressTest : public shelltest::ShellBaseTest {};

TEST_F(ProgressTest, OpenMakesDialog110OwnedByTheMainWindow) {
  HWND main = MakeMainWindow();
  OpenProgress(5);
  HWND progress = ProgressWindow();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(DialogTemplateIdOf(progress), lct::IDD_PROGRESS);
  EXPECT_EQ(GetWindow(progress, GW_OWNER), main);
  EXPECT_TRUE(IsWindowVisible(progress));
  EXPECT_EQ(LabelText(), u"Processing...");
  EXPECT_EQ(BarRange().iLow, 0);
  EXPECT_EQ(BarRange().iHigh, 5);
  EXPECT_EQ(BarPosition(), 0);
  EXPECT_TRUE(IsWindowEnabled(CancelButton()));
  EXPECT_FALSE(PumpAndCheckCancel());

  StepProgress();
  StepProgress();
  EXPECT_EQ(BarPosition(), 2);  // the step is 1
}

// At start-up the window opens before the main window is recorded.
TEST_F(ProgressTest, OpenedBeforeTheMainWindowIsRecordedHasNoOwner) {
  OpenProgress(5);
  ASSERT_NE(ProgressWindow(), nullptr);
  EXPECT_EQ(GetWindow(ProgressWindow(), GW_OWNER), nullptr);
}

TEST_F(ProgressTest, OpenOnAnOpenWindowChangesNothing) {
  MakeMainWindow();
  OpenProgress(5);
  HWND first = ProgressWindow();
  SetProgressText(u"Бытие 3:16");
  StepProgress();
  StepProgress();

  OpenProgress(4);
  EXPECT_EQ(ProgressWindow(), first);
  EXPECT_EQ(BarRange().iHigh, 5);
  EXPECT_EQ(BarPosition(), 2);
  EXPECT_EQ(LabelText(), u"Бытие 3:16");
  EXPECT_EQ(TopLevelWindows().size(), 2u);  // the main window and one progress window
}

TEST_F(ProgressTest, OnlyTheLowSixteenBitsOfTheRangeCount) {
  struct Case {
    DWORD range;
    int maximum;
  };
  for (const Case& c : {Case{5, 5}, Case{0x00010005u, 5}, Case{0xFFFF0005u, 5}, Case{0xFFFFFFFFu, 0xFFFF},
                        Case{0x00070000u, 0}}) {
    SCOPED_TRACE(c.range);
    OpenProgress(c.range);
    EXPECT_EQ(BarRange().iLow, 0);
    EXPECT_EQ(BarRange().iHigh, c.maximum);
    CloseProgress();
  }
}

TEST_F(ProgressTest, CancelTwiceStaysARequestUntilClose) {
  MakeMainWindow();
  OpenProgress(5);
  HWND progress = ProgressWindow();
  ASSERT_TRUE(TapButton(CancelButton()));
  EXPECT_FALSE(IsWindowEnabled(CancelButton()));
  // A disabled button takes no tap; the command itself again changes nothing.
  EXPECT_FALSE(TapButton(CancelButton()));
  SendMessageW(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);

  EXPECT_EQ(ProgressWindow(), progress);
  EXPECT_TRUE(IsWindowVisible(progress));
  EXPECT_FALSE(IsWindowEnabled(CancelButton()));
  EXPECT_TRUE(PumpAndCheckCancel());
  EXPECT_TRUE(PumpAndCheckCancel());

  // An operation that opens the window while the request stands sees it.
  OpenProgress(3);
  EXPECT_TRUE(PumpAndCheckCancel());
  CloseProgress();
  EXPECT_FALSE(IsWindow(progress));
  EXPECT_TRUE(PumpAndCheckCancel());  // no window: cancel
}

TEST_F(ProgressTest, CloseThenOpenGivesAFreshWindow) {
  MakeMainWindow();
  OpenProgress(5);
  HWND first = ProgressWindow();
  SetProgressText(u"Genesis 1:1");
  StepProgress();
  TapButton(CancelButton());
  CloseProgress();
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_FALSE(IsWindow(first));

  OpenProgress(4);
  ASSERT_NE(ProgressWindow(), nullptr);
  EXPECT_NE(ProgressWindow(), first);
  EXPECT_EQ(LabelText(), u"Processing...");
  EXPECT_EQ(BarPosition(), 0);
  EXPECT_EQ(BarRange().iHigh, 4);
  EXPECT_TRUE(IsWindowEnabled(CancelButton()));
  EXPECT_FALSE(PumpAndCheckCancel());
}

TEST_F(ProgressTest, WithNoWindowTheOperationsDoNothingAndPollingMeansCancel) {
  HWND main = MakeMainWindow();
  MakeControls(main);
  const std::size_t windows = WindowCount();
  const auto repaints = TotalRepaintRequests();
  StepProgress();
  SetProgressText(u"nothing");
  CloseProgress();
  EXPECT_EQ(WindowCount(), windows);
  EXPECT_EQ(TotalRepaintRequests(), repaints);
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_TRUE(PumpAndCheckCancel());
}

// A window that cannot be made leaves the state closed: a polling
// operation stops at its first poll.
TEST_F(ProgressTest, AWindowThatCannotBeMadeLeavesTheStateClosed) {
  MakeMainWindow();
  SetControlCreationFailure(PROGRESS_CLASSW, 1);
  OpenProgress(5);
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(FindOpenDialog(lct::IDD_PROGRESS), nullptr);
  EXPECT_TRUE(PumpAndCheckCancel());
  StepProgress();
  CloseProgress();

  ResetResources();  // no template at all
  OpenProgress(5);
  EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(ProgressTest, SetTextPaintsTheLabelAtOnce) {
  OpenProgress(5);
  ClearRepaintLog();
  SetProgressText(u"Исход 2:3");
  EXPECT_EQ(LabelText(), u"Исход 2:3");
  EXPECT_EQ(RepaintLog(), std::vector<HWND>{ProgressItem(lct::IDC_PROGRESSTEXT)});
}

TEST_F(ProgressTest, CloseRepaintsTheMainWindowAndItsControlsInOrder) {
  HWND main = MakeMainWindow();
  MakeControls(main);
  lct::AppWindows& a = App();
  struct Case {
    const char* name;
    std::vector<HWND*> missing;  // controls whose creation failed
  };
  for (const Case& c : {Case{"all controls", {}}, Case{"no menu bar, no view", {&a.CommandBar, &a.View}}}) {
    SCOPED_TRACE(c.name);
    lct::AppWindows saved = a;
    for (HWND* control : c.missing) *control = nullptr;
    OpenProgress(5);
    ClearRepaintLog();
    CloseProgress();
    std::vector<HWND> expected;
    for (HWND control : {a.MainWindow, a.CommandBar, a.Tabs, a.View, a.SourceList, a.BookList, a.ChapterList,
                         a.SearchEntry, a.SearchButton, a.SearchList}) {
      if (control != nullptr) expected.push_back(control);
    }
    EXPECT_EQ(RepaintLog(), expected);  // and no option button
    a = saved;
  }
}

TEST_F(ProgressTest, PumpDispatchesEveryWaitingMessageInOrder) {
  HWND main = MakeMainWindow();
  OpenProgress(5);
  for (UINT message : {lct::UM_SOURCE_SELECTED, lct::UM_BOOK_SELECTED, lct::UM_CHAPTER_SELECTED}) {
    PostMessageW(main, message, 0, 0);
  }
  MainMessages().clear();
  EXPECT_FALSE(PumpAndCheckCancel());
  std::vector<UINT> handled;
  for (const MSG& msg : MainMessages()) handled.push_back(msg.message);
  EXPECT_EQ(handled, (std::vector<UINT>{lct::UM_SOURCE_SELECTED, lct::UM_BOOK_SELECTED, lct::UM_CHAPTER_SELECTED}));
  MSG left;
  EXPECT_FALSE(PeekMessageW(&left, nullptr, 0, 0, PM_NOREMOVE));
}

// The user's tap on Cancel waits in the queue during a search; the same
// poll that dispatches it reports the request.
TEST_F(ProgressTest, ACancelWaitingInTheQueueIsReportedByTheSamePoll) {
  MakeMainWindow();
  OpenProgress(5);
  PostMessageW(ProgressWindow(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(CancelButton()));
  EXPECT_TRUE(PumpAndCheckCancel());
  EXPECT_NE(ProgressWindow(), nullptr);
}

// A handler run inside the pump may close the shared window (a result picked
// during a search shows its chapter); the same poll then reports cancel.
TEST_F(ProgressTest, AWindowClosedInsideThePumpReadsAsCancel) {
  HWND main = MakeMainWindow();
  OpenProgress(5);
  shelltest::MainHook() = [](HWND, UINT message, WPARAM, LPARAM) {
    if (message == lct::UM_RESULT_SELECTED) CloseProgress();
  };
  PostMessageW(main, lct::UM_RESULT_SELECTED, 0, 0);
  EXPECT_TRUE(PumpAndCheckCancel());
  EXPECT_EQ(ProgressWindow(), nullptr);
}

// Exit chosen during a search: the pump dispatches WM_CLOSE, the main window
// dies and takes the progress window it owns, and the quit request the pump
// took still ends the outer loop.
TEST_F(ProgressTest, QuitTakenByThePumpStillEndsTheProgram) {
  HWND main = MakeMainWindow();
  OpenProgress(5);
  HWND progress = ProgressWindow();
  PostMessageW(main, WM_CLOSE, 0, 0);

  int polls = 0;
  while (!PumpAndCheckCancel()) ++polls;  // the search's loop
  EXPECT_EQ(polls, 0);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(progress));
  EXPECT_EQ(ProgressWindow(), nullptr);  // the record died with the window

  // The search's remaining steps find no window.
  SetProgressText(u"after");
  StepProgress();
  CloseProgress();
  OpenProgress(5);  // owner gone: nothing is made
  EXPECT_EQ(ProgressWindow(), nullptr);

  MSG msg;
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 0u);
  EXPECT_TRUE(ScriptFailure().empty());
}

}  // namespace
