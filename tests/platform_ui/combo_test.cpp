// The drop-down list as the program relies on it.
#include <array>

#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

constexpr int kSourceListId = 110;

class ComboTest : public ControlTest {
 protected:
  // The base class creates the parent window, so it has to run before the list is made as its
  // child.
  void SetUp() override {
    ControlTest::SetUp();
    combo_ = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, kSourceListId, u"", 175, 160);
    ASSERT_NE(combo_, nullptr);
  }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(combo_, message, wParam, lParam);
  }
  // Index -1 appends, so the texts get the indexes 0, 1, 2 in the order given. Results are not
  // checked here.
  void Fill(std::initializer_list<const char16_t*> texts) {
    for (const char16_t* text : texts) Send(CB_INSERTSTRING, Index(-1), Text(text));
  }
  std::u16string ItemText(int index) {
    // CB_GETLBTEXT carries no buffer size, so a text read through this helper may have at most 63
    // units besides its terminator.
    std::array<char16_t, 64> buffer{};
    // A refused index gives a marker text, which a test can tell from an item that is really
    // empty.
    if (Send(CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer.data())) == CB_ERR) return u"<none>";
    return buffer.data();
  }
  HWND combo_ = nullptr;
};

// The list grows as b; c b; c b a; c Z b a; c Z b a end. Each result is the index where the new
// item landed.
TEST_F(ComboTest, InsertsAtTheIndexAndNeverReorders) {
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(-1), Text(u"b")), 0);
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(0), Text(u"c")), 0);
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(-1), Text(u"a")), 2);
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(1), Text(u"Z")), 1);
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(4), Text(u"end")), 4);  // the index just past the last
  // With five items, 5 would be the last index allowed. Of the negative ones only -1 means append,
  // so -2 is refused, and neither refusal changes the count.
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(9), Text(u"x")), CB_ERR);
  EXPECT_EQ(Send(CB_INSERTSTRING, Index(-2), Text(u"x")), CB_ERR);
  ASSERT_EQ(Send(CB_GETCOUNT), 5);
  const std::array<std::u16string, 5> expected{u"c", u"Z", u"b", u"a", u"end"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemText(i), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(Send(CB_GETLBTEXTLEN, Index(4)), 3);
  EXPECT_EQ(Send(CB_GETLBTEXTLEN, Index(5)), CB_ERR);
}

TEST_F(ComboTest, ItemDataDefaultsToZeroAndHoldsAPointerSizedValue) {
  Fill({u"one", u"two"});
  EXPECT_EQ(Send(CB_GETITEMDATA, Index(0)), 0);
  // The value needs more than 32 bits, so storage that cuts it to an int would fail the
  // comparison.
  const auto value = static_cast<LPARAM>(0x7FFF'1234'5678LL);
  EXPECT_NE(Send(CB_SETITEMDATA, Index(1), value), CB_ERR);
  EXPECT_EQ(Send(CB_GETITEMDATA, Index(1)), value);
  EXPECT_EQ(Send(CB_GETITEMDATA, Index(0)), 0);
  // Index 2 is just past the two items. An insertion may use that place, but item data needs an
  // item that exists.
  EXPECT_EQ(Send(CB_SETITEMDATA, Index(2), 5), CB_ERR);
  EXPECT_EQ(Send(CB_GETITEMDATA, Index(-1)), CB_ERR);
  // Inserting in front moves the data along with its item.
  Send(CB_INSERTSTRING, Index(0), Text(u"zero"));
  EXPECT_EQ(Send(CB_GETITEMDATA, Index(2)), value);
}

TEST_F(ComboTest, FindStringIsACaseFreePrefixMatchThatWrapsAround) {
  Fill({u"Genesis", u"Exodus", u"Бытие", u"ёлка", u"Ёж", u"EXODUS 2", u"genealogy", u"ѓе", u"Ärger"});
  struct Case {
    int start;
    const char16_t* text;
    LRESULT expected;
  };
  // The search begins at start + 1, wraps at the end and tries the start item last. From 0, "gen"
  // passes Exodus and the rest and stops at genealogy, 6; from 6 it goes through 7 and 8 round to
  // Genesis, 0. Starts outside the list, such as 99 and -5, search from the top. "Genesis 1" fails
  // because the item must begin with the whole text.
  const Case cases[] = {
      {-1, u"gen", 0},       {0, u"gen", 6},     {6, u"GEN", 0},  // after the start, wrapping round
      {-1, u"exo", 1},       {1, u"exo", 5},     {5, u"Exo", 1},
      {-1, u"БЫТ", 2},       {-1, u"бЫтИе", 2},  {-1, u"Ёл", 3},  // Cyrillic, Ё/ё included
      {-1, u"ё", 3},         {3, u"ё", 4},       {4, u"Ё", 3},
      {-1, u"Ѓ", 7},         {-1, u"ä", 8},      {-1, u"zzz", CB_ERR},
      {-1, u"Genesis 1", CB_ERR},                {2, u"", 3},     // the empty text matches the next item
      {99, u"gen", 0},       {-5, u"exo", 1},    {0, u"Genesis", 0},  // the start item itself comes last
  };
  for (const Case& c : cases) {
    // On failure the case is named by its position in the table, since the stream does not print
    // UTF-16 text.
    EXPECT_EQ(Send(CB_FINDSTRING, Index(c.start), Text(c.text)), c.expected)
        << "start " << c.start << " text #" << (&c - cases);
  }
  // A null text is an error, unlike the empty text, which matches an item.
  EXPECT_EQ(Send(CB_FINDSTRING, Index(-1), 0), CB_ERR);
}

TEST_F(ComboTest, FindStringInAnEmptyListFindsNothing) {
  // The empty text matches whichever item comes next, but here there is none to match.
  EXPECT_EQ(Send(CB_FINDSTRING, Index(-1), Text(u"")), CB_ERR);
}

TEST_F(ComboTest, SetCurSelClearsForMinusOneOrPastTheEndAndNotifiesNothing) {
  Fill({u"a", u"b", u"c"});
  EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(Send(CB_SETCURSEL, Index(2)), 2);
  EXPECT_EQ(Send(CB_GETCURSEL), 2);
  // Clearing answers CB_ERR although it worked. That value is -1, the same that CB_GETCURSEL gives
  // for no selection.
  EXPECT_EQ(Send(CB_SETCURSEL, Index(-1)), CB_ERR);
  EXPECT_EQ(Send(CB_GETCURSEL), -1);
  Send(CB_SETCURSEL, Index(1));
  // Three items end at index 2. An index past them does not keep the old selection of 1 but clears
  // it.
  EXPECT_EQ(Send(CB_SETCURSEL, Index(3)), CB_ERR);
  EXPECT_EQ(Send(CB_GETCURSEL), -1);
  // Selection by message is silent; CBN_SELCHANGE belongs to the user's pick.
  EXPECT_TRUE(Commands().empty());
}

TEST_F(ComboTest, GetLbTextCopiesWithTerminatorAndLeavesTheBufferForABadIndex) {
  Fill({u"Матфей"});
  std::array<char16_t, 10> buffer;
  // The filler shows a stray write: a refused index must leave all ten units, and a good copy must
  // stop right after the terminator.
  buffer.fill(u'X');
  for (int bad : {-1, 1, 50}) {
    EXPECT_EQ(Send(CB_GETLBTEXT, Index(bad), reinterpret_cast<LPARAM>(buffer.data())), CB_ERR);
    EXPECT_EQ(std::u16string(buffer.begin(), buffer.end()), u"XXXXXXXXXX");
  }
  EXPECT_EQ(Send(CB_GETLBTEXT, Index(0), reinterpret_cast<LPARAM>(buffer.data())), 6);
  // The length 10 is given because the literal contains a null: 6 letters, the terminator and 3
  // untouched units. Without it the string would end after the letters.
  EXPECT_EQ(std::u16string(buffer.begin(), buffer.end()), std::u16string(u"Матфей\0XXX", 10));
}

TEST_F(ComboTest, ResetContentEmptiesTheListAndTheSelection) {
  Fill({u"a", u"b"});
  Send(CB_SETITEMDATA, Index(0), 77);
  Send(CB_SETCURSEL, Index(1));
  EXPECT_EQ(Send(CB_RESETCONTENT), 0);
  EXPECT_EQ(Send(CB_GETCOUNT), 0);
  EXPECT_EQ(Send(CB_GETCURSEL), -1);
  Fill({u"new"});
  // The new item sits where the one with 77 was, and must not inherit its data.
  EXPECT_EQ(Send(CB_GETITEMDATA, Index(0)), 0);
}

// The selection follows the item, not the index. With b selected at 1, an insertion in front moves
// it to 2 and a deletion in front back to 1. Deleting b itself leaves nothing selected.
TEST_F(ComboTest, InsertingOrDeletingInFrontKeepsTheSameItemSelected) {
  Fill({u"a", u"b", u"c"});
  Send(CB_SETCURSEL, Index(1));
  Send(CB_INSERTSTRING, Index(0), Text(u"first"));
  EXPECT_EQ(Send(CB_GETCURSEL), 2);
  // CB_DELETESTRING answers with the number of items left, here 3 of 4.
  EXPECT_EQ(Send(CB_DELETESTRING, Index(0)), 3);
  EXPECT_EQ(Send(CB_GETCURSEL), 1);
  Send(CB_DELETESTRING, Index(1));
  EXPECT_EQ(Send(CB_GETCURSEL), -1);
}

TEST_F(ComboTest, DroppedWidthAndDroppedState) {
  EXPECT_EQ(Send(CB_GETDROPPEDWIDTH), 175);  // as wide as the control until set
  // The answer is the width now in force, not the one asked for: 220 is taken as it is, while 40
  // is raised to the control's 175.
  EXPECT_EQ(Send(CB_SETDROPPEDWIDTH, 220), 220);
  EXPECT_EQ(Send(CB_GETDROPPEDWIDTH), 220);
  EXPECT_EQ(Send(CB_SETDROPPEDWIDTH, 40), 175);  // never narrower than the control
  EXPECT_EQ(Send(CB_GETDROPPEDSTATE), FALSE);
  Send(CB_SHOWDROPDOWN, TRUE);
  EXPECT_EQ(Send(CB_GETDROPPEDSTATE), TRUE);
  Send(CB_SHOWDROPDOWN, FALSE);
  EXPECT_EQ(Send(CB_GETDROPPEDSTATE), FALSE);
}

TEST_F(ComboTest, APickSelectsAndSendsSelChangeWithIdCodeAndHandle) {
  Fill({u"a", u"b", u"c"});
  ASSERT_TRUE(TapComboItem(combo_, 2));
  EXPECT_EQ(Send(CB_GETCURSEL), 2);
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].id, kSourceListId);
  EXPECT_EQ(Commands()[0].code, CBN_SELCHANGE);
  EXPECT_EQ(Commands()[0].from, combo_);
  EXPECT_EQ(GetFocus(), combo_);

  ASSERT_TRUE(TapComboItem(combo_, 2));  // picking the selected item again notifies again
  EXPECT_EQ(Commands().size(), 2u);
  // With three items, 3 is one too far. A refused pick sends no command, so the count stays at 2.
  EXPECT_FALSE(TapComboItem(combo_, 3));
  EXPECT_FALSE(TapComboItem(combo_, -1));
  EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(ComboTest, OpeningTheListSendsItsOwnCodes) {
  ASSERT_TRUE(DropDownCombo(combo_, true));
  EXPECT_EQ(Send(CB_GETDROPPEDSTATE), TRUE);
  ASSERT_TRUE(DropDownCombo(combo_, false));
  // Opening and closing send one code each, in that order, and no CBN_SELCHANGE, because nothing
  // was picked.
  ASSERT_EQ(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0].code, CBN_DROPDOWN);
  EXPECT_EQ(Commands()[1].code, CBN_CLOSEUP);
}

TEST_F(ComboTest, AHiddenOrDisabledListIgnoresPicks) {
  Fill({u"a"});
  ShowWindow(combo_, SW_HIDE);
  EXPECT_FALSE(TapComboItem(combo_, 0));
  ShowWindow(combo_, SW_SHOW);
  EnableWindow(combo_, FALSE);
  EXPECT_FALSE(TapComboItem(combo_, 0));
  EnableWindow(combo_, TRUE);
  // The list itself is enabled again here; the disabled parent alone has to block the pick.
  EnableWindow(parent_, FALSE);  // as under a modal dialog
  EXPECT_FALSE(TapComboItem(combo_, 0));
  EXPECT_EQ(Send(CB_GETCURSEL), -1);
  EXPECT_TRUE(Commands().empty());
  EnableWindow(parent_, TRUE);
  // The same pick works once everything is enabled, so the refusals above came from the window
  // states and not from the index.
  EXPECT_TRUE(TapComboItem(combo_, 0));
}

TEST_F(ComboTest, TheWindowTextIsTheSelectedItem) {
  Fill({u"Genesis", u"Exodus"});
  Send(CB_SETCURSEL, Index(1));
  std::array<char16_t, 16> buffer{};
  // The result counts the letters without the terminator, while the size passed in includes room
  // for it.
  EXPECT_EQ(Send(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())), 6);
  EXPECT_EQ(std::u16string(buffer.data()), u"Exodus");
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), 6);
}

TEST(ItemListModelTest, AFullListRefusesWithErrSpace) {
  ItemListModel model;
  // Resizing the items directly fills the model to its limit without that many insertions. The
  // refusal, -2, is CB_ERRSPACE and differs from the -1 for a bad index.
  model.items.resize(kMaxListItems);
  EXPECT_EQ(model.Insert(-1, u"one too many"), -2);
  EXPECT_EQ(model.Count(), kMaxListItems);
}

}  // namespace
}  // namespace controls_test
