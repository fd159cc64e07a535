// Whole sessions as a user has them: pages, options, menu commands, a start
// without modules or with a control missing, and the end of the program.
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

using namespace plat;

// Plays longer sessions through taps and menu commands and checks what is visible, checked,
// focused or reported. Most tests call Start and run the message queue themselves; two go through
// WinMain, whose own loop carries out actions queued beforehand. SetUp writes the modules but does
// not start the program, so a test can first empty the data folder or make a control fail. Page
// checks compare the list from Seen with one of three fixed patterns.
class UserSessionTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WriteThreeModules();
  }

  static void TapTabAndRun(int page) {
    ASSERT_TRUE(TapTab(App().Tabs, page));
    lct::RunQueueEmpty();
  }
  static void TapAndRun(HWND button) {
    ASSERT_TRUE(TapButton(button));
    lct::RunQueueEmpty();
  }

  // Which controls the user sees, page controls only.
  static std::vector<bool> Seen() {
    // The order here is that of the patterns below: four controls for reading, three for
    // searching, four options. A control added here needs a flag at the same place in each
    // pattern.
    const lct::AppWindows& a = App();
    std::vector<bool> seen;
    for (HWND control : {a.SourceList, a.BookList, a.ChapterList, a.View, a.SearchEntry, a.SearchButton,
                         a.SearchList, a.OptionSearchAll, a.OptionSearchAny, a.OptionSearchExact,
                         a.OptionSearchBooks}) {
      seen.push_back(Visible(control));
    }
    return seen;
  }
};

// One flag for each control in the order of Seen; no control belongs to two pages.
const std::vector<bool> kReadingPage = {true, true, true, true, false, false, false, false, false, false, false};
const std::vector<bool> kSearchPage = {false, false, false, false, true, true, true, false, false, false, false};
const std::vector<bool> kOptionsPage = {false, false, false, false, false, false, false, true, true, true, true};

// Hiding a control changes none of its content.
TEST_F(UserSessionTest, PagesSwitchByTheTabsAndKeepWhatTheUserEntered) {
  Start();
  EXPECT_EQ(Seen(), kReadingPage);
  TapTabAndRun(1);
  EXPECT_EQ(Seen(), kSearchPage);
  ASSERT_TRUE(TypeText(App().SearchEntry, u"light"));
  lct::RunQueueEmpty();

  TapTabAndRun(2);
  EXPECT_EQ(Seen(), kOptionsPage);
  // Both options are changed before the page is hidden, so the checks after coming back show that
  // hiding kept them.
  TapAndRun(App().OptionSearchExact);
  TapAndRun(App().OptionSearchBooks);

  TapTabAndRun(0);
  EXPECT_EQ(Seen(), kReadingPage);
  TapTabAndRun(2);
  EXPECT_EQ(Seen(), kOptionsPage);
  EXPECT_EQ(Check(App().OptionSearchAll), 0);
  EXPECT_EQ(Check(App().OptionSearchExact), 1);
  EXPECT_EQ(Check(App().OptionSearchBooks), 1);
  TapTabAndRun(1);
  EXPECT_EQ(Seen(), kSearchPage);
  EXPECT_EQ(Text(App().SearchEntry), u"light");
  TapTabAndRun(0);
  EXPECT_EQ(Seen(), kReadingPage);
}

TEST_F(UserSessionTest, TheOptionButtonsChangeOnlyByTheMainWindowsCommands) {
  Start();
  TapTabAndRun(2);
  // This button is a check box: the first tap sets it and the second clears it.
  TapAndRun(App().OptionSearchBooks);
  EXPECT_EQ(Check(App().OptionSearchBooks), 1);
  TapAndRun(App().OptionSearchBooks);
  EXPECT_EQ(Check(App().OptionSearchBooks), 0);

  // The search modes exclude each other: picking Any must clear Exact, which was picked just
  // before.
  TapAndRun(App().OptionSearchExact);
  TapAndRun(App().OptionSearchAny);
  EXPECT_EQ(Check(App().OptionSearchAll), 0);
  EXPECT_EQ(Check(App().OptionSearchAny), 1);
  EXPECT_EQ(Check(App().OptionSearchExact), 0);
  // A tap on a checked radio button leaves it checked.
  TapAndRun(App().OptionSearchAny);
  EXPECT_EQ(Check(App().OptionSearchAny), 1);
}

TEST_F(UserSessionTest, FindShowsTheSearchPageFocusesTheEntryAndRaisesTheInputPanel) {
  Start();
  ASSERT_TRUE(TapComboItem(App().SourceList, 1));
  lct::RunQueueEmpty();
  // Makes sure the panel is down before Find, or the last check would prove nothing.
  ASSERT_FALSE(InputPanelShown());
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_FIND));
  lct::RunQueueEmpty();
  EXPECT_EQ(Seen(), kSearchPage);
  EXPECT_EQ(SendMessageW(App().Tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(GetFocus(), App().SearchEntry);
  EXPECT_TRUE(InputPanelShown());
}

// The real loop with scripted taps: start, read, pick another book, exit.
TEST_F(UserSessionTest, AWholeRunThroughWinMainEndsWithCodeZero) {
  // Filled by the actions while WinMain runs and checked after it returns. The actions hold
  // references to them, so they must be declared out here.
  std::u16string shown;
  std::u16string second;
  // Actions are queued before WinMain because it returns only when the program ends. Each one
  // reads what the tap before it led to, then makes the next tap.
  QueueScriptedAction([] { EXPECT_TRUE(TapComboItem(App().SourceList, 1)); }, "tap Test Bible");
  QueueScriptedAction([&] {
    shown = ViewText();
    EXPECT_TRUE(TapComboItem(App().BookList, 1));
  }, "tap Exodus");
  QueueScriptedAction([&] {
    second = ViewText();
    EXPECT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT));
  }, "Exit");
  EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
  // An action left over would mean that the loop ended before the script did.
  EXPECT_EQ(ScriptedActionsLeft(), 0u);
  EXPECT_EQ(shown, Shown(1, {u"In the start.", u"Then light."}));
  EXPECT_EQ(second, Shown(1, {u"The names."}));
  EXPECT_FALSE(IsWindow(App().MainWindow));
  EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(UserSessionTest, AStartWithoutModulesShowsTheErrorAndRunsOn) {
  // Removes the modules that SetUp wrote but leaves an empty Start folder, so the search for
  // modules finds nothing.
  fs::remove_all(root_ / "Start");
  fs::create_directories(root_ / "Start");
  QueueScriptedAction([] {
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{u"No data folders found!"}));
    EXPECT_TRUE(TapTab(App().Tabs, 2));
  });
  // Runs after the tab was tapped: the options page showing proves that the program still works
  // after the error. Exit then lets WinMain return.
  QueueScriptedAction([] {
    EXPECT_TRUE(Visible(App().OptionSearchAll));
    EXPECT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT));
  });
  EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
}

// The program runs without the control it could not make.
TEST_F(UserSessionTest, AControlThatCouldNotBeMadeIsReportedAndTheRestWorks) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*fail)();
    const char16_t* message;
  };
  // The two buttons are made to fail by their control IDs, the tabs by their window class.
  const Case cases[] = {
      {"SearchButton", [] { SetControlCreationFailureForId(lct::IDC_SEARCHBUTTON); },
       u"Error creating SearchButton!"},
      {"OptionSearchAll", [] { SetControlCreationFailureForId(lct::IDC_OPTSEARCHALL); },
       u"Error creating OptionSearchAll!"},
      {"Tabs", [] { SetControlCreationFailure(u"SysTabControl32", 1); }, u"Error creating Tabs!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new program, and the failure must be set between Reset and Start, because
    // Start creates the controls.
    Reset();
    c.fail();
    Start();
    // Exactly one message: a missing control must not bring errors about others.
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{c.message});
    ASSERT_TRUE(TapComboItem(App().SourceList, 1));
    lct::RunQueueEmpty();
    EXPECT_EQ(ViewText(), Shown(1, {u"In the start.", u"Then light."}));
    ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_FIND));
    // Find must reach the entry even when the tabs or the search button are missing.
    EXPECT_EQ(GetFocus(), App().SearchEntry);
    ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT));
    EXPECT_EQ(lct::RunQueueEmpty(), 0);
    EXPECT_FALSE(IsWindow(App().MainWindow));
  }
}

}  // namespace
}  // namespace app_test
