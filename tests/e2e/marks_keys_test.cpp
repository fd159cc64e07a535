// F3 and Shift+F3 in the whole program: after a jump from a result, the
// next or the previous mark of the search is put on the view's first line.
#include "app/DesktopKeys.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/controls/Models.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

using namespace plat;

class MarksKeysTest : public AppTest {
 protected:
  static int TopLine() { return GetModel<TextViewModel>(App().View)->topLine; }
  static void Press(UINT key, UINT modifiers = 0) {
    PressKey(key, modifiers);
    lct::RunQueueEmpty();
  }
};

TEST_F(MarksKeysTest, F3AndShiftF3MoveTheFirstLineFromMarkToMark) {
  WriteThreeModules();
  Start();
  lct::InstallDesktopKeys();
  ASSERT_TRUE(TapComboItem(App().SourceList, 1));
  lct::RunQueueEmpty();
  ASSERT_TRUE(TapTab(App().Tabs, lct::kSearchPage));
  ASSERT_TRUE(SetEditTextByUser(App().SearchEntry, u"a"));
  ASSERT_TRUE(TapButton(App().SearchButton));
  lct::RunQueueEmpty();
  const std::vector<std::u16string> results = lct::test::ListTexts(App().SearchList);
  const auto hit = std::find(results.begin(), results.end(), u"Exodus 2:1");
  ASSERT_NE(hit, results.end());
  ASSERT_TRUE(TapListItem(App().SearchList, static_cast<int>(hit - results.begin())));
  lct::RunQueueEmpty();
  // Lines: "", "Chapter 2", "", "  1 A child.", "", "  2 A basket."
  ASSERT_EQ(ViewText(), Shown(2, {u"A child.", u"A basket."}));
  EXPECT_EQ(TopLine(), 0);
  Press(VK_F3);
  EXPECT_EQ(TopLine(), 1);
  Press(VK_F3);
  EXPECT_EQ(TopLine(), 3);
  Press(VK_F3);
  EXPECT_EQ(TopLine(), 5);
  Press(VK_F3, kKeyShift);
  EXPECT_EQ(TopLine(), 3);
  // A chapter picked by hand has no marks, and F3 leaves it where it is.
  ASSERT_TRUE(TapTab(App().Tabs, lct::kReadingPage));
  ASSERT_TRUE(TapComboItem(App().ChapterList, 0));
  lct::RunQueueEmpty();
  Press(VK_F3);
  EXPECT_EQ(TopLine(), 0);
}

}  // namespace
}  // namespace app_test
