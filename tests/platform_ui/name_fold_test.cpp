// The list controls and the file-name lookup ignore letter case alike: a
// name the one finds, the other finds too.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/core/DevicePath.h"
#include "platform/core/NameFold.h"
#include "platform/core/Utf8.h"
#include "tests/platform_ui/control_fixture.h"
#include "tests/support/TempDevice.h"

namespace controls_test {
namespace {

struct LetterCase {
  const char* name;
  std::u16string stored;  // an item's text and a file's name
  std::u16string typed;   // what is looked for, in another letter case
};

void PrintTo(const LetterCase& letters, std::ostream* out) {
  *out << letters.name;
}

const LetterCase kCases[] = {
    {"GheUpturn", u"Ґалатам", u"ґалатам"},   {"GheUpturnSmall", u"ґалатам", u"ҐАЛАТАМ"},
    {"LatinExtendedA", u"Āzis", u"āzis"},    {"GreekSigma", u"Σοφία", u"σοφία"},
    {"GreekFinalSigma", u"λόγος", u"ΛΌΓΟΣ"}, {"CyrillicIo", u"Ёлка", u"ёлка"},
    {"CyrillicYi", u"Їжак", u"їжак"},        {"Latin1", u"Ærø Öl", u"æRØ öL"},
    {"Ascii", u"Genesis", u"gENESIS"},
};

class NameFoldTest : public ControlTest, public ::testing::WithParamInterface<LetterCase> {
 protected:
  HWND SortedCombo() { return Make(WC_COMBOBOXW, CBS_DROPDOWNLIST | CBS_SORT, 1, u"", 175, 160); }
};

TEST_P(NameFoldTest, DropDownListFindsWhatTheFileLookupFinds) {
  const LetterCase& letters = GetParam();
  lct::test::TempDevice device;
  ASSERT_TRUE(device.Create("lectaria-fold"));
  const std::string stored = plat::Utf16ToUtf8(letters.stored).value();
  ASSERT_TRUE(device.WriteFile(stored, "x"));
  const std::optional<std::string> host = plat::DeviceToHostPath(u"\\" + letters.typed);
  ASSERT_TRUE(host.has_value());
  EXPECT_EQ(std::filesystem::path(*host).filename(), stored);

  HWND combo = SortedCombo();
  SendMessageW(combo, CB_ADDSTRING, 0, Text(u"000"));  // before every letter
  ASSERT_EQ(SendMessageW(combo, CB_ADDSTRING, 0, Text(letters.stored.c_str())), 1);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, Index(-1), Text(letters.typed.c_str())), 1);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, Index(-1), Text(letters.typed.substr(0, 2).c_str())),
            1);
}

TEST_P(NameFoldTest, SortedListOrdersAsTheFoldDoes) {
  const LetterCase& letters = GetParam();
  HWND combo = SortedCombo();
  // The stored and the typed text differ in letter case only, so the last
  // letter alone decides the order.
  SendMessageW(combo, CB_ADDSTRING, 0, Text((letters.typed + u"b").c_str()));
  EXPECT_EQ(SendMessageW(combo, CB_ADDSTRING, 0, Text((letters.stored + u"a").c_str())), 0);
  EXPECT_EQ(SendMessageW(combo, CB_ADDSTRING, 0, Text((letters.stored + u"c").c_str())), 2);
  EXPECT_EQ(plat::CompareUtf16Folded(letters.stored, letters.typed), 0);
}

INSTANTIATE_TEST_SUITE_P(Letters, NameFoldTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LetterCase>& param) {
                           return param.param.name;
                         });

}  // namespace
}  // namespace controls_test
