/*
 * Checks the arithmetic behind the screen on plain numbers, with no window opened. Command line
 * arguments become a size and a scale, the scale turns logical pixels into desktop pixels and
 * back, and the layout and popup functions place boxes within the result. The last tests cover
 * which scale is picked when none is given and how it is stepped. Tables of cases drive most
 * tests, with the inputs printed or traced so that a failure names its row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {
namespace {

// One command line and what must come of it. When error is true only the presence of an error is
// checked, so the other expected fields are filler in those rows.
struct OptionsCase {
  std::vector<std::string> args;
  int width;
  int height;
  double scale;
  // Arguments the parser did not take, in their original order, left for other code to read.
  std::vector<std::string> rest;
  bool error;
};

// The case's arguments name it, so its CTest name stays the same.
void PrintTo(const OptionsCase& c, std::ostream* out) {
  *out << "args";
  for (const std::string& arg : c.args) *out << ' ' << arg;
}

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTest, Parses) {
  const OptionsCase& c = GetParam();
  const ParsedOptions parsed = ParseScreenOptions(c.args);
  // Only whether there is an error text is compared, not its wording; the text is printed if the
  // check fails.
  EXPECT_EQ(!parsed.error.empty(), c.error) << parsed.error;
  if (!c.error) {
    EXPECT_EQ(parsed.options.width, c.width);
    EXPECT_EQ(parsed.options.height, c.height);
    EXPECT_EQ(parsed.options.scale, c.scale);
    EXPECT_EQ(parsed.rest, c.rest);
  }
}

// Both "--name value" and "--name=value" are read, and x or X may divide the size. The scale
// limits 0.5 and 8 are themselves accepted, while 0.4 and 8.5 are not. A scale is digits with at
// most one point after them: "7." passes, but ".5", "1e0", "inf", a sign or a comma is an error,
// though a general number parser would take some of these.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OptionsTest,
    ::testing::Values(
        OptionsCase{{}, 240, 320, 2, {}, false},
        OptionsCase{{"--screen", "480x640", "--scale", "1"}, 480, 640, 1, {}, false},
        OptionsCase{{"--screen=320X240", "x", "--scale=3"}, 320, 240, 3, {"x"}, false},
        OptionsCase{{"--headless", "--screen", "240x320"}, 240, 320, 2, {"--headless"}, false},
        OptionsCase{{"--screen"}, 0, 0, 0, {}, true},
        OptionsCase{{"--screen", "240"}, 0, 0, 0, {}, true},
        OptionsCase{{"--screen", "240x32"}, 0, 0, 0, {}, true},
        OptionsCase{{"--screen", "240x320x2"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "2.5"}, 240, 320, 2.5, {}, false},
        OptionsCase{{"--scale=0.5"}, 240, 320, 0.5, {}, false},
        OptionsCase{{"--scale", "8"}, 240, 320, 8, {}, false},
        OptionsCase{{"--scale", "7."}, 240, 320, 7, {}, false},
        OptionsCase{{"--scale", "0"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "0.4"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "8.5"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "abc"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "1,5"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", ".5"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "1.5.1"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "-1"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "1e0"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", "inf"}, 0, 0, 0, {}, true},
        OptionsCase{{"--scale", ""}, 0, 0, 0, {}, true}));

TEST(ScaleTest, ConvertsBothWays) {
  const Scale scale(3);
  EXPECT_EQ(scale.ToDesktop(26), 78);
  EXPECT_EQ(scale.ToDesktop(Box{1, 2, 3, 4}), (Box{3, 6, 9, 12}));
  EXPECT_EQ(scale.ToLogical(0), 0);
  EXPECT_EQ(scale.ToLogical(2), 0);
  EXPECT_EQ(scale.ToLogical(3), 1);
  // Division rounds down, not towards zero: -1 / 3 gives -1 and -4 / 3 gives -2. Otherwise the
  // desktop pixels just left of the origin would fall into logical pixel 0.
  EXPECT_EQ(scale.ToLogical(-1), -1);
  EXPECT_EQ(scale.ToLogical(-3), -1);
  EXPECT_EQ(scale.ToLogical(-4), -2);
  // A factor outside the range is clamped by the constructor, not refused as the option parser
  // does.
  EXPECT_EQ(Scale(0).Factor(), kMinScale);
  EXPECT_EQ(Scale(100).Factor(), kMaxScale);
  EXPECT_EQ(scale.ScrollbarWidth(), 3 * kScrollbarWidth);
}

// At a decimal scale each logical pixel is one of two whole widths, boxes
// side by side meet exactly, and every desktop pixel maps back to the
// logical pixel whose box holds it.
TEST(ScaleTest, DecimalFactorsTileWithoutGaps) {
  struct Case {
    double factor;
    int logical;
    int desktop;
  };
  // Halves round up, towards positive infinity: 1.5 x 3 = 4.5 gives 5, 2.5 x 9 = 22.5 gives 23,
  // and 2.5 x -1 = -2.5 gives -2.
  const Case cases[] = {{1.5, 1, 2},  {1.5, 2, 3},   {1.5, 3, 5},      {1.5, 240, 360},
                        {1.25, 1, 1}, {1.25, 2, 3},  {1.25, 480, 600}, {0.5, 3, 2},
                        {2.5, 9, 23}, {2.5, -1, -2}, {8, 11, 88}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.factor << " x " << c.logical);
    EXPECT_EQ(Scale(c.factor).ToDesktop(c.logical), c.desktop);
  }
  for (const double factor : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.3, 8.0}) {
    SCOPED_TRACE(factor);
    const Scale scale(factor);
    // The first box ends at 3 + 7 = 10 and 5 + 9 = 14, where the second begins. Edges have to be
    // scaled, not widths: at 1.5 the left edge 4.5 becomes 5 and the shared edge 15, a width of
    // 10. Rounding the width 10.5 to 11 by itself would overlap the neighbour by one pixel.
    const Box left = scale.ToDesktop(Box{3, 5, 7, 9});
    const Box right = scale.ToDesktop(Box{10, 14, 4, 2});
    EXPECT_EQ(left.Right(), right.x);
    EXPECT_EQ(left.Bottom(), right.y);
    for (int logical = -20; logical < 40; ++logical) {
      // Walks the desktop pixels of one logical pixel. At 2.5, logical 1 covers desktop 3 and 4.
      // Below a factor of 1 some logical pixels cover none, and the loop body is skipped for them.
      for (int desktop = scale.ToDesktop(logical); desktop < scale.ToDesktop(logical + 1);
           ++desktop) {
        ASSERT_EQ(scale.ToLogical(desktop), logical) << desktop;
      }
    }
    for (int desktop = 0; desktop < 60; ++desktop) {
      // The smallest logical length that covers the desktop length. At 1.5, desktop 4 needs 3,
      // since 2 gives only 3 pixels while 3 gives 5. The check on one less is skipped at 0, which
      // has nothing smaller to try.
      const int covering = scale.ToLogicalCeil(desktop);
      EXPECT_GE(scale.ToDesktop(covering), desktop);
      if (covering > 0) {
        EXPECT_LT(scale.ToDesktop(covering - 1), desktop);
      }
    }
    // Lower limits that must hold even at 0.5: a line never vanishes and text never drops below
    // size 4.
    EXPECT_GE(scale.Thickness(1), 1);
    EXPECT_GE(scale.FontSize(kUiFontSize), 4);
  }
}

TEST(ScreenLayoutTest, BarsClientAndPanel) {
  const ScreenLayout small = LayoutScreen(240, 320);
  EXPECT_EQ(small.topBar, (Box{0, 0, 240, 26}));
  EXPECT_EQ(small.menuBar, (Box{0, 294, 240, 26}));
  // The client lies between the two 26 pixel bars: 320 - 2 x 26 = 268. The panel does not shrink
  // it but covers its lowest 80 pixels, ending at the menu bar: 294 - 80 = 214.
  EXPECT_EQ(small.client, (Box{0, 26, 240, 268}));
  EXPECT_EQ(small.panel, (Box{0, 214, 240, 80}));
  const ScreenLayout wide = LayoutScreen(480, 640);
  EXPECT_EQ(wide.panel, (Box{0, 454, 480, 160}));
  // A short, wide screen keeps room above the panel.
  const ScreenLayout landscape = LayoutScreen(640, 240);
  // At the width ratio of the screens above the panel would be about 213 high, more than the 188
  // between the bars, so it is held to half of that, 94.
  EXPECT_EQ(landscape.panel.h, (240 - 52) / 2);
  EXPECT_EQ(landscape.panel.Bottom(), landscape.menuBar.y);
}

// The width and height are what the popup asks for; the expected box may be smaller where the
// bounds cut it.
struct PlaceCase {
  Box anchor;
  int width;
  int height;
  bool preferUp;
  Box expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << "anchor " << c.anchor.x << ',' << c.anchor.y << ' ' << c.anchor.w << 'x' << c.anchor.h << " popup "
       << c.width << 'x' << c.height << (c.preferUp ? " up" : "");
}

class PlacePopupTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacePopupTest, StaysInBounds) {
  // The height is the menu bar's top, 294, at scale 2. The menu bar case therefore has its anchor
  // just outside the bounds while its popup must stay inside.
  const Box bounds{0, 0, 480, 588};
  const PlaceCase& c = GetParam();
  const Box placed = PlacePopup(c.anchor, bounds, c.width, c.height, c.preferUp);
  EXPECT_EQ(placed, c.expected);
  EXPECT_GE(placed.x, bounds.x);
  EXPECT_GE(placed.y, bounds.y);
  EXPECT_LE(placed.Right(), bounds.Right());
  EXPECT_LE(placed.Bottom(), bounds.Bottom());
}

// The sums use the anchor's edges. An anchor ending at 440 with 300 wanted would reach 740, past
// 588, so the popup goes above: 400 - 300 = 100. With 500 wanted, an anchor from 200 to 240 leaves
// 348 below and 200 above, so below wins; one from 400 to 440 leaves 148 against 400, so above
// wins.
INSTANTIATE_TEST_SUITE_P(Cases, PlacePopupTest,
                         ::testing::Values(
                             // Below when it fits.
                             PlaceCase{{10, 50, 200, 40}, 200, 300, false, {10, 90, 200, 300}},
                             // Not below: above.
                             PlaceCase{{10, 400, 200, 40}, 200, 300, false, {10, 100, 200, 300}},
                             // Fits nowhere: the larger side, cut.
                             PlaceCase{{10, 200, 200, 40}, 200, 500, false, {10, 240, 200, 348}},
                             PlaceCase{{10, 400, 200, 40}, 200, 500, false, {10, 0, 200, 400}},
                             // A menu from the menu bar goes up.
                             PlaceCase{{0, 588, 80, 52}, 250, 150, true, {0, 438, 250, 150}},
                             // Too wide: moved left, then cut to the bounds.
                             PlaceCase{{400, 50, 80, 40}, 200, 100, false, {280, 90, 200, 100}},
                             PlaceCase{{0, 50, 80, 40}, 900, 100, false, {0, 90, 480, 100}}));

}  // namespace
}  // namespace plat::gui

namespace plat::gui {
namespace {

// Without --scale: the largest step whose window fits in 90% of the work area.
TEST(FittingScaleTest, PicksTheLargestStepThatFits) {
  struct Case {
    int width, height;
    Box work;
    double scale;
  };
  // In the rows where a larger step is refused it is the height that stops it. On 1440 lines the
  // limit is 1296: 640 x 2 = 1280 fits, and 2.5 would need 1600.
  const Case cases[] = {
      {240, 320, {0, 0, 1280, 1024}, 2.5},  // 800 lines of 921; 3 would pass it
      {240, 320, {0, 0, 1920, 1080}, 3},
      {480, 640, {0, 0, 1920, 1080}, 1.5},  // 960 of 972; at 2 taller than the desktop
      {480, 640, {0, 0, 1280, 1024}, 1},    // 960 would pass 921
      {480, 640, {0, 0, 1920, 1200}, 1.5},  // 1280 would pass 1080
      {480, 640, {0, 0, 2560, 1440}, 2},
      {720, 720, {0, 0, 1920, 1080}, 1},  // 1.5 is 1080 lines: past 972
      {240, 320, {0, 0, 3840, 2160}, 4},  // never past the last step
      {1024, 2048, {0, 0, 800, 600}, 1},  // nothing fits: the smallest step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " on " << c.work.w << "x" << c.work.h);
    EXPECT_EQ(FittingScale(c.width, c.height, c.work), c.scale);
  }
}

// Ctrl+Plus and Ctrl+Minus go by the same steps, from wherever the scale is.
TEST(FittingScaleTest, StepsUpAndDown) {
  struct Case {
    double from, next, previous;
  };
  // From between two steps each direction goes to the nearest one: 1.25 gives 1.5 or 1. Beyond the
  // ends the scale stays put instead of turning back: 6 has no next step and keeps 6, and 0.5 has
  // no previous one and keeps 0.5.
  const Case cases[] = {{1, 1.5, 1},    {1.5, 2, 1},   {2.5, 3, 2}, {4, 4, 3},
                        {1.25, 1.5, 1}, {0.5, 1, 0.5}, {6, 6, 4},   {3.999, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(NextScaleStep(c.from), c.next);
    EXPECT_EQ(PreviousScaleStep(c.from), c.previous);
  }
}

}  // namespace
}  // namespace plat::gui
