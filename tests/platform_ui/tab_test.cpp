// The tab control: a tap notifies, TCM_SETCURSEL does not.
#include <array>

#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Checks how the tab control keeps its selection and when it tells the parent about it. SetUp runs
// the base fixture first, then inserts three tabs that have only an image, numbered 0 to 2, and
// the first becomes selected by itself. Tests change the selection either by message, which leaves
// Notes empty, or through TapTab, which sends WM_NOTIFY to the recording parent.
class TabTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    tabs_ = Make(WC_TABCONTROLW, WS_CLIPSIBLINGS, 0, u"", 230, 285);
    ASSERT_NE(tabs_, nullptr);
    for (int i = 0; i < 3; ++i) {
      TCITEMW item;
      item.mask = TCIF_IMAGE;
      item.iImage = i;
      // TCM_INSERTITEMW returns the index the tab really got, so this also proves that the tabs
      // stand in the order of the loop.
      ASSERT_EQ(SendMessageW(tabs_, TCM_INSERTITEMW, Index(i), reinterpret_cast<LPARAM>(&item)), i);
    }
  }
  LRESULT CurSel() { return SendMessageW(tabs_, TCM_GETCURSEL, 0, 0); }
  HWND tabs_ = nullptr;
};

TEST_F(TabTest, ItemsCarryTheirImagesAndTheFirstInsertedIsSelected) {
  EXPECT_EQ(SendMessageW(tabs_, TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(CurSel(), 0);
  EXPECT_TRUE(Notes().empty());  // selected without a word to the parent
  TCITEMW item;
  item.mask = TCIF_IMAGE | TCIF_TEXT;
  std::array<char16_t, 8> text;
  // The buffer starts full of X so that an empty text is seen to be written as a terminator, not
  // merely left over from a zeroed array.
  text.fill(u'X');
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  ASSERT_EQ(SendMessageW(tabs_, TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item)), TRUE);
  EXPECT_EQ(item.iImage, 2);
  EXPECT_EQ(text[0], u'\0');  // a tab without text
  EXPECT_EQ(SendMessageW(tabs_, TCM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item)), FALSE);
}

// Only the first item into an empty control is selected by its insertion.
TEST_F(TabTest, TheFirstItemIsSelectedOnlyInAnEmptyControl) {
  SendMessageW(tabs_, TCM_DELETEALLITEMS, 0, 0);
  ASSERT_EQ(CurSel(), -1);
  TCITEMW item;
  item.mask = TCIF_IMAGE;
  ASSERT_EQ(SendMessageW(tabs_, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  EXPECT_EQ(CurSel(), 0);
  // Index -1 clears the selection while a tab remains. The next insertion therefore meets a
  // control that has no selection but is not empty, and must not select anything.
  SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(-1), 0);
  ASSERT_EQ(SendMessageW(tabs_, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&item)), 1);
  EXPECT_EQ(CurSel(), -1);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(TabTest, SelectingByProgramSendsNothing) {
  SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(-1), 0);
  // TCM_SETCURSEL returns the previous selection: -1 when there was none, then 1 when moving from
  // tab 1 to tab 0. Index 5 is out of range, so it returns -1 and tab 0 stays selected.
  EXPECT_EQ(SendMessageW(tabs_, TCM_SETCURSEL, 1, 0), -1);
  EXPECT_EQ(CurSel(), 1);
  EXPECT_EQ(SendMessageW(tabs_, TCM_SETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(tabs_, TCM_SETCURSEL, 5, 0), -1);
  EXPECT_EQ(CurSel(), 0);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(TabTest, ATapSelectsAndNotifiesSelChange) {
  ASSERT_TRUE(TapTab(tabs_, 2));
  EXPECT_EQ(CurSel(), 2);
  ASSERT_EQ(Notes().size(), 2u);
  EXPECT_EQ(Notes()[0].message, WM_NOTIFY);
  // The parent is asked with TCN_SELCHANGING before the change and told with TCN_SELCHANGE after
  // it.
  EXPECT_EQ(Notes()[0].code, TCN_SELCHANGING);
  EXPECT_EQ(Notes()[1].code, TCN_SELCHANGE);
  EXPECT_EQ(Notes()[1].code, -551);
  EXPECT_EQ(Notes()[1].from, tabs_);
  EXPECT_EQ(Notes()[1].id, 0);

  Forget();
  ASSERT_TRUE(TapTab(tabs_, 2));  // the tab already selected
  // Tapping the selected tab counts as a tap but changes nothing, so neither notification is sent.
  // Index 3 is past the last tab and the tap itself fails.
  EXPECT_TRUE(Notes().empty());
  EXPECT_FALSE(TapTab(tabs_, 3));
}

TEST_F(TabTest, TheParentMayRefuseTheChange) {
  // A nonzero answer to TCN_SELCHANGING forbids the change. The tap still returns true because it
  // landed on a tab, but the selection stays at 0 and TCN_SELCHANGE never follows.
  Record().hook = [](const Note& note, WPARAM, LPARAM) -> LRESULT { return note.code == TCN_SELCHANGING; };
  ASSERT_TRUE(TapTab(tabs_, 1));
  EXPECT_EQ(CurSel(), 0);
  ASSERT_EQ(Notes().size(), 1u);
}

TEST_F(TabTest, AHiddenTabControlIgnoresTaps) {
  ShowWindow(tabs_, SW_HIDE);
  EXPECT_FALSE(TapTab(tabs_, 1));
  EXPECT_EQ(CurSel(), 0);
}

TEST_F(TabTest, InsertingBeforeTheSelectedTabKeepsItSelected) {
  SendMessageW(tabs_, TCM_SETCURSEL, 1, 0);
  TCITEMW item;
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<LPWSTR>(u"new");
  EXPECT_EQ(SendMessageW(tabs_, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  // The selection belongs to the tab, not to its number: tab 1 moves to 2 when another goes in at
  // 0.
  EXPECT_EQ(CurSel(), 2);
  // There are four tabs by now, so an index past the end appends and returns 4 rather than 99.
  EXPECT_EQ(SendMessageW(tabs_, TCM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item)), 4);
}

TEST_F(TabTest, ImageListAndFont) {
  auto* images = reinterpret_cast<HIMAGELIST>(std::uintptr_t{0x1234});
  EXPECT_EQ(SendMessageW(tabs_, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)), 0);
  EXPECT_EQ(SendMessageW(tabs_, TCM_GETIMAGELIST, 0, 0), reinterpret_cast<LRESULT>(images));
  auto* font = reinterpret_cast<HFONT>(std::uintptr_t{0x5678});
  SendMessageW(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(SendMessageW(tabs_, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
}

}  // namespace
}  // namespace controls_test
