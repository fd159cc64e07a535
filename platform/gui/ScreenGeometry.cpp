#include "platform/gui/ScreenGeometry.h"

#include <algorithm>
#include <charconv>

namespace plat::gui {

namespace {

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
    value = args[++i];
    return true;
  }
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
    value = std::string(arg.substr(name.size() + 1));
    return true;
  }
  return false;
}

}  // namespace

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
      int scale = 0;
      if (missing || !ParseInt(value, scale) || scale < 1 || scale > kMaxScale) {
        parsed.error = "--scale wants a whole number from 1 to " + std::to_string(kMaxScale);
      } else {
        parsed.options.scale = scale;
      }
    } else {
      parsed.rest.push_back(args[i]);
    }
  }
  return parsed;
}

Box Scale::ToDesktop(const Box& logical) const {
  return {ToDesktop(logical.x), ToDesktop(logical.y), ToDesktop(logical.w), ToDesktop(logical.h)};
}

int Scale::ToLogical(int desktop) const {
  return desktop >= 0 ? desktop / factor_ : -((-desktop + factor_ - 1) / factor_);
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
  layout.panel = {0, layout.menuBar.y - panel, width, panel};
  return layout;
}

Box PlacePopup(const Box& anchor, const Box& bounds, int width, int wantedHeight, bool preferUp) {
  Box placed;
  placed.w = std::clamp(width, 1, std::max(1, bounds.w));
  placed.x = std::clamp(anchor.x, bounds.x, bounds.Right() - placed.w);
  const int below = std::max(0, bounds.Bottom() - anchor.Bottom());
  const int above = std::max(0, anchor.y - bounds.y);
  bool up = preferUp;
  if (wantedHeight > (preferUp ? above : below)) {
    // No room on the preferred side: the other side if it fits, else the larger.
    const int other = preferUp ? below : above;
    const int preferred = preferUp ? above : below;
    up = wantedHeight <= other ? !preferUp : (other > preferred ? !preferUp : preferUp);
  }
  placed.h = std::max(1, std::min(wantedHeight, up ? above : below));
  placed.y = up ? anchor.y - placed.h : anchor.Bottom();
  // An anchor outside the bounds still gets a popup inside them.
  placed.y = std::clamp(placed.y, bounds.y, std::max(bounds.y, bounds.Bottom() - placed.h));
  return placed;
}

int FittingScale(int width, int height, const Box& workArea) {
  int picked = kScaleSteps[0];
  for (const int step : kScaleSteps) {
    const bool fits = static_cast<long long>(width) * step * 100 <=
                          static_cast<long long>(workArea.w) * kWorkAreaPercent &&
                      static_cast<long long>(height) * step * 100 <=
                          static_cast<long long>(workArea.h) * kWorkAreaPercent;
    if (fits) picked = step;
  }
  return picked;
}

}  // namespace plat::gui
