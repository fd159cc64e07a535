// The desktop program under its own X server: a search typed on the
// on-screen keyboard, a hit tapped, the search's words marked in the
// chapter shown, the next-mark arrow, F3 and Shift+F3 scrolling from mark
// to mark, in Russian and in English. Screenshots go to the build's gui-screenshots
// folder.
//
// Exits with 77 (CTest's skip) when Xvfb, xdotool or ImageMagick's import
// is missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>

#include "tests/gui/program/FixtureModules.h"
#include "tests/gui/program/ProgramDriver.h"
#include "tests/gui/program/Steps.h"

namespace gui_program {
namespace {

constexpr int kSkipped = 77;
constexpr int kDisplayWidth = 1200;
constexpr int kDisplayHeight = 1200;

Tools* gTools = nullptr;

const Record* View(const ScreenState& state) {
  return state.ControlOfClass("RichInk", kMainTitle);
}

class MarksTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(gTools, nullptr);
    std::string pattern = (fs::temp_directory_path() / "lectaria-gui-marks-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    temporary_ = pattern;
    ASSERT_TRUE(WriteDevice(temporary_ / "device", device_));
    std::string error;
    display_ =
        XDisplay::Start(*gTools, kDisplayWidth, kDisplayHeight, temporary_ / "xvfb.log", error);
    ASSERT_NE(display_, nullptr) << error;
    paths_ = {device_.root, device_.start, temporary_ / "config", temporary_, ScreenshotFolder()};
    fs::create_directories(paths_.configDir);
  }
  void TearDown() override {
    display_.reset();
    std::error_code ignored;
    fs::remove_all(temporary_, ignored);
  }

  // Search the module for `word`, tap the result `hit`, and wait for its
  // chapter with `marks` marks, shown from its first line.
  static void SearchAndJump(Program& program, const FixtureModule& module, const std::string& word,
                            const std::string& first, const std::string& hit, int marks) {
    ASSERT_TRUE(PickItem(program, kSourceList, Utf8(module.name)));
    ASSERT_TRUE(ShowPage(program, 1));
    ASSERT_TRUE(OpenKeyboard(program));
    ASSERT_TRUE(ClearEntry(program));
    ASSERT_TRUE(TypeOnPanel(program, word));
    ASSERT_TRUE(RunSearch(program, first));
    ASSERT_TRUE(TapResult(program, hit));
    ASSERT_TRUE(program.WaitFor("the hit's chapter with its marks", [&](const ScreenState& state) {
      const Record* view = View(state);
      const Record* tabs = state.ControlOfClass("SysTabControl32", kMainTitle);
      return view != nullptr && tabs != nullptr && tabs->Int("sel") == 0 &&
             view->Int("marks") == marks && view->Has("arrow") && state.First("panel") != nullptr &&
             !state.First("panel")->Flag("shown");
    }));
    EXPECT_EQ(View(program.State())->Int("top"), 0);
  }

  // Taps the arrow and waits for the first line to move down.
  static long long NextMark(Program& program) {
    const long long before = View(program.State())->Int("top");
    EXPECT_TRUE(program.TapRecord(View(program.State()), "arrow"));
    const std::optional<ScreenState> moved = program.WaitFor(
        "the next mark's line first",
        [&](const ScreenState& s) { return View(s) != nullptr && View(s)->Int("top") > before; });
    return moved ? View(*moved)->Int("top") : -1;
  }

  fs::path temporary_;
  FixtureDevice device_;
  std::unique_ptr<XDisplay> display_;
  RunPaths paths_;
};

TEST_F(MarksTest, SearchJumpMarksAndTheNextMark) {
  const ScreenConfig screen{"marks-240x320-scale2", 240, 320, 2};
  Program program(*gTools, *display_, paths_, screen);
  ASSERT_TRUE(program.Started());
  ASSERT_TRUE(WaitStarted(program));

  // "хлеб" in verses 2 and 11 of the second book's long chapter 2.
  const FixtureModule russian = RussianModule();
  SearchAndJump(program, russian, "хлеб", "Первая книга 2:2", "Вторая книга 2:2", 2);
  const std::string text = ViewText(program.State());
  EXPECT_NE(text.find(Utf8(russian.books[1].chapters[1][0])), std::string::npos);
  program.Shot("01-marked-russian");
  const long long first = NextMark(program);
  EXPECT_GT(first, 0);
  program.Shot("02-next-mark-russian");
  EXPECT_GT(NextMark(program), first);
  program.Shot("03-second-mark-russian");
  // Shift+F3 goes back to the first mark's line, F3 on again.
  ASSERT_TRUE(program.Key("shift+F3"));
  ASSERT_TRUE(program.WaitFor("Shift+F3: the first mark's line first", [&](const ScreenState& state) {
    return View(state) != nullptr && View(state)->Int("top") == first;
  }));
  ASSERT_TRUE(program.Key("F3"));
  ASSERT_TRUE(program.WaitFor("F3: the second mark's line first", [&](const ScreenState& state) {
    return View(state) != nullptr && View(state)->Int("top") > first;
  }));

  // A chapter picked by hand has no marks.
  ASSERT_TRUE(PickItem(program, kChapterList, "1"));
  ASSERT_TRUE(
      program.WaitFor("the hand-picked chapter without marks", [](const ScreenState& state) {
        return View(state) != nullptr && View(state)->Int("marks") == 0 &&
               !View(state)->Has("arrow");
      }));

  const FixtureModule english = EnglishModule();
  SearchAndJump(program, english, "loaf", "The Road 1:2", "The Road 2:2", 1);
  program.Shot("04-marked-english");
  ASSERT_TRUE(ShowPage(program, 2));
  program.Shot("05-options");
}

}  // namespace
}  // namespace gui_program

int main(int argc, char** argv) {
  using namespace gui_program;
  testing::InitGoogleTest(&argc, argv);
  Tools tools = Tools::Find();
  if (const std::string missing = tools.Missing(); !missing.empty()) {
    std::cout << "skipped: the GUI program tests need " << missing
              << " (scripts/deps.sh installs xvfb, xdotool and imagemagick)" << std::endl;
    return kSkipped;
  }
  gTools = &tools;
  fs::create_directories(ScreenshotFolder());
  std::cout << "Screenshots: " << ScreenshotFolder().string() << std::endl;
  return RUN_ALL_TESTS();
}
