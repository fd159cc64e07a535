/*
 * Turns command-line text into a screen size and scale, and works out in integers where everything
 * on the screen goes. Scale rounds edges rather than lengths, and its conversions back to logical
 * pixels are built to agree with that rounding. The layout and popup functions work in whatever
 * unit their boxes use and keep no state. The parsers write their results only on success, so the
 * defaults survive bad input.
 */
#include "platform/gui/ScreenGeometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plat::gui {

namespace {

// The whole text must be a number: the end check refuses "240px", and an overflowing value comes
// back as an error. A minus sign does parse, so callers check the range.
bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) {
    return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "--name value" or "--name=value"; advances i past what it took.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
               std::string& value, bool& missing) {
  const std::string_view arg = args[i];
  if (arg == name) {
    if (i + 1 >= args.size()) {
      missing = true;
      return true;
    }
    // Moving the caller's index past the value keeps it out of the leftover arguments.
    value = args[++i];
    return true;
  }
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
    value = std::string(arg.substr(name.size() + 1));
    return true;
  }
  return false;
}

// The nearest whole number, halves upwards, the same on both sides of zero
// so that edges map alike everywhere.
int RoundHalfUp(double value) {
  // For example -1.5 becomes -1 here, where std::round would give -2.
  return static_cast<int>(std::floor(value + 0.5));
}

// Steps and scales are compared with room for a decimal's inexactness.
constexpr double kScaleTolerance = 1e-9;

}  // namespace

const char* const kScaleProblem = "--scale wants a number from 0.5 to 8 (e.g. 1.5)";

bool ParseScale(std::string_view text, double& scale) {
  // Digits with at most one point between or after them: no sign, no
  // exponent, no "inf" or "nan".
  if (text.empty() || text.front() == '.' ||
      text.find_first_not_of("0123456789.") != std::string_view::npos ||
      std::count(text.begin(), text.end(), '.') > 1) {
    return false;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < kMinScale ||
      value > kMaxScale) {
    return false;
  }
  scale = value;
  return true;
}

bool ParseScreenSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  int w = 0;
  int h = 0;
  if (x == std::string_view::npos || !ParseInt(text.substr(0, x), w) ||
      !ParseInt(text.substr(x + 1), h)) {
    return false;
  }
  if (w < kMinScreenSide || h < kMinScreenSide || w > kMaxScreenSide || h > kMaxScreenSide) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

// A bad option doesn't stop the loop: later arguments are still sorted, and the last error found
// is the one reported.
ParsedOptions ParseScreenOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    bool missing = false;
    if (TakeValue(args, i, "--screen", value, missing)) {
      if (missing || !ParseScreenSize(value, parsed.options.width, parsed.options.height)) {
        parsed.error = "--screen wants WIDTHxHEIGHT, each from " + std::to_string(kMinScreenSide) +
                       " to " + std::to_string(kMaxScreenSide) + " (e.g. 240x320)";
      }
    } else if (TakeValue(args, i, "--scale", value, missing)) {
      if (missing || !ParseScale(value, parsed.options.scale)) {
        parsed.error = kScaleProblem;
      }
    } else {
      parsed.rest.push_back(args[i]);
    }
  }
  return parsed;
}

// The finite check comes first because std::clamp would let a NaN through; infinities also become
// the default, not the maximum.
Scale::Scale(double factor)
    : factor_(std::isfinite(factor) ? std::clamp(factor, kMinScale, kMaxScale) : kDefaultScale) {}

int Scale::ToDesktop(int logical) const {
  return RoundHalfUp(logical * factor_);
}

// Width is the distance between two rounded edges, not a rounded width. At 1.5, a box with x 1 and
// w 1 runs from 2 to 3 and is 1 wide, though ToDesktop(1) is 2.
Box Scale::ToDesktop(const Box& logical) const {
  const int x = ToDesktop(logical.x);
  const int y = ToDesktop(logical.y);
  return {x, y, ToDesktop(logical.x + logical.w) - x, ToDesktop(logical.y + logical.h) - y};
}

// This inverts the rounding in ToDesktop. At 1.5, logical pixel 0 covers desktop 0 and 1: desktop
// 1 gives ceil(1.5 / 1.5) - 1 = 0, and desktop 2 gives ceil(1.67) - 1 = 1.
int Scale::ToLogical(int desktop) const {
  // Pixel L covers [round(L * f), round((L + 1) * f)).
  return static_cast<int>(std::ceil((desktop + 0.5) / factor_)) - 1;
}

int Scale::ToLogicalCeil(int desktop) const {
  // The division is only a first guess, since rounding may let fewer pixels suffice. For 2 desktop
  // pixels at 1.5 it gives 2, but ToDesktop(1) is already 2, so the loop steps down to 1.
  int logical = static_cast<int>(std::ceil(desktop / factor_));
  while (logical > 0 && ToDesktop(logical - 1) >= desktop) --logical;
  while (ToDesktop(logical) < desktop) ++logical;
  return logical;
}

int Scale::Thickness(int logical) const {
  return logical > 0 ? std::max(1, ToDesktop(logical)) : ToDesktop(logical);
}

int PanelHeight(int width, int height) {
  const int room = height - kTopBarHeight - kMenuBarHeight;
  return std::max(0, std::min(width / kPanelHeightDivisor, room / 2));
}

ScreenLayout LayoutScreen(int width, int height) {
  ScreenLayout layout;
  layout.screen = {0, 0, width, height};
  layout.topBar = {0, 0, width, kTopBarHeight};
  layout.menuBar = {0, height - kMenuBarHeight, width, kMenuBarHeight};
  layout.client = {0, kTopBarHeight, width, height - kTopBarHeight - kMenuBarHeight};
  const int panel = PanelHeight(width, height);
  // The panel overlaps the bottom of the client box, which isn't shortened for it.
  layout.panel = {0, layout.menuBar.y - panel, width, panel};
  return layout;
}

Box PlacePopup(const Box& anchor, const Box& bounds, int width, int wantedHeight, bool preferUp) {
  Box placed;
  // Width is settled before x, because the x clamp needs the popup to be no wider than the bounds.
  placed.w = std::clamp(width, 1, std::max(1, bounds.w));
  placed.x = std::clamp(anchor.x, bounds.x, bounds.Right() - placed.w);
  const int below = std::max(0, bounds.Bottom() - anchor.Bottom());
  const int above = std::max(0, anchor.y - bounds.y);
  bool up = preferUp;
  if (wantedHeight > (preferUp ? above : below)) {
    // No room on the preferred side: the other side if it fits, else the larger.
    const int other = preferUp ? below : above;
    const int preferred = preferUp ? above : below;
    // With 30 pixels below and 60 above, preferring down, a height of 50 flips up and fits; a
    // height of 80 fits neither side, so it goes up and is cut to 60.
    up = wantedHeight <= other ? !preferUp : (other > preferred ? !preferUp : preferUp);
  }
  placed.h = std::max(1, std::min(wantedHeight, up ? above : below));
  placed.y = up ? anchor.y - placed.h : anchor.Bottom();
  // An anchor outside the bounds still gets a popup inside them.
  placed.y = std::clamp(placed.y, bounds.y, std::max(bounds.y, bounds.Bottom() - placed.h));
  return placed;
}

double FittingScale(int width, int height, const Box& workArea) {
  // Starting from the smallest step covers the case where none fits; the steps ascend, so the last
  // fit is the largest. A 240x320 screen on a 1920x1080 work area gets 3, as 960 is within 90% of
  // 1080 and 1280 isn't.
  double picked = kScaleSteps[0];
  for (const double step : kScaleSteps) {
    const Scale scale(step);
    const bool fits = static_cast<long long>(scale.ToDesktop(width)) * 100 <=
                          static_cast<long long>(workArea.w) * kWorkAreaPercent &&
                      static_cast<long long>(scale.ToDesktop(height)) * 100 <=
                          static_cast<long long>(workArea.h) * kWorkAreaPercent;
    if (fits) picked = step;
  }
  return picked;
}

double NextScaleStep(double scale) {
  for (const double step : kScaleSteps) {
    if (step > scale + kScaleTolerance) return step;
  }
  // A scale already beyond the last step is kept, so 6 stays 6 instead of dropping to 4.
  return std::max(scale, kScaleSteps[std::size(kScaleSteps) - 1]);
}

double PreviousScaleStep(double scale) {
  for (auto step = std::rbegin(kScaleSteps); step != std::rend(kScaleSteps); ++step) {
    if (*step < scale - kScaleTolerance) return *step;
  }
  return std::min(scale, kScaleSteps[0]);
}

}  // namespace plat::gui
