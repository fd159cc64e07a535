// The emulated screen: its size in logical pixels, the scale at which it is
// drawn on the desktop, and where the bars, the input panel and popups go.
//
// Logical pixels are the platform's pixels (GetSystemMetrics, window
// rectangles); desktop pixels are FLTK's. Nothing here needs a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Shell.h"

namespace plat::gui {

inline constexpr int kDefaultScreenWidth = 240;
inline constexpr int kDefaultScreenHeight = 320;
inline constexpr double kDefaultScale = 2;
inline constexpr int kMinScreenSide = 160;
inline constexpr int kMaxScreenSide = 2048;
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 8;

// The handheld's bars, in logical pixels, as the platform places windows.
inline constexpr int kTopBarHeight = kShellTopBarHeight;
inline constexpr int kMenuBarHeight = kShellMenuBarHeight;

// Text and control sizes in logical pixels (an FLTK font size is roughly the
// line height in pixels).
inline constexpr int kUiFontSize = 9;  // the 8-point system font, as DejaVu draws it
inline constexpr int kTitleFontSize = 10;
inline constexpr int kScrollbarWidth = 11;
// The input panel is a third as tall as the screen is wide (80 on a
// 240-pixel screen), and never more than half the room between the bars.
inline constexpr int kPanelHeightDivisor = 3;

struct ScreenOptions {
  int width = kDefaultScreenWidth;
  int height = kDefaultScreenHeight;
  double scale = kDefaultScale;
};

// "--screen WxH" and "--scale N" (also "--screen=WxH", "--scale=N") are taken
// out of the arguments; the others are left in `rest` in their order.
struct ParsedOptions {
  ScreenOptions options;
  std::vector<std::string> rest;
  std::string error;  // empty when the arguments were good
};
ParsedOptions ParseScreenOptions(const std::vector<std::string>& args);
bool ParseScreenSize(std::string_view text, int& width, int& height);
// A decimal number from kMinScale to kMaxScale ("1.5", "2"); nothing else.
bool ParseScale(std::string_view text, double& scale);
extern const char* const kScaleProblem;  // what a refused --scale is told

// The scale a screen opens at when none is asked for: the largest of the
// steps below whose window fits in 90% of the desktop's work area (desktop
// pixels), the smallest step when none fits.
inline constexpr double kScaleSteps[] = {1, 1.5, 2, 2.5, 3, 4};
inline constexpr int kWorkAreaPercent = 90;
struct Box;
double FittingScale(int width, int height, const Box& workArea);
// The step after or before `scale` (Ctrl+Plus, Ctrl+Minus); the last or the
// first step stays where it is.
double NextScaleStep(double scale);
double PreviousScaleStep(double scale);

// A rectangle in whichever unit the caller says.
struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Contains(int px, int py) const {
    return px >= x && px < Right() && py >= y && py < Bottom();
  }
  bool operator==(const Box&) const = default;
};

// Logical pixels to desktop pixels at a decimal factor. A logical pixel
// covers the desktop pixels from the rounded place of its left (top) edge to
// the rounded place of the next one, so scaled boxes side by side neither
// overlap nor leave a gap, and each logical pixel is one or the other of two
// neighbouring whole widths.
class Scale {
 public:
  explicit Scale(double factor = kDefaultScale);
  double Factor() const { return factor_; }
  int ToDesktop(int logical) const;
  Box ToDesktop(const Box& logical) const;
  // The logical pixel a desktop pixel lies on (so a click anywhere on a
  // scaled pixel lands on that logical pixel).
  int ToLogical(int desktop) const;
  // The fewest logical pixels that cover `desktop` pixels.
  int ToLogicalCeil(int desktop) const;
  // A length that is never less than one desktop pixel (lines, font sizes).
  int Thickness(int logical) const;
  int FontSize(int logicalSize) const { return Thickness(logicalSize); }
  int UiFontSize() const { return FontSize(kUiFontSize); }
  int ScrollbarWidth() const { return ToDesktop(kScrollbarWidth); }
  bool operator==(const Scale&) const = default;

 private:
  double factor_;
};

// Where the parts of the screen are, in logical pixels.
struct ScreenLayout {
  Box screen;
  Box topBar;
  Box menuBar;
  Box client;  // between the bars: the main window's place
  Box panel;   // the input panel when shown: above the menu bar
};
ScreenLayout LayoutScreen(int width, int height);
int PanelHeight(int width, int height);

// Places a popup (a drop-down list, a menu) of `width` x `wantedHeight` next to
// `anchor`, below or above it as `preferUp` says when there is room, else on
// the side with more room, cut to fit. The result always lies in `bounds`.
Box PlacePopup(const Box& anchor, const Box& bounds, int width, int wantedHeight, bool preferUp);

}  // namespace plat::gui
