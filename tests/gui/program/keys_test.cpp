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
  const ScreenState shown = program.State();
  const Record* view = shown.ControlOfClass("RichInk", kMainTitle);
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

// Without --scale the screen opens at the largest whole scale that fits in
// 90% of the desktop: a 480x640 screen on a 1280-line desktop at 1.
TEST_F(KeysTest, WithoutScaleTheScreenFitsTheDesktop) {
  Start({"fitted-480x640", 480, 640, 0});
  const ScreenState shown = program_->State();
  const Record* screen = shown.First("screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Int("scale"), 1);
  const Record* main = shown.Window(kMainTitle);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->PlaceOf()->w, 480);
  program_->Shot("picked-scale");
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
