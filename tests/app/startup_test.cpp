// Start-up, the failures it reports, and the end of the program.
#include <cstring>

#include "AppFixture.h"
#include "app/StartFolder.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "shell/library/ListOperations.h"

namespace app_test {
namespace {

using namespace plat;

using StartupTest = AppTest;

// Modules are written before Start because a start that finds none puts up an error box, and the
// last check here wants an empty box log.
TEST_F(StartupTest, TheMainWindowIsMadeAsTheShellExpects) {
  WriteThreeModules();
  Start();
  HWND main = App().MainWindow;
  ASSERT_NE(main, nullptr);
  // Zero-filled, so the string built from it ends properly even if no name is written.
  char16_t name[16] = {};
  GetClassNameW(main, name, 16);
  EXPECT_EQ(std::u16string(name), u"LCT");
  EXPECT_EQ(Text(main), u"Lectaria");
  // The whole style word is compared, not just one bit, so any extra style such as a caption or
  // border fails the test.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE)), WS_VISIBLE);
  EXPECT_EQ(GetParent(main), nullptr);
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_TRUE(Visible(main));
  // The default place of a main window: below the top bar, above the menu bar.
  RECT rect;
  ASSERT_TRUE(GetWindowRect(main, &rect));
  EXPECT_EQ(rect.left, 0);
  // Each bar takes 26 of the 320 units of screen height, so the window runs from 26 to 294 and is
  // 268 high over the full width of 240.
  EXPECT_EQ(rect.top, 26);
  EXPECT_EQ(rect.right, 240);
  EXPECT_EQ(rect.bottom, 320 - 26);
  EXPECT_TRUE(MessageBoxLog().empty());
}

// With an empty store the restore step selects the first header, which
// loads nothing and closes the progress window the scan opened.
TEST_F(StartupTest, AFirstStartSelectsTheFirstHeaderAndClosesTheProgressWindow) {
  WriteThreeModules();
  Start();
  EXPECT_EQ(Selection(App().SourceList), 0);
  EXPECT_TRUE(Items(App().BookList).empty());
  EXPECT_TRUE(Items(App().ChapterList).empty());
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  // An empty store reads as the "all words" mode with the book range off, the same state that a
  // stored search mode of 0 gives.
  EXPECT_EQ(Check(App().OptionSearchAll), 1);
  EXPECT_EQ(Check(App().OptionSearchBooks), 0);
}

TEST_F(StartupTest, NoModulesShowsTheErrorBoxAndKeepsTheHeaders) {
  Start();
  // An assertion that stops the test, since front() on an empty log would be undefined.
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  const MessageBoxRecord& box = MessageBoxLog().front();
  EXPECT_EQ(box.owner, App().MainWindow);
  EXPECT_EQ(box.text, u"No data folders found!");
  EXPECT_TRUE(box.hasCaption);
  EXPECT_EQ(box.caption, u"LCT");
  EXPECT_EQ(box.flags, MB_ICONERROR | MB_OK);
  EXPECT_EQ(Items(App().SourceList),
            (std::vector<std::u16string>{lct::kHeaderBible, lct::kHeaderOtherBooks, lct::kHeaderCommentaries}));
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  EXPECT_TRUE(IsWindow(App().MainWindow));
}

// Each failed creation names its own control; the program goes on without
// it and every other control is made.
TEST_F(StartupTest, AControlThatCannotBeMadeIsReportedAndTheRestIsMade) {
  // The slot is a pointer to a member, not a handle, so one table row can be applied to whatever
  // window record each new start fills in. The lambdas capture nothing, which lets them convert to
  // plain function pointers.
  struct Case {
    const char* name;
    HWND lct::AppWindows::*slot;
    void (*fail)();
  };
  // Controls that share a window class, such as the lists and the buttons, are told apart by their
  // id. The tab control and the view are picked by class name, and the menu bar has a switch of
  // its own.
  const Case cases[] = {
      {"CommandBar", &lct::AppWindows::CommandBar, [] { FailNextMenuBarCreation(); }},
      {"Tabs", &lct::AppWindows::Tabs, [] { SetControlCreationFailure(u"SysTabControl32", 1); }},
      {"SourceList", &lct::AppWindows::SourceList, [] { SetControlCreationFailureForId(lct::IDC_SOURCELIST); }},
      {"BookList", &lct::AppWindows::BookList, [] { SetControlCreationFailureForId(lct::IDC_BOOKLIST); }},
      {"ChapterList", &lct::AppWindows::ChapterList, [] { SetControlCreationFailureForId(lct::IDC_CHAPTERLIST); }},
      {"View", &lct::AppWindows::View, [] { SetControlCreationFailure(u"RichInk", 1); }},
      {"SearchEntry", &lct::AppWindows::SearchEntry, [] { SetControlCreationFailureForId(lct::IDC_SEARCHENTRY); }},
      {"SearchList", &lct::AppWindows::SearchList, [] { SetControlCreationFailureForId(lct::IDC_SEARCHLIST); }},
      {"SearchButton", &lct::AppWindows::SearchButton,
       [] { SetControlCreationFailureForId(lct::IDC_SEARCHBUTTON); }},
      {"OptionSearchAll", &lct::AppWindows::OptionSearchAll,
       [] { SetControlCreationFailureForId(lct::IDC_OPTSEARCHALL); }},
      {"OptionSearchAny", &lct::AppWindows::OptionSearchAny,
       [] { SetControlCreationFailureForId(lct::IDC_OPTSEARCHANY); }},
      {"OptionSearchExact", &lct::AppWindows::OptionSearchExact,
       [] { SetControlCreationFailureForId(lct::IDC_OPTSEARCHEXACT); }},
      {"OptionSearchBooks", &lct::AppWindows::OptionSearchBooks,
       [] { SetControlCreationFailureForId(lct::IDC_OPTSEARCHBOOKS); }},
  };
  // Lists the same 13 slots as the table above. A control added to the window record must go into
  // both, or its failure is not tried or its survival not checked.
  const HWND lct::AppWindows::*all[] = {
      &lct::AppWindows::CommandBar,      &lct::AppWindows::Tabs,
      &lct::AppWindows::SourceList,      &lct::AppWindows::BookList,
      &lct::AppWindows::ChapterList,     &lct::AppWindows::View,
      &lct::AppWindows::SearchEntry,     &lct::AppWindows::SearchList,
      &lct::AppWindows::SearchButton,    &lct::AppWindows::OptionSearchAll,
      &lct::AppWindows::OptionSearchAny, &lct::AppWindows::OptionSearchExact,
      &lct::AppWindows::OptionSearchBooks};
  // Written once for all rounds. Without modules each start would add the "no data folders" box,
  // and the count of one box below would not hold.
  WriteThreeModules();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: the reset clears what the previous round left, and the failure has to be
    // set before Start, which makes the controls.
    Reset();
    c.fail();
    Start();
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    const MessageBoxRecord& box = MessageBoxLog().front();
    // The name is widened character by character, which is enough for these ASCII names: "Tabs"
    // gives "Error creating Tabs!".
    EXPECT_EQ(box.text, u"Error creating " + std::u16string(c.name, c.name + std::strlen(c.name)) + u"!");
    EXPECT_EQ(box.owner, App().MainWindow);
    EXPECT_FALSE(box.hasCaption);
    EXPECT_EQ(box.flags, MB_OK);
    // Compares two truth values: a slot must be null exactly when it is the one made to fail. In
    // the Tabs round that is true for Tabs and false for the other twelve.
    for (const auto slot : all) EXPECT_EQ(App().*slot == nullptr, slot == c.slot);
  }
}

TEST_F(StartupTest, WithoutAnInstanceOrWithTheClassTakenNothingStarts) {
  EXPECT_FALSE(lct::InitInstance(nullptr));
  // The result 0 is also what a normal exit returns, so the window count and the empty box log are
  // what show that nothing was started.
  EXPECT_EQ(lct::WinMain(nullptr), 0);
  EXPECT_EQ(WindowCount(), 0u);
  EXPECT_TRUE(MessageBoxLog().empty());

  Start();
  HWND first = App().MainWindow;
  // Start has already registered this class name, so a second registration must fail and leave the
  // recorded main window as it was.
  EXPECT_FALSE(lct::RegisterMainClass(lct::kMainClassName, lct::MainWndProc));
  EXPECT_EQ(App().MainWindow, first);
}

// Exit posts WM_CLOSE; the window goes, the lists and their stores are
// emptied, the view font and the menu bar released, and the loop ends with 0.
TEST_F(StartupTest, ExitEndsTheLoopWithCodeZeroAndReleasesWhatTheProgramHeld) {
  WriteModule("Bible", "BibleName = Test Bible\r\nBible = Y\r\nDesiredFontName = Tahoma\r\n",
              {{"01.htm", "Genesis", {{"In the start."}}}});
  HWND commandBar = nullptr;
  // Both actions are queued before WinMain, which returns only when the loop has ended. They run
  // in order inside it, and their captured locals outlive the call.
  QueueScriptedAction([&] {
    commandBar = App().CommandBar;
    // Item 0 is the Bible header, so the only module stands at 1.
    TapComboItem(App().SourceList, 1);
  });
  QueueScriptedAction([&] {
    EXPECT_EQ(GetGdiCounts().fonts, 1);  // the module's font
    EXPECT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT));
  });
  EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
  // Shows that both actions really ran; otherwise the checks inside them would be skipped
  // unnoticed.
  EXPECT_EQ(ScriptedActionsLeft(), 0u);
  EXPECT_FALSE(IsWindow(App().MainWindow));
  EXPECT_FALSE(IsWindow(commandBar));
  EXPECT_EQ(GetGdiCounts().fonts, 0);
  EXPECT_EQ(GetGdiCounts().badReleases, 0);
  char16_t path[lct::kTextUnits] = {};
  // Index 1 was the module and 0 its first book while the program ran, so both lookups fail only
  // because the stores were emptied. The path serves merely as an output buffer.
  EXPECT_FALSE(lct::GetSourcePath(1, path));
  EXPECT_FALSE(lct::GetBookData(0, path));
}

// IDOK has the value 1. The command is posted, so the loop handles it after the action has
// returned.
TEST_F(StartupTest, CommandOneEndsTheProgramLikeExit) {
  QueueScriptedAction([] { PostMessageW(App().MainWindow, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
  EXPECT_FALSE(IsWindow(App().MainWindow));
}

// The front ends' folder option: the scan walks the folder given instead
// of the program's own.
TEST_F(StartupTest, AStartFolderReplacesTheProgramsFolder) {
  WriteFile("Elsewhere/Mine/lectcat.ini", "BibleName = Mine\r\nBible = Y\r\n");
  WriteThreeModules();
  // Has to come before Start, which does the scan. Elsewhere lies beside the program's folder, so
  // the three modules written there must not appear in the list.
  ASSERT_EQ(lct::UseStartFolder((root_ / "Elsewhere").string()), lct::StartFolderResult::Ok);
  Start();
  EXPECT_EQ(Items(App().SourceList), (std::vector<std::u16string>{lct::kHeaderBible, u"Mine", lct::kHeaderOtherBooks,
                                                                 lct::kHeaderCommentaries}));
}

TEST_F(StartupTest, AStartFolderThatCannotBeUsedIsRefused) {
  WriteFile("file.txt", "x");
  struct Case {
    fs::path path;
    lct::StartFolderResult result;
  };
  // The parent of the root exists and is a folder, so it is refused only for its place outside the
  // device. The last row shows that a usable folder is still accepted after three refusals.
  const Case cases[] = {
      {root_ / "missing", lct::StartFolderResult::Missing},
      {root_ / "file.txt", lct::StartFolderResult::NotAFolder},
      {root_.parent_path(), lct::StartFolderResult::OutsideDevice},
      {root_ / "Start", lct::StartFolderResult::Ok},
  };
  for (const Case& c : cases) EXPECT_EQ(lct::UseStartFolder(c.path.string()), c.result) << c.path;
}

}  // namespace
}  // namespace app_test
