// The list box as the search results list uses it.
#include <array>
#include <vector>

#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Drives list box windows with LB_ messages and checks the return values, item order, selection,
// repaint requests and notices to the parent. Each test makes its own window with Make, talks to
// it through Send and reads its content back with Items, so the state under test lives in that
// window. There are two ways to select: LB_SETCURSEL, as a program does it, and TapListItem, as a
// user does it. The tests hold them apart, because a tap may notify the parent and the message
// must not.
constexpr int kSearchListId = 115;
constexpr DWORD kSearchListStyle = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS |
                                   LBS_NOINTEGRALHEIGHT;

class ListBoxTest : public ControlTest {
 protected:
  LRESULT Send(HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(list, message, wParam, lParam);
  }
  // Asks for the count first and then for each index in turn, so the result shows the list's own
  // order. LB_GETTEXT is given no buffer size: test items must stay below 64 characters to leave
  // room for the terminator.
  std::vector<std::u16string> Items(HWND list) {
    std::vector<std::u16string> items;
    const auto count = static_cast<int>(Send(list, LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
      // Zeroed anew for each item, so a failed read gives an empty string and not the text of the
      // item before.
      std::array<char16_t, 64> buffer{};
      Send(list, LB_GETTEXT, Index(i), reinterpret_cast<LPARAM>(buffer.data()));
      items.emplace_back(buffer.data());
    }
    return items;
  }
};

TEST_F(ListBoxTest, InsertStringKeepsTheOrderOfInsertionEvenWithLbsSort) {
  HWND list = Make(WC_LISTBOXW, kSearchListStyle, kSearchListId);
  // Index -1 appends. The return value is the index where the item landed, hence 0, 1 and 2 for
  // the three appended lines.
  EXPECT_EQ(Send(list, LB_INSERTSTRING, Index(-1), Text(u"Matthew 5:3")), 0);
  EXPECT_EQ(Send(list, LB_INSERTSTRING, Index(-1), Text(u"Genesis 1:1")), 1);
  EXPECT_EQ(Send(list, LB_INSERTSTRING, Index(-1), Text(u"Exodus 3:14")), 2);
  // An index inside the list pushes the later items down: Acts takes 1, Genesis moves to 2 and
  // Exodus to 3.
  EXPECT_EQ(Send(list, LB_INSERTSTRING, Index(1), Text(u"Acts 2:1")), 1);
  // Four items are present, so 7 lies past the end; the insertion is refused and not turned into
  // an append.
  EXPECT_EQ(Send(list, LB_INSERTSTRING, Index(7), Text(u"x")), LB_ERR);
  EXPECT_EQ(Items(list), (std::vector<std::u16string>{u"Matthew 5:3", u"Acts 2:1", u"Genesis 1:1", u"Exodus 3:14"}));
}

// Lines added while a paint is pending ride on that paint: one request for
// them all, and a new one once the back end has drawn the list.
TEST_F(ListBoxTest, LinesAddedBeforeAPaintAskForOneRepaint) {
  HWND list = Make(WC_LISTBOXW, kSearchListStyle, kSearchListId);
  // Settles any paint still pending from creation. Otherwise the lines below would ride on it and
  // the request count would not rise.
  ValidateRect(list, nullptr);
  const int before = RepaintRequests(list);
  for (int i = 0; i < 5; ++i) Send(list, LB_INSERTSTRING, Index(-1), Text(u"Genesis 1:1"));
  Send(list, LB_ADDSTRING, 0, Text(u"Exodus 3:14"));
  // Five insertions and one LB_ADDSTRING make six changes but a single request.
  EXPECT_EQ(RepaintRequests(list), before + 1);
  RECT pending{};
  EXPECT_EQ(GetUpdateRect(list, &pending, FALSE), TRUE);
  ValidateRect(list, nullptr);  // drawn
  EXPECT_EQ(GetUpdateRect(list, &pending, FALSE), FALSE);
  // With nothing pending GetUpdateRect writes an empty rectangle, so the right edge from the call
  // before is gone.
  EXPECT_EQ(pending.right, 0);
  Send(list, LB_INSERTSTRING, Index(-1), Text(u"Acts 2:1"));
  EXPECT_EQ(RepaintRequests(list), before + 2);
  // 5 + 1 + 1 items: sharing a repaint loses no line.
  EXPECT_EQ(Items(list).size(), 7u);
  // A request of its own is still counted whatever is pending.
  UpdateWindow(list);
  EXPECT_EQ(RepaintRequests(list), before + 3);
}

TEST_F(ListBoxTest, AddStringSortsOnlyWithLbsSort) {
  HWND sorted = Make(WC_LISTBOXW, LBS_SORT, 1);
  HWND plain = Make(WC_LISTBOXW, 0, 2);
  // Mixed case in two alphabets; the last letter is the Cyrillic one, not the Latin "a". Ordering
  // by bare code units would put "C" before "a" and the capital Cyrillic letter before the small
  // one, so the expected order below shows that case is ignored.
  for (const char16_t* text : {u"b", u"C", u"a", u"Б", u"а"}) {
    Send(sorted, LB_ADDSTRING, 0, Text(text));
    Send(plain, LB_ADDSTRING, 0, Text(text));
  }
  EXPECT_EQ(Items(sorted), (std::vector<std::u16string>{u"a", u"b", u"C", u"а", u"Б"}));
  EXPECT_EQ(Items(plain), (std::vector<std::u16string>{u"b", u"C", u"a", u"Б", u"а"}));
}

TEST_F(ListBoxTest, GetTextCopiesAnItemAndLeavesTheBufferForABadIndex) {
  HWND list = Make(WC_LISTBOXW, kSearchListStyle, kSearchListId);
  Send(list, LB_INSERTSTRING, Index(-1), Text(u"Иоанн 3:16"));
  std::array<char16_t, 16> buffer;
  buffer.fill(u'X');
  // The list holds one item, so 1 is just past its end. -1 means "append" for an insertion but is
  // no valid item to read.
  EXPECT_EQ(Send(list, LB_GETTEXT, Index(1), reinterpret_cast<LPARAM>(buffer.data())), LB_ERR);
  EXPECT_EQ(Send(list, LB_GETTEXT, Index(-1), reinterpret_cast<LPARAM>(buffer.data())), LB_ERR);
  EXPECT_EQ(buffer[0], u'X');
  // Five letters, a space and "3:16" make 10 characters; the terminator is not counted.
  EXPECT_EQ(Send(list, LB_GETTEXT, Index(0), reinterpret_cast<LPARAM>(buffer.data())), 10);
  EXPECT_EQ(std::u16string(buffer.data()), u"Иоанн 3:16");
  // The terminator went to index 10, so index 11 must keep its filler: nothing is written past the
  // end of the text.
  EXPECT_EQ(buffer[11], u'X');
  EXPECT_EQ(Send(list, LB_GETTEXTLEN, Index(0)), 10);
  EXPECT_EQ(Send(list, LB_GETTEXTLEN, Index(1)), LB_ERR);
}

TEST_F(ListBoxTest, SelectionByProgramIsSilent) {
  HWND list = Make(WC_LISTBOXW, kSearchListStyle, kSearchListId);
  for (const char16_t* text : {u"a", u"b", u"c"}) Send(list, LB_INSERTSTRING, Index(-1), Text(text));
  EXPECT_EQ(Send(list, LB_GETCURSEL), -1);
  EXPECT_EQ(Send(list, LB_SETCURSEL, Index(1)), 1);
  EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
  // -1 clears the selection. LB_ERR is the normal answer here, although the request was carried
  // out.
  EXPECT_EQ(Send(list, LB_SETCURSEL, Index(-1)), LB_ERR);
  EXPECT_EQ(Send(list, LB_GETCURSEL), -1);
  Send(list, LB_SETCURSEL, Index(2));
  // Index 3 is one past the end. The call fails and also drops the selection of item 2, as the
  // next line checks.
  EXPECT_EQ(Send(list, LB_SETCURSEL, Index(3)), LB_ERR);
  EXPECT_EQ(Send(list, LB_GETCURSEL), -1);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(ListBoxTest, ResetDeleteItemDataAndTopIndex) {
  HWND list = Make(WC_LISTBOXW, 0, 1);
  for (const char16_t* text : {u"a", u"b", u"c", u"d"}) Send(list, LB_INSERTSTRING, Index(-1), Text(text));
  EXPECT_EQ(Send(list, LB_GETITEMDATA, Index(3)), 0);
  EXPECT_EQ(Send(list, LB_SETITEMDATA, Index(3), 42), TRUE);
  EXPECT_EQ(Send(list, LB_GETITEMDATA, Index(3)), 42);
  EXPECT_EQ(Send(list, LB_SETITEMDATA, Index(4), 1), LB_ERR);
  // Success is 0 here, not the new top index.
  EXPECT_EQ(Send(list, LB_SETTOPINDEX, Index(2)), 0);
  EXPECT_EQ(Send(list, LB_GETTOPINDEX), 2);
  EXPECT_EQ(Send(list, LB_SETTOPINDEX, Index(9)), LB_ERR);
  Send(list, LB_SETCURSEL, Index(3));
  // The answer is the number of items left. Item "d" moves from 3 to 2 and takes its selection and
  // its data 42 along, which the next two checks confirm.
  EXPECT_EQ(Send(list, LB_DELETESTRING, Index(0)), 3);
  EXPECT_EQ(Send(list, LB_GETCURSEL), 2);
  EXPECT_EQ(Send(list, LB_GETITEMDATA, Index(2)), 42);
  EXPECT_EQ(Send(list, LB_DELETESTRING, Index(5)), LB_ERR);
  // A reset must clear the selection and the top index as well as the items, or they would point
  // into an empty list.
  EXPECT_EQ(Send(list, LB_RESETCONTENT), 0);
  EXPECT_EQ(Send(list, LB_GETCOUNT), 0);
  EXPECT_EQ(Send(list, LB_GETCURSEL), -1);
  EXPECT_EQ(Send(list, LB_GETTOPINDEX), 0);
}

TEST_F(ListBoxTest, APickNotifiesSelChangeOnlyWithLbsNotify) {
  HWND notifying = Make(WC_LISTBOXW, kSearchListStyle, kSearchListId);
  // Without LBS_NOTIFY the selection still changes on a tap, but the parent hears nothing.
  HWND quiet = Make(WC_LISTBOXW, LBS_HASSTRINGS, 7);
  for (HWND list : {notifying, quiet}) {
    Send(list, LB_INSERTSTRING, Index(-1), Text(u"a"));
    Send(list, LB_INSERTSTRING, Index(-1), Text(u"b"));
  }
  ASSERT_TRUE(TapListItem(notifying, 1));
  EXPECT_EQ(Send(notifying, LB_GETCURSEL), 1);
  // An assertion, because the lines below index the first command.
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].id, kSearchListId);
  EXPECT_EQ(Commands()[0].code, LBN_SELCHANGE);
  EXPECT_EQ(Commands()[0].from, notifying);

  ASSERT_TRUE(TapListItem(quiet, 0));
  EXPECT_EQ(Send(quiet, LB_GETCURSEL), 0);
  // Still the one command from the other list.
  EXPECT_EQ(Commands().size(), 1u);
  EXPECT_FALSE(TapListItem(quiet, 2));
}

TEST_F(ListBoxTest, AHiddenListIgnoresPicks) {
  HWND list = Make(WC_LISTBOXW, kSearchListStyle, kSearchListId);
  Send(list, LB_INSERTSTRING, Index(-1), Text(u"a"));
  ShowWindow(list, SW_HIDE);
  EXPECT_FALSE(TapListItem(list, 0));
  // The pick is refused before it can touch the selection, not merely left unreported.
  EXPECT_EQ(Send(list, LB_GETCURSEL), -1);
  EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace controls_test
