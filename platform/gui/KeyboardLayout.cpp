/*
 * Builds three fixed keyboards and computes where their keys fall in a panel. Each layout is made
 * once, at first use, and then lives until the program ends, which matters because caps point at
 * its keys and NextLayout recognises a layout by its address. The keys hold views of string
 * literals and own no text. A row must add up to kKeyRowUnits, and nothing checks that when a
 * layout is edited.
 */
#include "platform/gui/KeyboardLayout.h"

namespace plat::gui {

namespace {

// Widths in row units: ten digits of 4 and one wide key of 8 make 48.
constexpr int kWideKey = 8;
constexpr int kSpaceKey = 32;
constexpr int kHalfKey = 2;

KeyDef Text(std::u16string_view text, std::u16string_view shifted = {}) {
  return {text, shifted, KeyAction::kText, kLetterKeyUnits};
}

KeyDef Special(std::u16string_view cap, KeyAction action, int units) {
  return {cap, {}, action, units};
}

// Letters: the shifted form is the capital, given in the same order.
std::vector<KeyDef> Letters(std::u16string_view lower, std::u16string_view upper) {
  // Both strings are cut one UTF-16 unit at a time, so every letter must be a single unit and
  // upper must be as long as lower. If upper is one short, the last key has no shifted form; if it
  // is shorter still, substr throws.
  std::vector<KeyDef> row;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    row.push_back(Text(lower.substr(i, 1), upper.substr(i, 1)));
  }
  return row;
}

std::vector<KeyDef> Digits(std::u16string_view shifted) {
  static constexpr std::u16string_view kDigits = u"1234567890";
  std::vector<KeyDef> row;
  for (std::size_t i = 0; i < kDigits.size(); ++i) {
    // The shifted string needs ten characters, one for each digit in keyboard order, with 0 last.
    row.push_back(Text(kDigits.substr(i, 1), shifted.substr(i, 1)));
  }
  row.push_back(Special(u"\u232B", KeyAction::kBackspace, kWideKey));
  return row;
}

void Append(std::vector<KeyDef>& row, std::vector<KeyDef> more) {
  row.insert(row.end(), more.begin(), more.end());
}

KeyboardLayout MakeRussian() {
  KeyboardLayout layout;
  layout.name = u"РУ";
  layout.rows.push_back(Digits(u"!\"№;%:?*()"));
  layout.rows.push_back(Letters(u"йцукенгшщзхъ", u"ЙЦУКЕНГШЩЗХЪ"));
  layout.rows.push_back(Letters(u"фывапролджэё", u"ФЫВАПРОЛДЖЭЁ"));
  std::vector<KeyDef> third{Special(u"\u21E7", KeyAction::kShift, kWideKey)};
  // Shift 8, nine letters 36 and the full stop 4 fill the 48 units.
  Append(third, Letters(u"ячсмитьбю", u"ЯЧСМИТЬБЮ"));
  third.push_back(Text(u".", u","));
  layout.rows.push_back(third);
  layout.rows.push_back({Special(u"EN", KeyAction::kSwitch, kWideKey), Text(u",", u";"),
                         Special(u" ", KeyAction::kText, kSpaceKey - kLetterKeyUnits * 2),
                         Text(u"-", u"_"), Special(u"\u21B5", KeyAction::kEnter, kWideKey)});
  return layout;
}

KeyboardLayout MakeLatin() {
  KeyboardLayout layout;
  layout.name = u"EN";
  layout.rows.push_back(Digits(u"!@#$%^&*()"));
  std::vector<KeyDef> first = Letters(u"qwertyuiop", u"QWERTYUIOP");
  first.push_back(Text(u"-", u"_"));
  first.push_back(Text(u"=", u"+"));
  layout.rows.push_back(first);
  // A spacer of 2 units at each end moves the row by half a letter key and leaves 44 units for
  // eleven keys.
  std::vector<KeyDef> second{Special({}, KeyAction::kSpacer, kHalfKey)};
  Append(second, Letters(u"asdfghjkl", u"ASDFGHJKL"));
  second.push_back(Text(u";", u":"));
  second.push_back(Text(u"'", u"\""));
  second.push_back(Special({}, KeyAction::kSpacer, kHalfKey));
  layout.rows.push_back(second);
  std::vector<KeyDef> third{Special(u"\u21E7", KeyAction::kShift, kWideKey)};
  Append(third, Letters(u"zxcvbnm", u"ZXCVBNM"));
  third.push_back(Text(u",", u"<"));
  third.push_back(Text(u".", u">"));
  third.push_back(Text(u"/", u"?"));
  layout.rows.push_back(third);
  layout.rows.push_back({Special(u"ÁÑ", KeyAction::kSwitch, kWideKey),
                         Special(u" ", KeyAction::kText, kSpaceKey),
                         Special(u"\u21B5", KeyAction::kEnter, kWideKey)});
  return layout;
}

// Letters that code page 1252 holds, capitals on shift; ß has no capital
// there and stays itself.
KeyboardLayout MakeWestern() {
  KeyboardLayout layout;
  layout.name = u"ÁÑ";
  layout.rows.push_back(Digits(u"!@#$%^&*()"));
  layout.rows.push_back(Letters(u"áéíóúüñçàè¿¡", u"ÁÉÍÓÚÜÑÇÀÈ¿¡"));
  std::vector<KeyDef> second{Special({}, KeyAction::kSpacer, kHalfKey)};
  Append(second, Letters(u"òöäßâêîôûëï", u"ÒÖÄßÂÊÎÔÛËÏ"));
  second.push_back(Special({}, KeyAction::kSpacer, kHalfKey));
  layout.rows.push_back(second);
  std::vector<KeyDef> third{Special(u"\u21E7", KeyAction::kShift, kWideKey)};
  // Seven letters here, with shift and three punctuation keys: 8 + 28 + 12 = 48.
  Append(third, Letters(u"ãõåæøœÿ", u"ÃÕÅÆØŒŸ"));
  third.push_back(Text(u".", u":"));
  third.push_back(Text(u",", u";"));
  third.push_back(Text(u"-", u"_"));
  layout.rows.push_back(third);
  layout.rows.push_back({Special(u"РУ", KeyAction::kSwitch, kWideKey), Text(u"'", u"\""),
                         Special(u" ", KeyAction::kText, kSpaceKey - kLetterKeyUnits * 2),
                         Text(u"?", u"!"), Special(u"\u21B5", KeyAction::kEnter, kWideKey)});
  return layout;
}

}  // namespace

const KeyboardLayout& RussianLayout() {
  static const KeyboardLayout layout = MakeRussian();
  return layout;
}

const KeyboardLayout& LatinLayout() {
  static const KeyboardLayout layout = MakeLatin();
  return layout;
}

const KeyboardLayout& WesternLayout() {
  static const KeyboardLayout layout = MakeWestern();
  return layout;
}

std::span<const KeyboardLayout* const> Layouts() {
  // This order drives the switch key, and the panel also takes that key's cap from the name of the
  // next layout.
  static const KeyboardLayout* const layouts[] = {&RussianLayout(), &LatinLayout(),
                                                  &WesternLayout()};
  return layouts;
}

const KeyboardLayout& NextLayout(const KeyboardLayout& layout) {
  const std::span<const KeyboardLayout* const> all = Layouts();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Addresses are compared, so a copy of a layout is not found and leads to the first one. From
    // the last of three, (2 + 1) % 3 goes back to index 0.
    if (all[i] == &layout) {
      return *all[(i + 1) % all.size()];
    }
  }
  return *all.front();
}

std::vector<KeyCap> LayoutKeys(const KeyboardLayout& layout, int width, int height) {
  std::vector<KeyCap> caps;
  const int rows = static_cast<int>(layout.rows.size());
  if (rows == 0 || width <= 0 || height <= 0) {
    return caps;
  }
  for (int r = 0; r < rows; ++r) {
    // Multiplying before dividing spreads the remainder: five rows in a height of 103 have edges
    // at 0, 20, 41, 61, 82 and 103.
    const int top = height * r / rows;
    const int bottom = height * (r + 1) / rows;
    int units = 0;
    for (const KeyDef& key : layout.rows[static_cast<std::size_t>(r)]) {
      // Each key's left edge is computed exactly as the right edge of the one before, so no pixel
      // is lost or shared. At a width of 100, letter keys end at 8, 16 and 25 and are 8, 8 and 9
      // wide. Spacers advance the total too, which is what shifts the keys after them.
      const int left = width * units / kKeyRowUnits;
      units += key.units;
      const int right = width * units / kKeyRowUnits;
      if (key.action != KeyAction::kSpacer) {
        // The cap points into the layout's own rows, so they must not change while caps are in
        // use.
        caps.push_back({{left, top, right - left, bottom - top}, &key});
      }
    }
  }
  return caps;
}

std::u16string_view KeyText(const KeyDef& key, bool shift) {
  return shift && !key.shifted.empty() ? key.shifted : key.text;
}

}  // namespace plat::gui
