// The colours of the emulated handheld, in one place.
#pragma once

#include <FL/Enumerations.H>

namespace plat::gui {

// fl_rgb_color is not constexpr; this is the same 24-bit colour value.
constexpr Fl_Color Rgb(unsigned red, unsigned green, unsigned blue) {
  return static_cast<Fl_Color>((red << 24) | (green << 16) | (blue << 8));
}

inline constexpr Fl_Color kTopBarColor = Rgb(0x14, 0x3C, 0x8C);
inline constexpr Fl_Color kMenuBarColor = Rgb(0xDA, 0xE0, 0xEC);
inline constexpr Fl_Color kBarLineColor = Rgb(0x7C, 0x88, 0xA0);
inline constexpr Fl_Color kLitColor = Rgb(0x1C, 0x5C, 0xC4);  // pressed, open, chosen
inline constexpr Fl_Color kOkColor = Rgb(0x2A, 0x5C, 0xB8);
inline constexpr Fl_Color kDisabledTextColor = Rgb(0x9A, 0x9A, 0x9A);
inline constexpr Fl_Color kPopupBorderColor = Rgb(0x40, 0x40, 0x40);
inline constexpr Fl_Color kPanelColor = Rgb(0xC8, 0xCC, 0xD4);
inline constexpr Fl_Color kKeyColor = Rgb(0xFA, 0xFA, 0xFA);
inline constexpr Fl_Color kSpecialKeyColor = Rgb(0xE2, 0xE4, 0xE8);
inline constexpr Fl_Color kKeyTextColor = Rgb(0x10, 0x10, 0x10);

}  // namespace plat::gui
