/*
 * Checks the keyboard layouts first as tables of keys and then as boxes on a panel. The early
 * tests walk rows and keys to add up widths, look for required actions and search the characters a
 * layout can type, which Typed gathers into one string. The later ones follow NextLayout round its
 * cycle and pass layouts to LayoutKeys, testing the returned boxes for gaps at the edges and for
 * overlaps. The tests that loop over layouts share kLayouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "platform/gui/KeyboardLayout.h"

namespace plat::gui {
namespace {

// Holds the addresses of the objects the accessors return, the same identity the NextLayout checks
// compare. A layout added to Layouts() but not here makes the size check in the layout key test
// fail.
const KeyboardLayout* const kLayouts[] = {&RussianLayout(), &LatinLayout(), &WesternLayout()};

TEST(KeyboardLayoutTest, EveryRowIsFullWidth) {
  for (const KeyboardLayout* layout : kLayouts) {
    for (const auto& row : layout->rows) {
      int units = 0;
      for (const KeyDef& key : row) {
        units += key.units;
      }
      EXPECT_EQ(units, kKeyRowUnits) << "a row of " << row.size() << " keys";
    }
  }
}

TEST(KeyboardLayoutTest, HasTheKeysATypistNeeds) {
  for (const KeyboardLayout* layout : kLayouts) {
    std::set<KeyAction> actions;
    for (const auto& row : layout->rows) {
      for (const KeyDef& key : row) {
        actions.insert(key.action);
        // The space bar is recognised by its text, whatever its action, because the set holds
        // actions alone.
        if (key.text == u" ") {
          actions.insert(KeyAction::kSpacer);  // stands for "has a space bar" here
        }
      }
    }
    for (KeyAction needed : {KeyAction::kBackspace, KeyAction::kEnter, KeyAction::kShift,
                             KeyAction::kSwitch, KeyAction::kSpacer}) {
      EXPECT_TRUE(actions.count(needed)) << static_cast<int>(needed);
    }
  }
}

// Joins, row by row, what KeyText gives for the kText keys in one shift state. Keys with other
// actions are left out, so the label of a switch or Enter key cannot pass for a typed letter. The
// callers just search the result, so order and repeats do not matter.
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

TEST(KeyboardLayoutTest, RussianHasAllThirtyThreeLettersBothCases) {
  const std::u16string lower = Typed(RussianLayout(), false);
  const std::u16string upper = Typed(RussianLayout(), true);
  // The range runs over 32 consecutive code units, U+0430 to U+044F, and the capitals lie 0x20
  // lower: 0x430 - 0x20 = 0x410.
  for (char16_t letter = u'а'; letter <= u'я'; ++letter) {
    EXPECT_NE(lower.find(letter), std::u16string::npos) << static_cast<int>(letter);
    EXPECT_NE(upper.find(static_cast<char16_t>(letter - 0x20)), std::u16string::npos);
  }
  // The thirty-third letter needs its own check: ё is U+0451, past the end of the range, and Ё is
  // U+0401, which is 0x50 away and not 0x20.
  EXPECT_NE(lower.find(u'ё'), std::u16string::npos);
  EXPECT_NE(upper.find(u'Ё'), std::u16string::npos);
}

TEST(KeyboardLayoutTest, LatinHasTheLettersAndWhatAnAddressNeeds) {
  const std::u16string lower = Typed(LatinLayout(), false);
  const std::u16string upper = Typed(LatinLayout(), true);
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
    EXPECT_NE(lower.find(letter), std::u16string::npos) << static_cast<char>(letter);
    EXPECT_NE(upper.find(static_cast<char16_t>(letter - 0x20)), std::u16string::npos);
  }
  // Looping over a literal includes its terminating null, so there are six rounds for five signs
  // and the zero is skipped. Either shift state may supply a sign.
  for (char16_t sign : u"@./-:") {
    if (sign != 0) {
      EXPECT_NE((lower + upper).find(sign), std::u16string::npos) << static_cast<char>(sign);
    }
  }
}

// So that a Spanish, French, German or Portuguese search can be typed.
TEST(KeyboardLayoutTest, WesternHasTheAccentedLettersInBothCasesAndTheSpanishMarks) {
  const std::u16string lower = Typed(WesternLayout(), false);
  const std::u16string upper = Typed(WesternLayout(), true);
  // The two strings run in parallel: the same index holds the two cases of one letter. They must
  // stay equally long, as the loop takes its bound from this one and indexes both.
  const std::u16string small = u"áéíóúüñçàèòöäß";
  const std::u16string capital = u"ÁÉÍÓÚÜÑÇÀÈÒÖÄß";  // ß has no capital in code page 1252
  for (std::size_t i = 0; i < small.size(); ++i) {
    EXPECT_NE(lower.find(small[i]), std::u16string::npos) << static_cast<int>(small[i]);
    EXPECT_NE(upper.find(capital[i]), std::u16string::npos) << static_cast<int>(capital[i]);
  }
  // Going through std::u16string drops the literal's terminating null, so no zero check is needed.
  // Both marks must be there without shift.
  for (char16_t mark : std::u16string(u"¿¡")) {
    EXPECT_NE(lower.find(mark), std::u16string::npos) << static_cast<int>(mark);
  }
}

TEST(KeyboardLayoutTest, TheLayoutKeyStepsThroughAllThreeAndShowsTheNext) {
  ASSERT_EQ(Layouts().size(), std::size(kLayouts));
  // Addresses are compared, not contents. Three steps that end back at the start show the cycle is
  // closed.
  EXPECT_EQ(&NextLayout(RussianLayout()), &LatinLayout());
  EXPECT_EQ(&NextLayout(LatinLayout()), &WesternLayout());
  EXPECT_EQ(&NextLayout(WesternLayout()), &RussianLayout());
  for (const KeyboardLayout* layout : kLayouts) {
    int switches = 0;
    for (const auto& row : layout->rows) {
      for (const KeyDef& key : row) {
        if (key.action == KeyAction::kSwitch) {
          ++switches;
          EXPECT_EQ(key.text, NextLayout(*layout).name);
        }
      }
    }
    EXPECT_EQ(switches, 1);
  }
}

TEST(KeyboardLayoutTest, KeysTileThePanelAtEveryWidth) {
  // 240 at scale 1 to 480 wide at scale 3.
  for (const KeyboardLayout* layout : kLayouts) {
    for (const auto& [width, height] :
         {std::pair{240, 80}, std::pair{480, 160}, std::pair{720, 240}, std::pair{1440, 480},
          std::pair{250, 83}}) {
      const std::vector<KeyCap> caps = LayoutKeys(*layout, width, height);
      // Stops here when there are no caps, since back() and the dereferenced max_element below
      // need at least one.
      ASSERT_FALSE(caps.empty());
      // The division rounds down, and the check below grants one pixel more, so a key may lose a
      // pixel when its edges are rounded.
      const int letterWidth = width * kLetterKeyUnits / kKeyRowUnits;
      for (std::size_t i = 0; i < caps.size(); ++i) {
        const Box& box = caps[i].box;
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.Right(), width);
        EXPECT_LE(box.Bottom(), height);
        EXPECT_GE(box.w, letterWidth - 1);
        for (std::size_t j = i + 1; j < caps.size(); ++j) {
          const Box& other = caps[j].box;
          // Boxes are apart when one ends at or before the start of the other on either axis.
          // Equality counts as apart, so a box whose Right() is 24 may stand beside one whose x is
          // 24.
          const bool apart = box.Right() <= other.x || other.Right() <= box.x ||
                             box.Bottom() <= other.y || other.Bottom() <= box.y;
          EXPECT_TRUE(apart) << "keys " << i << " and " << j << " overlap at width " << width;
        }
      }
      // Full rows end exactly at the right edge.
      const int rightmost =
          std::max_element(caps.begin(), caps.end(), [](const KeyCap& a, const KeyCap& b) {
            return a.box.Right() < b.box.Right();
          })->box.Right();
      EXPECT_EQ(rightmost, width);
      // Takes the last cap for one of the bottom row, so it also relies on the order in which
      // LayoutKeys returns them. A height of 83 is prime and cannot be shared evenly among several
      // rows, yet the bottom edge must still be met exactly.
      EXPECT_EQ(caps.back().box.Bottom(), height);
    }
  }
}

TEST(KeyboardLayoutTest, NoRoomGivesNoKeys) {
  EXPECT_TRUE(LayoutKeys(RussianLayout(), 0, 80).empty());
  EXPECT_TRUE(LayoutKeys(RussianLayout(), 240, 0).empty());
}

}  // namespace
}  // namespace plat::gui
