// The third on-screen layout: the accented letters a Spanish, French,
// German or Portuguese search needs, reached from the layout key.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/KeyboardLayout.h"

namespace plat::gui {
namespace {

// Joins what the text keys type, row by row. Keys with other actions are left out, so the label of
// the layout key cannot pass for a letter.
std::u16string Typed(const KeyboardLayout& layout, bool shift) {
  std::u16string typed;
  for (const auto& row : layout.rows) {
    for (const KeyDef& key : row) {
      if (key.action == KeyAction::kText) {
        typed += KeyText(key, shift);
      }
    }
  }
  return typed;
}

TEST(WesternLayout, RowsAreFullWidth) {
  for (const auto& row : WesternLayout().rows) {
    // Key widths are counted in units, and a row must add up exactly, or it would end short of the
    // edge or run past it.
    int units = 0;
    for (const KeyDef& key : row) {
      units += key.units;
    }
    EXPECT_EQ(units, kKeyRowUnits);
  }
}

TEST(WesternLayout, HasTheLettersInBothCasesAndTheSpanishMarks) {
  const std::u16string lower = Typed(WesternLayout(), false);
  const std::u16string upper = Typed(WesternLayout(), true);
  const std::u16string small = u"áéíóúüñçàèòöäß";
  // Matched with the small letters by position, so both strings must keep the same length and
  // order. The last letter is the same in both: shift must leave it findable as it is.
  const std::u16string capital = u"ÁÉÍÓÚÜÑÇÀÈÒÖÄß";
  for (std::size_t i = 0; i < small.size(); ++i) {
    // The cast prints the character's code on failure, such as 241 for ñ.
    EXPECT_NE(lower.find(small[i]), std::u16string::npos) << static_cast<int>(small[i]);
    EXPECT_NE(upper.find(capital[i]), std::u16string::npos) << static_cast<int>(capital[i]);
  }
  // The space is searched for as well, so the space bar has to be a text key.
  for (char16_t mark : std::u16string(u"¿¡ ")) {
    EXPECT_NE(lower.find(mark), std::u16string::npos) << static_cast<int>(mark);
  }
}

TEST(WesternLayout, TheLayoutKeyStepsThroughAllThreeAndBack) {
  ASSERT_EQ(Layouts().size(), 3u);
  EXPECT_EQ(&NextLayout(RussianLayout()), &LatinLayout());
  EXPECT_EQ(&NextLayout(LatinLayout()), &WesternLayout());
  EXPECT_EQ(&NextLayout(WesternLayout()), &RussianLayout());
  // Each layout's key is labelled with the one it leads to.
  for (const KeyboardLayout* layout : Layouts()) {
    int switches = 0;
    for (const auto& row : layout->rows) {
      for (const KeyDef& key : row) {
        if (key.action == KeyAction::kSwitch) {
          ++switches;
          EXPECT_EQ(key.text, NextLayout(*layout).name);
        }
      }
    }
    // Without this count a layout lacking the key would pass, since the label check would never
    // run.
    EXPECT_EQ(switches, 1);
  }
}

}  // namespace
}  // namespace plat::gui
