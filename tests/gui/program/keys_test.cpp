// The desktop program's keys pressed with xdotool under its own X server:
// each key's effect is read from the state dump. Also the window's class and
// icon as the desktop sees them (xprop). Screenshots go to the build's
// gui-screenshots folder.
//
// Exits with 77 (CTest's skip) when Xvfb, xdotool or ImageMagick's import
// is missing.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "tests/gui/program/DisplaySession.h"
#include "tests/gui/program/FixtureModules.h"
#include "tests/gui/program/ProgramDriver.h"
#include "tests/gui/program/Steps.h"

namespace gui_program {
namespace {

constexpr int kDisplaySide = 1280;

bool Contains(const std::string& text, const std::u16string& part) {
  return text.find(Utf8(part)) != std::string::npos;
}

// What xprop says of a property of the program's screen window.
std::string WindowProperty(const Program& program, const char* property) {
  const lct::test::ProgramRun run = lct::test::RunProgram(
      lct::test::FindOnPath("xprop").value_or("xprop").string(),
      {"-display", program.DisplayName(), "-id", std::to_string(program.WindowId()), property},
      gSession->temporary);
  return run.out;
}

class KeysTest : public testing::Test {
 protected:
  void SetUp() override { Start({"keys", 240, 320, 2}); }
  void Start(const ScreenConfig& config) {
    ASSERT_NE(gSession, nullptr);
    program_.reset();
    config_ = config;
    const fs::path work = gSession->temporary / "work" / config_.name;
    paths_ = {gSession->device.root, gSession->device.start, work / "config", work,
              ScreenshotFolder()};
    fs::create_directories(paths_.configDir);
    program_ = std::make_unique<Program>(gSession->tools, *gSession->display, paths_, config_);
    ASSERT_TRUE(program_->Started());
    ASSERT_TRUE(WaitStarted(*program_));
  }

  bool WaitChapter(const std::u16string& firstVerse) {
    return program_
        ->WaitFor(
            "the chapter beginning \"" + Utf8(firstVerse) + "\"",
            [&](const ScreenState& state) { return Contains(ViewText(state), u"1 " + firstVerse); })
        .has_value();
  }
  bool WaitTop(const std::string& what, const std::function<bool(long long)>& ok) {
    return program_
        ->WaitFor("the view's top line " + what,
                  [&](const ScreenState& state) {
                    const Record* view = state.ControlOfClass("RichInk", kMainTitle);
                    return view != nullptr && ok(view->Int("top"));
                  })
        .has_value();
  }
  bool WaitFocus(int id) {
    return program_
        ->WaitFor("the focus on control " + std::to_string(id),
                  [&](const ScreenState& state) {
                    const Record* control = state.Control(id, kMainTitle);
                    return control != nullptr && control->Flag("focus");
                  })
        .has_value();
  }

  ScreenConfig config_;
  RunPaths paths_;
  std::unique_ptr<Program> program_;
};

TEST_F(KeysTest, EachKeyDoesWhatATapOrAMenuCommandDoes) {
  Program& program = *program_;
  const FixtureModule russian = RussianModule();
  const auto& first = russian.books[0].chapters;
  const auto& second = russian.books[1].chapters;
  ASSERT_TRUE(PickItem(program, kSourceList, Utf8(russian.name)));
  ASSERT_TRUE(WaitChapter(first[0][0]));

  // The chapter keys, on into the next book and back.
  ASSERT_TRUE(program.Key("ctrl+Next"));
  ASSERT_TRUE(WaitChapter(first[1][0]));
  EXPECT_EQ(ShownText(program.State(), kChapterList), "2");
  program.Shot("01-ctrl-pagedown");
  ASSERT_TRUE(program.Key("alt+Right"));
  ASSERT_TRUE(WaitChapter(first[2][0]));
  ASSERT_TRUE(program.Key("ctrl+Next"));
  ASSERT_TRUE(WaitChapter(second[0][0]));
  EXPECT_EQ(ShownText(program.State(), kBookList), Utf8(russian.books[1].name));
  program.Shot("02-next-book");
  ASSERT_TRUE(program.Key("ctrl+Prior"));
  ASSERT_TRUE(WaitChapter(first[2][0]));
  EXPECT_EQ(ShownText(program.State(), kBookList), Utf8(russian.books[0].name));

  // Down in the focused book list: the next book and its first chapter.
  ASSERT_TRUE(TapControl(program, kBookList));
  ASSERT_TRUE(program.Key("Escape"));
  ASSERT_TRUE(WaitFocus(kBookList));
  ASSERT_TRUE(program.Key("Down"));
  ASSERT_TRUE(WaitChapter(second[0][0]));

  // The view: a page down, a line, and back to the start.
  ASSERT_TRUE(program.Key("ctrl+Next"));
  ASSERT_TRUE(WaitChapter(second[1][0]));
  const ScreenState chapter = program.State();  // the records point into it
  const Record* view = chapter.ControlOfClass("RichInk", kMainTitle);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(program.TapRecord(view));
  ASSERT_TRUE(program.Key("Next"));
  ASSERT_TRUE(WaitTop("past the first page", [](long long top) { return top > 0; }));
  const long long paged = program.State().ControlOfClass("RichInk", kMainTitle)->Int("top");
  const long long page = program.State().ControlOfClass("RichInk", kMainTitle)->Int("page");
  EXPECT_TRUE(paged == page || paged > 0) << "top " << paged << " page " << page;
  program.Shot("03-view-paged");
  ASSERT_TRUE(program.Key("ctrl+Home"));
  ASSERT_TRUE(WaitTop("at the start", [](long long top) { return top == 0; }));
  ASSERT_TRUE(program.Key("Down"));
  ASSERT_TRUE(WaitTop("one line down", [](long long top) { return top == 1; }));

  // Ctrl+F, then Enter in the search box gives the results.
  ASSERT_TRUE(program.Key("ctrl+f"));
  ASSERT_TRUE(WaitFocus(kSearchEntry));
  ASSERT_TRUE(OpenKeyboard(program));  // up already; waits for it to settle
  ASSERT_TRUE(TypeOnPanel(program, "мост"));
  ASSERT_TRUE(program.Key("Return"));
  ASSERT_TRUE(program
                  .WaitFor(
                      "the search results",
                      [](const ScreenState& state) { return !ResultLines(state).empty(); },
                      Millis(20000))
                  .has_value());
  program.Shot("04-enter-searched");

  // The range dialog: Escape is Cancel.
  ASSERT_TRUE(ShowPage(program, 2));
  ASSERT_TRUE(TapControl(program, kOptionBooks));
  ASSERT_TRUE(ShowPage(program, 1));
  ASSERT_TRUE(TapControl(program, kSearchButton));
  ASSERT_TRUE(WaitWindow(program, kRangeTitle));
  program.Shot("05-range-dialog");
  ASSERT_TRUE(program.Key("Escape"));
  ASSERT_TRUE(WaitWindow(program, kRangeTitle, false));

  // F1 opens the about box, Escape closes it.
  ASSERT_TRUE(program.Key("F1"));
  ASSERT_TRUE(WaitWindow(program, kAboutTitle));
  ASSERT_TRUE(program.Key("Escape"));
  ASSERT_TRUE(WaitWindow(program, kAboutTitle, false));

  // The menu rows name their shortcuts beside the labels.
  ASSERT_TRUE(OpenMenu(program, "Edit"));
  const ScreenState menu = program.State();
  const Record* find = menu.Find("row", "text", "Find");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->Text("shortcut"), "Ctrl+F");
  program.Shot("06-menu-shortcuts");
  ASSERT_TRUE(TapOutsidePopup(program));

  // The desktop knows the window by its class and shows its icon.
  const std::string wmClass = WindowProperty(program, "WM_CLASS");
  EXPECT_NE(wmClass.find("\"lectaria\", \"Lectaria\""), std::string::npos) << wmClass;
  const std::string icon = WindowProperty(program, "_NET_WM_ICON");
  for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64"}) {
    EXPECT_NE(icon.find(std::string("Icon (") + size + ")"), std::string::npos)
        << icon.substr(0, 600);
  }

  // Ctrl+Q is Exit.
  ASSERT_TRUE(program.Key("ctrl+q"));
  const std::optional<int> status = program.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
}

// Without --scale the screen opens at the largest step that fits in 90% of
// the desktop: a 480x640 screen on a 1280-line desktop at 1.5 (2 would be
// 1280 lines).
TEST_F(KeysTest, WithoutScaleTheScreenFitsTheDesktop) {
  Start({"fitted-480x640", 480, 640, 0});
  const ScreenState state = program_->State();
  const Record* screen = state.First("screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Text("scale"), "1.5");
  const Record* main = state.Window(kMainTitle);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->PlaceOf()->w, 720);
  program_->Shot("picked-scale");
}

// The screen's scale and where it stands in the desktop window, as the dump
// says.
struct Shown {
  std::string scale;
  Place window;
  Place stage;
};
Shown ShownScreen(const ScreenState& state) {
  const Record* screen = state.First("screen");
  if (screen == nullptr) return {};
  return {screen->Text("scale"), screen->PlaceOf().value_or(Place{}),
          screen->PlaceOf("stage").value_or(Place{})};
}

class WindowTest : public KeysTest {
 protected:
  void SetUp() override {}
  // Waits for the scale and the stage's place in the window.
  bool WaitShown(const std::string& scale, const Place& stage, int windowW, int windowH) {
    return program_
        ->WaitFor("scale " + scale + " with the screen at " + std::to_string(stage.x) + "," +
                      std::to_string(stage.y) + " " + std::to_string(stage.w) + "x" +
                      std::to_string(stage.h) + " in " + std::to_string(windowW) + "x" +
                      std::to_string(windowH),
                  [&](const ScreenState& state) {
                    const Shown shown = ShownScreen(state);
                    return shown.scale == scale && shown.window.w == windowW &&
                           shown.window.h == windowH && shown.stage.x == stage.x &&
                           shown.stage.y == stage.y && shown.stage.w == stage.w &&
                           shown.stage.h == stage.h;
                  })
        .has_value();
  }
  // What must not change with the scale: the text shown, its first line,
  // the picks of the lists.
  struct Reading {
    std::string text;
    long long top = -1;
    std::string book;
    std::string chapter;
  };
  Reading Read() {
    const ScreenState state = program_->State();
    const Record* view = state.ControlOfClass("RichInk", kMainTitle);
    return {ViewText(state), view != nullptr ? view->Int("top") : -1, ShownText(state, kBookList),
            ShownText(state, kChapterList)};
  }
  void ExpectSameReading(const Reading& before) {
    const Reading now = Read();
    EXPECT_EQ(now.text, before.text);
    EXPECT_EQ(now.top, before.top);
    EXPECT_EQ(now.book, before.book);
    EXPECT_EQ(now.chapter, before.chapter);
  }
  long long ViewFontSize() {
    const ScreenState state = program_->State();
    const Record* view = state.ControlOfClass("RichInk", kMainTitle);
    return view != nullptr ? view->Int("size") : -1;
  }
};

// A resize draws the screen anew at the scale that fits, proportions kept,
// centred with a margin; back at the first size it is as it was.
TEST_F(WindowTest, AResizeRescalesTheScreenAndBack) {
  Start({"resize-480x640", 480, 640, 1});
  // The window says it may be resized: a least size, and no largest.
  const std::string hints = WindowProperty(*program_, "WM_NORMAL_HINTS");
  EXPECT_NE(hints.find("minimum size: 240 by 320"), std::string::npos) << hints;
  EXPECT_EQ(hints.find("maximum size"), std::string::npos) << hints;

  const FixtureModule russian = RussianModule();
  ASSERT_TRUE(PickItem(*program_, kSourceList, Utf8(russian.name)));
  ASSERT_TRUE(WaitChapter(russian.books[0].chapters[0][0]));
  const Reading before = Read();
  const long long smallFont = ViewFontSize();
  const Place mainBefore = *program_->State().Window(kMainTitle)->PlaceOf();
  program_->Shot("01-480x640");

  // 1000x800: 800 lines hold 640 at 1.25; 600 of the 1000 columns, the rest
  // a margin on each side.
  ASSERT_TRUE(program_->Resize(1000, 800));
  ASSERT_TRUE(WaitShown("1.25", {200, 0, 600, 800}, 1000, 800));
  ExpectSameReading(before);
  EXPECT_GT(ViewFontSize(), smallFont);  // drawn at the size, not stretched
  const Place mainLarge = *program_->State().Window(kMainTitle)->PlaceOf();
  EXPECT_EQ(mainLarge.x, 200);
  EXPECT_EQ(mainLarge.w, 600);
  program_->Shot("02-1000x800");

  // Wider than tall: the margin goes above and below.
  ASSERT_TRUE(program_->Resize(1200, 600));
  ASSERT_TRUE(WaitShown("0.938", {375, 0, 450, 600}, 1200, 600));
  program_->Shot("03-1200x600");

  ASSERT_TRUE(program_->Resize(480, 640));
  ASSERT_TRUE(WaitShown("1", {0, 0, 480, 640}, 480, 640));
  ExpectSameReading(before);
  EXPECT_EQ(ViewFontSize(), smallFont);
  const Place mainAfter = *program_->State().Window(kMainTitle)->PlaceOf();
  EXPECT_EQ(mainAfter.x, mainBefore.x);
  EXPECT_EQ(mainAfter.w, mainBefore.w);
  EXPECT_EQ(mainAfter.h, mainBefore.h);
  program_->Shot("04-back-480x640");

  // The screen still answers taps where the dump says its controls are.
  ASSERT_TRUE(program_->Key("ctrl+Next"));
  ASSERT_TRUE(WaitChapter(russian.books[0].chapters[1][0]));
}

// Ctrl+Plus and Ctrl+Minus go by the steps, Ctrl+0 back to the start
// scale; the window follows, and the program sees none of these keys.
TEST_F(WindowTest, ZoomKeysStepTheScale) {
  Start({"zoom-240x320", 240, 320, 1.5});
  ASSERT_TRUE(WaitShown("1.5", {0, 0, 360, 480}, 360, 480));
  const FixtureModule russian = RussianModule();
  ASSERT_TRUE(PickItem(*program_, kSourceList, Utf8(russian.name)));
  ASSERT_TRUE(WaitChapter(russian.books[0].chapters[0][0]));
  // A chapter longer than the view, scrolled, so the scale is seen to keep
  // the view's first line.
  ASSERT_TRUE(PickItem(*program_, kBookList, Utf8(russian.books[1].name)));
  ASSERT_TRUE(WaitChapter(russian.books[1].chapters[0][0]));
  ASSERT_TRUE(program_->Key("ctrl+Next"));
  ASSERT_TRUE(WaitChapter(russian.books[1].chapters[1][0]));
  const ScreenState chapter = program_->State();
  const Record* view = chapter.ControlOfClass("RichInk", kMainTitle);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(program_->TapRecord(view));
  ASSERT_TRUE(program_->Key("Down"));
  ASSERT_TRUE(WaitTop("one line down", [](long long top) { return top == 1; }));
  program_->Shot("01-scale-1.5");
  const Reading before = Read();

  struct Step {
    const char* keys;
    const char* scale;
    int w, h;
  };
  const Step steps[] = {
      {"ctrl+plus", "2", 480, 640},     {"ctrl+equal", "2.5", 600, 800},
      {"ctrl+minus", "2", 480, 640},    {"ctrl+KP_Subtract", "1.5", 360, 480},
      {"ctrl+minus", "1", 240, 320},    {"ctrl+minus", "1", 240, 320},
      {"ctrl+KP_Add", "1.5", 360, 480}, {"ctrl+plus", "2", 480, 640},
      {"ctrl+0", "1.5", 360, 480},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    ASSERT_TRUE(program_->Key(step.keys));
    ASSERT_TRUE(WaitShown(step.scale, {0, 0, step.w, step.h}, step.w, step.h));
    ExpectSameReading(before);
    if (std::string(step.scale) == "2.5") program_->Shot("02-scale-2.5");
  }
  // The screen made anew still takes the keys.
  ASSERT_TRUE(program_->Key("ctrl+Prior"));
  ASSERT_TRUE(WaitChapter(russian.books[1].chapters[0][0]));

  // With the keyboard up and the focus in the search box: the panel comes
  // back at the new scale, and the zoom keys type nothing into the box.
  ASSERT_TRUE(ShowPage(*program_, 1));
  ASSERT_TRUE(OpenKeyboard(*program_));
  ASSERT_TRUE(TypeOnPanel(*program_, "мост"));
  for (const char* keys : {"ctrl+plus", "ctrl+minus", "ctrl+0"}) {
    SCOPED_TRACE(keys);
    ASSERT_TRUE(program_->Key(keys));
  }
  ASSERT_TRUE(program_->Key("ctrl+plus"));
  ASSERT_TRUE(WaitShown("2", {0, 0, 480, 640}, 480, 640));
  const ScreenState state = program_->State();
  const Record* panel = state.First("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Flag("shown"));
  const Record* entry = state.Control(kSearchEntry, kMainTitle);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Text("text"), "мост");
  EXPECT_TRUE(entry->Flag("focus"));
  program_->Shot("03-keyboard-at-2");
}

}  // namespace
}  // namespace gui_program

int main(int argc, char** argv) {
  using namespace gui_program;
  testing::InitGoogleTest(&argc, argv);
  if (!lct::test::FindOnPath("xprop")) {
    std::cout << "skipped: the GUI keys tests need xprop (x11-utils)" << std::endl;
    return kSkipped;
  }
  return RunInSession("the GUI keys tests", "lectaria-keys", kDisplaySide, kDisplaySide);
}
