// The on-screen keyboard's layouts and the geometry of its keys.
//
// Every row is 48 units wide (a letter key is 4), so keys line up from row to
// row at any panel width; the edges are rounded from the running total so the
// keys tile the row without a gap at its end.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

inline constexpr int kKeyRowUnits = 48;
inline constexpr int kLetterKeyUnits = 4;

enum class KeyAction {
  kText,  // types `text` (or `shifted` while shift is on)
  kBackspace,
  kEnter,
  kShift,   // the next letter in upper case
  kSwitch,  // to the next layout
  kSpacer,  // an empty place that staggers a row
};

struct KeyDef {
  std::u16string_view text;     // what it types, and its cap
  std::u16string_view shifted;  // with shift; empty: the same as text
  KeyAction action = KeyAction::kText;
  int units = kLetterKeyUnits;
};

struct KeyboardLayout {
  std::u16string_view name;  // the switch key of the layout before it shows it
  std::vector<std::vector<KeyDef>> rows;
};

const KeyboardLayout& RussianLayout();
const KeyboardLayout& LatinLayout();
// The accented letters of the Western European languages and Spanish ¿ ¡.
const KeyboardLayout& WesternLayout();

// The layouts in the order the switch key steps through them, Russian first.
std::span<const KeyboardLayout* const> Layouts();
// The layout the switch key of `layout` leads to.
const KeyboardLayout& NextLayout(const KeyboardLayout& layout);

struct KeyCap {
  Box box;  // in the panel's own pixels
  const KeyDef* key = nullptr;
};

// The keys of `layout` in a panel of width x height, row by row. Spacers get
// no cap.
std::vector<KeyCap> LayoutKeys(const KeyboardLayout& layout, int width, int height);

// What a key types with shift on or off.
std::u16string_view KeyText(const KeyDef& key, bool shift);

}  // namespace plat::gui
