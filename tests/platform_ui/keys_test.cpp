// The controls' keys: each moves the control's state as on the platform and
// sends the notification a tap would.
#include <string>

#include "platform/ui/Keyboard.h"
#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Counts by code alone over everything recorded, whichever control sent it.
int CountCode(int code) {
  int count = 0;
  for (const Note& note : Record().notes) count += note.code == code ? 1 : 0;
  return count;
}

class KeysTest : public ControlTest {};

// 30 lines in a view 5 lines high (65 pixels over 13 a line): the top goes
// from line 0 to line 25.
TEST_F(KeysTest, TheViewScrollsByALineAPageAndToEitherEnd) {
  std::u16string text;
  for (int i = 0; i < 30; ++i)
    text += u"Line " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"\r\n";
  // Cuts the last line break, which would otherwise add an empty 31st line and move the lowest top
  // from 25 to 26.
  text.resize(text.size() - 2);
  HWND view = Make(WC_RICHINKW, WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY, 0, u"", 200, 65);
  SendMessageW(view, EM_LIMITTEXT, 0, 0);
  SendMessageW(view, WM_SETTEXT, 0, Text(text.c_str()));
  ASSERT_EQ(SendMessageW(view, EM_GETLINECOUNT, 0, 0), 30);
  struct Case {
    int from;
    UINT key;
    UINT modifiers;
    int top;
  };
  // A page is the five visible lines, so 10 goes to 5 with Page Up or Shift+Space. Moves stop at
  // the ends: from 24, Page Down would reach 29 but stays at 25. Left leaves the top alone, yet
  // PressKey still returns true for it.
  const Case cases[] = {
      {0, VK_DOWN, 0, 1},
      {3, VK_UP, 0, 2},
      {0, VK_UP, 0, 0},
      {0, VK_NEXT, 0, 5},
      {10, VK_PRIOR, 0, 5},
      {0, VK_SPACE, 0, 5},
      {10, VK_SPACE, kKeyShift, 5},
      {0, VK_END, 0, 25},
      {0, VK_END, kKeyControl, 25},
      {20, VK_HOME, 0, 0},
      {20, VK_HOME, kKeyControl, 0},
      {24, VK_NEXT, 0, 25},
      {25, VK_DOWN, 0, 25},
      {5, VK_LEFT, 0, 5},
  };
  // The tap gives the view the focus; PressKey names no window and sends its key to whichever one
  // has it.
  ASSERT_TRUE(TapTextView(view));
  EXPECT_EQ(GetFocus(), view);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "from " << c.from << " key " << c.key << " modifiers " << c.modifiers);
    // EM_LINESCROLL moves by a distance, not to a line. Scrolling far up first brings the top to
    // 0, so the next call lands exactly on c.from whatever the previous case left.
    SendMessageW(view, EM_LINESCROLL, 0, -100);
    SendMessageW(view, EM_LINESCROLL, 0, c.from);
    ASSERT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), c.from);
    EXPECT_TRUE(PressKey(c.key, c.modifiers));
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), c.top);
  }
  // A back end that wraps the lines says how many it shows.
  SetTextViewLayout(view, 100, 10);
  PressKey(VK_END, kKeyControl);
  EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 90);
  PressKey(VK_PRIOR);
  EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 80);
  // A new text starts at the top.
  SendMessageW(view, WM_SETTEXT, 0, Text(u"Short"));
  EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(KeysTest, CtrlCCopiesTheViewsSelectionAndCtrlASelectsAll) {
  HWND view = Make(WC_RICHINKW, ES_READONLY, 0, u"", 200, 65);
  SendMessageW(view, WM_SETTEXT, 0, Text(u"In the start.\r\nThen light."));
  // "In the " fills units 0 to 6, so "start" is 7 to 12 with the end exclusive and the full stop
  // left out.
  ASSERT_TRUE(SelectText(view, 7, 12));
  ASSERT_TRUE(PressKey('C', kKeyControl));
  EXPECT_EQ(GetClipboardText(), u"start");
  ASSERT_TRUE(PressKey('A', kKeyControl));
  DWORD start = 99;
  DWORD end = 99;
  SendMessageW(view, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // 13 units for the first line, 2 for the break and 11 for the second: the break counts as two
  // characters.
  EXPECT_EQ(end, 26u);
  PressKey('C', kKeyControl);
  EXPECT_EQ(GetClipboardText(), u"In the start.\r\nThen light.");
}

TEST_F(KeysTest, KeysGoToTheFocusOnlyWhenItTakesInput) {
  HWND view = Make(WC_RICHINKW, ES_READONLY, 0, u"", 200, 65);
  EXPECT_FALSE(PressKey(VK_DOWN));  // no focus
  ASSERT_TRUE(TapTextView(view));
  // The view keeps its own enabled state, but a disabled parent is enough to keep keys from it.
  EnableWindow(parent_, FALSE);
  EXPECT_FALSE(PressKey(VK_DOWN));
}

// A closed drop-down list with twelve names, focused and with its notes cleared. The cases below
// depend on the order of the names, which are appended as listed and not sorted.
class ComboKeysTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    combo_ = Make(WC_COMBOBOXW, WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 111, u"", 100, 160);
    for (const char16_t* name :
         {u"Genesis", u"Exodus", u"Leviticus", u"Numbers", u"Esther", u"Ezra", u"Job", u"Psalms",
          u"Proverbs", u"Isaiah", u"Ezekiel", u"Daniel"}) {
      SendMessageW(combo_, CB_INSERTSTRING, Index(-1), Text(name));
    }
    SetFocus(combo_);
    // Drops what filling and focusing the box sent, so a test starts with no commands recorded.
    Forget();
  }
  int Sel() { return static_cast<int>(SendMessageW(combo_, CB_GETCURSEL, 0, 0)); }
  bool Open() { return SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
  HWND combo_ = nullptr;
};

TEST_F(ComboKeysTest, TheMovementKeysSelectAndNotifyAsATapWould) {
  struct Case {
    int from;
    UINT key;
    int to;  // CBN_SELCHANGE goes out when it differs from `from`
  };
  // Page keys move by 8: 0 goes to 8, 9 back to 1, and 10 stops at the last item, 11. With nothing
  // selected (-1), Down picks the first item. Left does nothing.
  const Case cases[] = {
      {0, VK_DOWN, 1},   {1, VK_UP, 0},    {0, VK_UP, 0},   {-1, VK_DOWN, 0},
      {11, VK_DOWN, 11}, {5, VK_HOME, 0},  {5, VK_END, 11}, {0, VK_NEXT, 8},
      {10, VK_NEXT, 11}, {9, VK_PRIOR, 1}, {3, VK_LEFT, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
    // Each case sets its own start, so the rows are independent; the Forget after it keeps the
    // setup out of the count.
    SendMessageW(combo_, CB_SETCURSEL, Index(c.from), 0);
    Forget();
    EXPECT_TRUE(PressKey(c.key));
    EXPECT_EQ(Sel(), c.to);
    const auto commands = Commands();
    // A key that cannot move the selection, such as Up on item 0, must stay silent.
    ASSERT_EQ(commands.size(), c.to != c.from ? 1u : 0u);
    if (!commands.empty()) {
      EXPECT_EQ(commands[0].code, CBN_SELCHANGE);
      EXPECT_EQ(commands[0].id, 111);
      EXPECT_EQ(commands[0].from, combo_);
    }
    EXPECT_FALSE(Open());
  }
}

TEST_F(ComboKeysTest, ALetterSelectsTheNextItemThatBeginsWithIt) {
  struct Case {
    UINT key;
    char16_t typed;
    int to;
  };
  // From Genesis: E goes to Exodus, Esther, Ezra, Ezekiel and round again.
  const Case cases[] = {{'E', 0, 1}, {'E', 0, 4}, {'E', u'E', 5}, {'E', 0, 10},
                        {'E', 0, 1}, {'W', 0, 1}, {'J', 0, 6},    {0, u'p', 7}};
  SendMessageW(combo_, CB_SETCURSEL, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " to " << c.to);
    const int from = Sel();
    Forget();
    PressKey(c.key, 0, c.typed);
    EXPECT_EQ(Sel(), c.to);
    EXPECT_EQ(CountCode(CBN_SELCHANGE), from != c.to ? 1 : 0);
  }
}

TEST_F(ComboKeysTest, AnOpenListMovesWithTheKeysEnterPicksEscapeLeavesIt) {
  SendMessageW(combo_, CB_SETCURSEL, 2, 0);
  ASSERT_TRUE(PressKey(VK_F4));
  EXPECT_TRUE(Open());
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].code, CBN_DROPDOWN);
  Forget();
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  // While the list is open, the keys move only the highlight, from the selected 2 to 4; the
  // selection follows on Enter.
  EXPECT_EQ(GetModel<ComboModel>(combo_)->hot, 4);
  EXPECT_EQ(Sel(), 2);  // nothing picked yet
  EXPECT_TRUE(Commands().empty());
  PressKey(VK_RETURN);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Sel(), 4);
  ASSERT_EQ(Commands().size(), 2u);
  // The list closes before the selection is announced, so a parent handling CBN_SELCHANGE finds it
  // already closed.
  EXPECT_EQ(Commands()[0].code, CBN_CLOSEUP);
  EXPECT_EQ(Commands()[1].code, CBN_SELCHANGE);

  Forget();
  // The highlight starts at the selected 4, Up takes it to 3 and J to Job at 6. Escape throws that
  // away: the selection stays 4 and no CBN_SELCHANGE is sent.
  PressKey(VK_DOWN, kKeyAlt);
  EXPECT_TRUE(Open());
  PressKey(VK_UP);
  PressKey('J');  // typing moves in the open list too
  EXPECT_EQ(GetModel<ComboModel>(combo_)->hot, 6);
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Sel(), 4);
  ASSERT_EQ(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0].code, CBN_DROPDOWN);
  EXPECT_EQ(Commands()[1].code, CBN_CLOSEUP);

  PressKey(VK_F4);
  // Moves the highlight to the last item, 11, which the second F4 then picks.
  PressKey(VK_END);
  Forget();
  PressKey(VK_F4);  // F4 on an open list picks, as Enter does
  EXPECT_FALSE(Open());
  EXPECT_EQ(Sel(), 11);
  EXPECT_EQ(CountCode(CBN_SELCHANGE), 1);
}

TEST_F(KeysTest, TheListBoxArrowsMoveTheSelectionWithLbnSelchange) {
  // Without LBS_NOTIFY the keys must move the selection and scroll just the same, but the parent
  // hears nothing.
  for (DWORD style : {static_cast<DWORD>(LBS_NOTIFY), static_cast<DWORD>(0)}) {
    SCOPED_TRACE(style == 0 ? "without LBS_NOTIFY" : "with LBS_NOTIFY");
    HWND list = Make(WC_LISTBOXW, WS_BORDER | WS_VSCROLL | WS_TABSTOP | style, 115, u"", 200,
                     52);  // 4 rows
    for (int i = 0; i < 10; ++i) SendMessageW(list, LB_INSERTSTRING, Index(-1), Text(u"hit"));
    SetFocus(list);
    struct Case {
      UINT key;
      int to;
      int top;
    };
    // The rows run on from each other, starting with no selection. A page is the four visible
    // rows, so 1 goes to 5, and the list scrolls only far enough to show it: rows 2 to 5, top 2.
    // Up from 9 to 8 stays in view and leaves the top at 6.
    const Case cases[] = {{VK_DOWN, 0, 0}, {VK_DOWN, 1, 0}, {VK_NEXT, 5, 2}, {VK_END, 9, 6},
                          {VK_DOWN, 9, 6}, {VK_UP, 8, 6},   {VK_HOME, 0, 0}};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "key " << c.key);
      const auto from = SendMessageW(list, LB_GETCURSEL, 0, 0);
      Forget();
      PressKey(c.key);
      EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), c.to);
      EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), c.top);
      // The second Down on the last item changes nothing, so it sends nothing even with
      // LBS_NOTIFY.
      const bool notifies = style != 0 && from != c.to;
      ASSERT_EQ(Commands().size(), notifies ? 1u : 0u);
      if (notifies) {
        EXPECT_EQ(Commands()[0].code, LBN_SELCHANGE);
      }
    }
    // Removes this list so that the next pass starts with a new one, with no selection and
    // scrolled to the top.
    DestroyWindow(list);
  }
}

TEST_F(KeysTest, TheTreeArrowsWalkExpandAndCollapseWithTheNotificationsOfATap) {
  HWND tree = Make(WC_TREEVIEWW, WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS, 1009, u"Tree1", 200, 200);
  auto add = [&](const char16_t* name, HTREEITEM parent) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    // The mask marks the text as the only item field filled in; the others are left unset.
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(name);
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  };
  HTREEITEM card = add(u"Card", TVI_ROOT);
  HTREEITEM texts = add(u"Texts", card);
  HTREEITEM notes = add(u"Notes", card);
  HTREEITEM other = add(u"Other", TVI_ROOT);
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(card));
  SetFocus(tree);
  auto caret = [&] {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  };
  auto expanded = [&](HTREEITEM item) {
    return (GetModel<TreeModel>(tree)->Find(item)->state & TVIS_EXPANDED) != 0;
  };
  struct Case {
    UINT key;
    HTREEITEM caret;
    bool cardOpen;
    int code;  // the last notification, 0 for none
  };
  // The rows run on from each other, starting at a collapsed Card. Down then skips the hidden
  // children and reaches Other. Right first opens Card and only the next press enters it; Left
  // from Notes goes up to Card, the next press closes it, and one more finds nothing left to do
  // and sends nothing.
  const Case cases[] = {
      {VK_DOWN, other, false, TVN_SELCHANGEDW},  {VK_UP, card, false, TVN_SELCHANGEDW},
      {VK_RIGHT, card, true, TVN_ITEMEXPANDEDW}, {VK_RIGHT, texts, true, TVN_SELCHANGEDW},
      {VK_DOWN, notes, true, TVN_SELCHANGEDW},   {VK_DOWN, other, true, TVN_SELCHANGEDW},
      {VK_HOME, card, true, TVN_SELCHANGEDW},    {VK_END, other, true, TVN_SELCHANGEDW},
      {VK_UP, notes, true, TVN_SELCHANGEDW},     {VK_LEFT, card, true, TVN_SELCHANGEDW},
      {VK_LEFT, card, false, TVN_ITEMEXPANDEDW}, {VK_LEFT, card, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    Forget();
    PressKey(c.key);
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(expanded(card), c.cardOpen);
    if (c.code == 0) {
      EXPECT_TRUE(Notes().empty());
    } else {
      ASSERT_FALSE(Notes().empty());
      // Checks only the last notification, so others may come before it for the same key.
      EXPECT_EQ(Notes().back().code, c.code);
      if (c.code == TVN_SELCHANGEDW) {
        // The action tells the parent that the selection moved by key rather than by mouse.
        EXPECT_EQ(Notes().back().action, TVC_BYKEYBOARD);
      }
    }
  }
}

}  // namespace
}  // namespace controls_test
