// The desktop program driven from outside under its own X server, as a
// person would use it: a module, a book and a chapter picked from the
// lists, a search typed on the on-screen keyboard, a hit tapped, the range
// dialog, the progress window, the about box, the folder chooser, Exit, and
// a second start that finds the same place. Screenshots of every screen go
// to the build's gui-screenshots folder, listed in the output.
//
// Exits with 77 (CTest's skip) when Xvfb, xdotool or ImageMagick's import
// is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <optional>

#include "tests/gui/program/DisplaySession.h"
#include "tests/gui/program/FixtureModules.h"
#include "tests/gui/program/ProgramDriver.h"
#include "tests/gui/program/Steps.h"

namespace gui_program {
namespace {

// The display has to hold the largest window of the suite: 480x640 at scale 2 takes 960x1280
// pixels.
constexpr int kDisplayWidth = 1600;
constexpr int kDisplayHeight = 1600;
// Used twice in ShootProgress: for each wait until the program stops itself, and for the search to
// finish once it is let go.
constexpr Millis kSearchLimit{20000};

bool Contains(const std::string& text, const std::u16string& part) {
  return text.find(Utf8(part)) != std::string::npos;
}

// Runs each test once per screen configuration. The session with its display and device is shared,
// while the work folder is named after the configuration alone. Tests with the same configuration
// therefore use the same config folder, and a test should pick its module itself instead of
// counting on a first start.
class ProgramTest : public testing::TestWithParam<ScreenConfig> {
 protected:
  void SetUp() override {
    ASSERT_NE(gSession, nullptr);
    const fs::path work = gSession->temporary / "work" / GetParam().name;
    paths_ = {gSession->device.root, gSession->device.start, work / "config", work,
              ScreenshotFolder()};
    // An existing folder is kept with its contents, which does no harm here as the tests choose
    // their own place.
    fs::create_directories(paths_.configDir);
  }

  // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
  // function that returns one. The caller gets the program even after a failed start. Calling
  // Start again in the same test reuses paths_, and with it the saved place.
  std::unique_ptr<Program> Start() {
    auto program =
        std::make_unique<Program>(gSession->tools, *gSession->display, paths_, GetParam());
    EXPECT_TRUE(program->Started());
    EXPECT_TRUE(WaitStarted(*program));
    return program;
  }

  // Waits until the view holds the chapter that begins with `firstVerse`.
  static bool WaitChapter(Program& program, const std::u16string& firstVerse) {
    // The verse must follow its number, so the text looked for is "1 " and then the verse. The
    // same words elsewhere in a chapter do not match.
    return program
        .WaitFor(
            "the chapter beginning \"" + Utf8(firstVerse) + "\"",
            [&](const ScreenState& state) { return Contains(ViewText(state), u"1 " + firstVerse); })
        .has_value();
  }

  // An ASSERT that fails in here leaves only this helper; the calling test goes on.
  static void Exit(Program& program) {
    ASSERT_TRUE(ChooseMenu(program, "File", "Exit"));
    const std::optional<int> status = program.WaitExit();
    ASSERT_TRUE(status.has_value()) << "the program did not end after Exit";
    EXPECT_EQ(*status, 0) << program.Log();
  }

  // Taps the search button and takes a picture while the progress window
  // is up with the first hits in the list. The search is over in a blink,
  // so the program is asked to stop itself at each change of its screen
  // (a hold); the test looks at each held state at leisure, and takes the
  // picture while the program stands still.
  static void ShootProgress(Program& program) {
    // The hold is requested before the tap, so that the first change the tap causes can already
    // stop the program.
    program.RequestHold();
    // The tap runs as a child process that is not waited for yet, because the program may stop
    // while the tap is still under way. Its status is collected after the program runs freely
    // again.
    const std::unique_ptr<Child> tap =
        program.StartTap(program.State().Control(kSearchButton, kMainTitle));
    ASSERT_NE(tap, nullptr);
    bool caught = false;
    // Each round looks at one held state. The loop ends when the wanted state is found, or when no
    // stop comes within kSearchLimit, for example because the search ended unseen.
    while (!caught && program.Process().WaitStopped(kSearchLimit)) {
      const ScreenState state = program.State();
      const Record* progress = state.Window(kProgressTitle);
      const Record* results = state.Control(kSearchList, kMainTitle);
      // The window must be painted, not merely exist, and the list must have a hit. A list without
      // a count is taken as empty.
      caught = progress != nullptr && progress->Flag("drawn") && results != nullptr &&
               results->Int("count", 0) > 0;
      if (!caught) {
        // The next hold is requested while the program is still stopped. If it were continued
        // first, it could run past the wanted state before the request arrived.
        program.RequestHold();
        program.Process().Signal(SIGCONT);
      }
    }
    ASSERT_TRUE(caught) << "the progress window was never seen";
    program.Shot("17-progress");
    // Continues without a new hold, so the search runs to its end.
    program.Process().Signal(SIGCONT);
    EXPECT_EQ(tap->Wait(kStepLimit), 0);
    ASSERT_TRUE(program.WaitFor(
        "the search on the large module to end",
        [](const ScreenState& state) {
          // A closed progress window alone is not enough: the search button must also be enabled
          // again before the next step uses the program.
          const Record* button = state.Control(kSearchButton, kMainTitle);
          return state.Window(kProgressTitle) == nullptr && button != nullptr &&
                 button->Flag("enabled");
        },
        kSearchLimit));
  }

  RunPaths paths_;
};

// Two runs of the program share one config folder. The first walks through the screens and leaves
// at chapter 2 of the second book; the second picks nothing and must show that place. The inner
// blocks destroy the first Program before the second one starts.
TEST_P(ProgramTest, ReadSearchJumpAndFindThePlaceAgain) {
  const FixtureModule russian = RussianModule();
  const FixtureModule english = EnglishModule();
  const FixtureModule large = LargeModule();
  const FixtureBook& second = russian.books[1];
  {
    std::unique_ptr<Program> started = Start();
    Program& program = *started;
    program.Shot("01-start");

    // A module, a book, a chapter.
    ASSERT_TRUE(PickItem(program, kSourceList, Utf8(russian.name)));
    ASSERT_TRUE(WaitChapter(program, russian.books[0].chapters[0][0]));
    program.Shot("02-reading");
    // The list is opened by hand here, not with PickItem, so that a picture can be taken while its
    // popup is up.
    ASSERT_TRUE(TapControl(program, kBookList));
    ASSERT_TRUE(program.WaitFor("the book list open",
                                [](const ScreenState& s) { return s.First("popup") != nullptr; }));
    program.Shot("03-book-list-open");
    ASSERT_TRUE(program.TapRecord(program.State().Find("row", "text", Utf8(second.name))));
    ASSERT_TRUE(WaitChapter(program, second.chapters[0][0]));
    ASSERT_TRUE(PickItem(program, kChapterList, "2"));
    ASSERT_TRUE(WaitChapter(program, second.chapters[1][0]));
    EXPECT_TRUE(Contains(ViewText(program.State()), u"Глава 2"));
    program.Shot("04-chapter");
    // The second book was left at chapter 2, but picking another book must open that one at its
    // first chapter.
    ASSERT_TRUE(PickItem(program, kBookList, Utf8(russian.books[2].name)));
    ASSERT_TRUE(WaitChapter(program, russian.books[2].chapters[0][0]));
    program.Shot("05-book-name-as-it-is");

    // A search typed on the on-screen keyboard; a hit leads to its chapter.
    ASSERT_TRUE(ShowPage(program, 1));
    ASSERT_TRUE(OpenKeyboard(program));
    program.Shot("06-keyboard-russian");
    ASSERT_TRUE(TypeOnPanel(program, "мост"));
    ASSERT_TRUE(RunSearch(program, "Первая книга 3:2"));
    // Compares the whole list, so a missing hit, an extra one or a different order fails.
    // RunSearch was given only the first line.
    EXPECT_EQ(
        ResultLines(program.State()),
        (std::vector<std::string>{"Первая книга 3:2", "Вторая книга 2:3", "Вторая книга 2:9"}));
    program.Shot("07-search-results");
    ASSERT_TRUE(TapResult(program, "Вторая книга 2:3"));
    ASSERT_TRUE(
        program.WaitFor("the reading page with the hit's chapter", [&](const ScreenState& state) {
          // Tab 0 is the reading page. The book, the chapter and the text are checked together,
          // since the lists could be right while the view still held the previous chapter.
          const Record* tabs = state.ControlOfClass("SysTabControl32", kMainTitle);
          return tabs != nullptr && tabs->Int("sel") == 0 &&
                 ShownText(state, kBookList) == Utf8(second.name) &&
                 ShownText(state, kChapterList) == "2" &&
                 Contains(ViewText(state), u"1 " + second.chapters[1][0]);
        }));
    program.Shot("08-hit-chapter");
    ASSERT_TRUE(ShowPage(program, 2));
    program.Shot("09-options");
    ASSERT_TRUE(OpenMenu(program, "File"));
    program.Shot("10-menu-file");
    ASSERT_TRUE(TapOutsidePopup(program));
    ASSERT_TRUE(OpenMenu(program, "Edit"));
    program.Shot("10-menu-edit");
    ASSERT_TRUE(TapOutsidePopup(program));
    ASSERT_TRUE(ChooseMenu(program, "Edit", "Find"));
    ASSERT_TRUE(
        program.WaitFor("Find: the search page with the keyboard", [](const ScreenState& state) {
          // Find has to bring up the keyboard and the entry, and the menu's popup must be gone
          // before the next tap.
          const Record* panel = state.First("panel");
          const Record* entry = state.Control(kSearchEntry, kMainTitle);
          return panel != nullptr && panel->Flag("shown") && entry != nullptr &&
                 entry->Flag("visible") && state.First("popup") == nullptr;
        }));

    // An English book in its own font; the Latin keyboard.
    ASSERT_TRUE(ShowPage(program, 0));
    ASSERT_TRUE(PickItem(program, kSourceList, Utf8(english.name)));
    ASSERT_TRUE(WaitChapter(program, english.books[0].chapters[0][0]));
    program.Shot("11-reading-english");
    ASSERT_TRUE(ShowPage(program, 1));
    ASSERT_TRUE(OpenKeyboard(program));
    // Removes whatever the entry still holds from the first search, so that "lamp" is searched for
    // by itself.
    ASSERT_TRUE(ClearEntry(program));
    ASSERT_TRUE(TypeOnPanel(program, "lamp"));
    program.Shot("12-keyboard-latin");
    ASSERT_TRUE(RunSearch(program, "The Road 1:2"));
    program.Shot("13-search-english");

    // The range dialog: only the second book.
    ASSERT_TRUE(ShowPage(program, 2));
    // A tap toggles this option, so the value is awaited: 1 here, and 0 when it is tapped again
    // below.
    ASSERT_TRUE(TapControl(program, kOptionBooks));
    ASSERT_TRUE(program.WaitFor("the range option checked", [](const ScreenState& state) {
      const Record* option = state.Control(kOptionBooks, kMainTitle);
      return option != nullptr && option->Int("value") == 1;
    }));
    program.Shot("14-options-range");
    ASSERT_TRUE(ShowPage(program, 1));
    ASSERT_TRUE(TapControl(program, kSearchButton));
    ASSERT_TRUE(WaitWindow(program, kRangeTitle));
    program.Shot("15-range-dialog");
    // Only the start of the range is moved, to the second book. That drops "The Road 1:2", the
    // first hit of the search without a range.
    ASSERT_TRUE(PickItem(program, kRangeFirst, Utf8(english.books[1].name), kRangeTitle));
    ASSERT_TRUE(TapControl(program, kOkId, kRangeTitle));
    // The list still holds the earlier search's results at first. Asking for "Harbour Songs 1:2"
    // as the front line keeps the wait from ending on them.
    ASSERT_TRUE(program.WaitFor("the search in the second book only", [](const ScreenState& state) {
      const std::vector<std::string> lines = ResultLines(state);
      return state.Window(kRangeTitle) == nullptr && state.Window(kProgressTitle) == nullptr &&
             !lines.empty() && lines.front() == "Harbour Songs 1:2";
    }));
    EXPECT_EQ(ResultLines(program.State()), std::vector<std::string>{"Harbour Songs 1:2"});
    program.Shot("16-search-in-range");
    ASSERT_TRUE(ShowPage(program, 2));
    // The option must be off again before ShootProgress: while it is on, the search button opens
    // the range dialog first.
    ASSERT_TRUE(TapControl(program, kOptionBooks));
    ASSERT_TRUE(program.WaitFor("the range option cleared", [](const ScreenState& state) {
      const Record* option = state.Control(kOptionBooks, kMainTitle);
      return option != nullptr && option->Int("value") == 0;
    }));

    // A search long enough to see its progress window.
    ASSERT_TRUE(ShowPage(program, 0));
    ASSERT_TRUE(PickItem(program, kSourceList, Utf8(large.name)));
    ASSERT_TRUE(WaitChapter(program, large.books[0].chapters[0][0]));
    ASSERT_TRUE(ShowPage(program, 1));
    ShootProgress(program);

    ASSERT_TRUE(ChooseMenu(program, "File", "About"));
    ASSERT_TRUE(WaitWindow(program, kAboutTitle));
    const ScreenState about = program.State();
    const Record* contact = about.Control(1001, kAboutTitle);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->Text("shows"), "bugs@lectaria.example");
    program.Shot("18-about");
    ASSERT_TRUE(TapTitleOk(program));
    ASSERT_TRUE(WaitWindow(program, kAboutTitle, false));

    // Back to the hit's chapter, and out.
    ASSERT_TRUE(ShowPage(program, 0));
    // The large module is on show by now, so the whole place is picked anew: module, book and
    // chapter. This is what the second run must find.
    ASSERT_TRUE(PickItem(program, kSourceList, Utf8(russian.name)));
    ASSERT_TRUE(PickItem(program, kBookList, Utf8(second.name)));
    ASSERT_TRUE(PickItem(program, kChapterList, "2"));
    ASSERT_TRUE(WaitChapter(program, second.chapters[1][0]));
    Exit(program);
  }
  {
    std::unique_ptr<Program> started = Start();
    Program& program = *started;
    // Nothing is picked in this run, so all three lists and the text can only come from what the
    // first run saved.
    ASSERT_TRUE(program.WaitFor("the place of the last run", [&](const ScreenState& state) {
      return ShownText(state, kSourceList) == Utf8(russian.name) &&
             ShownText(state, kBookList) == Utf8(second.name) &&
             ShownText(state, kChapterList) == "2" &&
             Contains(ViewText(state), u"1 " + second.chapters[1][0]);
    }));
    program.Shot("19-started-again");
    Exit(program);
  }
}

// Moves to a folder with a module and then to one without, checking the chooser, the module list
// and the message. The tree is worked in two ways: a tap on an item's button opens it, a tap on
// the item itself chooses it.
TEST_P(ProgramTest, ChangeTheWorkingFolder) {
  std::unique_ptr<Program> started = Start();
  Program& program = *started;
  ASSERT_TRUE(ChooseMenu(program, "File", "Change working folder"));
  ASSERT_TRUE(WaitWindow(program, kChooserTitle));
  program.Shot("20-folder-chooser");
  const ScreenState chooser = program.State();
  const Record* card = chooser.Find("treeitem", "text", "Card");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(program.TapRecord(card, "button"));
  // Having a record for "Texts" is not enough, as the next step taps it: it also needs a place on
  // the screen.
  ASSERT_TRUE(program.WaitFor("Card opened", [](const ScreenState& state) {
    const Record* texts = state.Find("treeitem", "text", "Texts");
    return texts != nullptr && texts->Has("place");
  }));
  ASSERT_TRUE(program.TapRecord(program.State().Find("treeitem", "text", "Texts")));
  // The caret marks the chosen item. Waiting for it makes sure that OK confirms "Texts" and not
  // the item chosen before.
  ASSERT_TRUE(program.WaitFor("Texts chosen", [](const ScreenState& state) {
    const Record* texts = state.Find("treeitem", "text", "Texts");
    return texts != nullptr && texts->Flag("caret");
  }));
  program.Shot("21-folder-chosen");
  ASSERT_TRUE(TapTitleOk(program));
  // The new module must be listed, the chooser gone and the main window back in front by its
  // title, all in the same state. The loop returns false until the list has the module.
  ASSERT_TRUE(program.WaitFor("the modules of \\Card\\Texts listed", [](const ScreenState& state) {
    const Record* sources = state.Control(kSourceList, kMainTitle);
    for (const Record* item : state.ItemsOf(sources)) {
      if (item->Text("text") == "Harbour on the card") {
        return state.Window(kChooserTitle) == nullptr &&
               state.Window()->Text("title") == kMainTitle;
      }
    }
    return false;
  }));
  // The new folder's modules are listed but none is picked yet, so no text of the old module may
  // remain in the view.
  EXPECT_EQ(ViewText(program.State()), "");
  ASSERT_TRUE(PickItem(program, kSourceList, "Harbour on the card"));
  ASSERT_TRUE(program.WaitFor("a chapter of the new folder's module", [](const ScreenState& state) {
    return Contains(ViewText(state), u"1 The road");
  }));
  program.Shot("22-new-folder");

  // A folder without modules: the message, and the lists emptied.
  ASSERT_TRUE(ChooseMenu(program, "File", "Change working folder"));
  ASSERT_TRUE(WaitWindow(program, kChooserTitle));
  // "Empty" is tapped without opening another item first, unlike "Texts", which lies inside
  // "Card".
  ASSERT_TRUE(program.TapRecord(program.State().Find("treeitem", "text", "Empty")));
  ASSERT_TRUE(program.WaitFor("Empty chosen", [](const ScreenState& state) {
    const Record* empty = state.Find("treeitem", "text", "Empty");
    return empty != nullptr && empty->Flag("caret");
  }));
  ASSERT_TRUE(TapTitleOk(program));
  ASSERT_TRUE(program.WaitFor("the message that no module was found", [](const ScreenState& state) {
    const Record* box = state.First("messagebox");
    return box != nullptr && box->Text("text") == "No data folders found!" &&
           box->Text("caption") == "LCT";
  }));
  program.Shot("23-no-modules");
  // Taps the place the message box's record gives for its OK button.
  ASSERT_TRUE(program.TapRecord(program.State().First("messagebox"), "okplace"));
  ASSERT_TRUE(
      program.WaitFor("the message gone and the chooser closed", [](const ScreenState& state) {
        const Record* sources = state.Control(kSourceList, kMainTitle);
        return state.First("messagebox") == nullptr && state.Window(kChooserTitle) == nullptr &&
               sources != nullptr && sources->Int("count") == 3;
      }));
  program.Shot("24-no-modules-after");
  Exit(program);
}

// A logout (SIGHUP) or a `kill` (SIGTERM) closes the program as its close
// button does, so the place is saved and found at the next start.
TEST_P(ProgramTest, ASignalToEndSavesThePlace) {
  const FixtureModule russian = RussianModule();
  const FixtureBook& second = russian.books[1];
  // The two rounds save different places: chapter 2 for SIGTERM, then chapter 1 for SIGHUP. The
  // second round thus cannot pass on the place left by the first.
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    {
      std::unique_ptr<Program> started = Start();
      Program& program = *started;
      ASSERT_TRUE(PickItem(program, kSourceList, Utf8(russian.name)));
      ASSERT_TRUE(WaitChapter(program, russian.books[0].chapters[0][0]));
      ASSERT_TRUE(PickItem(program, kBookList, Utf8(second.name)));
      ASSERT_TRUE(WaitChapter(program, second.chapters[0][0]));
      // The signal follows the pick directly, with no wait for the chapter; the next start shows
      // whether the pick was saved.
      ASSERT_TRUE(PickItem(program, kChapterList, signal == SIGTERM ? "2" : "1"));
      program.Process().Signal(signal);
      // Status 0 means an orderly end. A process that dies of the signal itself has no such exit
      // status.
      const std::optional<int> status = program.WaitExit();
      ASSERT_TRUE(status.has_value()) << "the program did not end on the signal";
      EXPECT_EQ(*status, 0) << program.Log();
    }
    std::unique_ptr<Program> started = Start();
    Program& program = *started;
    // The index counts from 0, so the chapter listed as "2" is chapters[1] and "1" is chapters[0].
    const std::u16string& first = second.chapters[signal == SIGTERM ? 1 : 0][0];
    // The chapter list is not compared here; the first verse in the view tells which chapter was
    // restored.
    ASSERT_TRUE(program.WaitFor("the place the signal saved", [&](const ScreenState& state) {
      return ShownText(state, kSourceList) == Utf8(russian.name) &&
             ShownText(state, kBookList) == Utf8(second.name) &&
             Contains(ViewText(state), u"1 " + first);
    }));
    Exit(program);
  }
}

// Covers one screen size at two scales and a larger screen at one of them. Each configuration name
// also names the work folder, so names must differ.
INSTANTIATE_TEST_SUITE_P(Screens, ProgramTest,
                         testing::Values(ScreenConfig{"240x320-scale2", 240, 320, 2},
                                         ScreenConfig{"240x320-scale3", 240, 320, 3},
                                         ScreenConfig{"480x640-scale2", 480, 640, 2}),
                         [](const testing::TestParamInfo<ScreenConfig>& param) {
                           std::string name = param.param.name;
                           // gtest allows only letters, digits and underscores in these names, so
                           // "240x320-scale2" becomes "240x320scale2". Names must still differ
                           // once the hyphens are gone.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace gui_program

int main(int argc, char** argv) {
  using namespace gui_program;
  // Comes first so that gtest takes its own flags out of the arguments before any test is run.
  testing::InitGoogleTest(&argc, argv);
  // The tests need the session this sets up: SetUp fails when gSession is null. The result becomes
  // the exit status.
  return RunInSession("the GUI program tests", "lectaria-gui", kDisplayWidth, kDisplayHeight);
}
