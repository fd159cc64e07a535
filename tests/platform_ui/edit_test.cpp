// The edit box: typing, the text limit, selection, copy and its EN_ codes.
#include <array>

#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

constexpr int kSearchEntryId = 113;

// Every test gets a fresh single-line box with no text in it, and the helpers read it back only
// through window messages and calls.
class EditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    edit_ = Make(WC_EDITW, WS_BORDER | WS_TABSTOP | ES_LEFT, kSearchEntryId);
    ASSERT_NE(edit_, nullptr);
    // Drops whatever creating the box sent to the parent, so the tests count only the
    // notifications they cause.
    Forget();
  }
  // Reads the text by message, where WindowText goes through GetWindowTextW; the typing test
  // expects both to agree. The zeroed buffer ends the string even if nothing is written, and a
  // text over 127 units would come back cut.
  std::u16string TextOf(HWND window) {
    std::array<char16_t, 128> buffer{};
    SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
  }
  std::u16string WindowText(HWND window) {
    std::array<char16_t, 128> buffer{};
    GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
  }
  // Matches the sender as well as the code, so notes from other controls a test makes are not
  // counted.
  int CountCode(WORD code) {
    int count = 0;
    for (const Note& note : Commands()) count += note.code == code && note.from == edit_ ? 1 : 0;
    return count;
  }
  std::pair<DWORD, DWORD> Selection() {
    // 99 lies beyond the texts used here, so a message that writes nothing fails the comparison
    // instead of passing as 0.
    DWORD start = 99;
    DWORD end = 99;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  HWND edit_ = nullptr;
};

TEST_F(EditTest, TypingAppendsAtTheCaretWithOneChangePerCharacter) {
  SetWindowTextW(edit_, u"God");
  // Setting the text sends its own EN_CHANGE; without this the count below would be 4 rather than
  // 3.
  Forget();
  ASSERT_TRUE(TypeText(edit_, u" is"));
  EXPECT_EQ(TextOf(edit_), u"God is");
  EXPECT_EQ(WindowText(edit_), u"God is");
  EXPECT_EQ(SendMessageW(edit_, WM_GETTEXTLENGTH, 0, 0), 6);
  EXPECT_EQ(CountCode(EN_CHANGE), 3);
  EXPECT_EQ(Commands().back().id, kSearchEntryId);
  EXPECT_EQ(GetFocus(), edit_);
  // TypeText itself moves the focus to the box, once for the whole string and not per character.
  EXPECT_EQ(CountCode(EN_SETFOCUS), 1);
}

TEST_F(EditTest, SetTextReplacesTheTextAndNotifiesChange) {
  TypeText(edit_, u"old");
  Forget();
  ASSERT_EQ(SendMessageW(edit_, WM_SETTEXT, 0, Text(u"свет")), TRUE);
  EXPECT_EQ(TextOf(edit_), u"свет");
  EXPECT_EQ(CountCode(EN_CHANGE), 1);
  // The caret stood at 3 after "old"; the new text has four letters, so it must move to 4 rather
  // than keep its place.
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{4, 4}));  // the caret ends up at the end
}

TEST_F(EditTest, TheLimitStopsTypingButNotSetText) {
  EXPECT_EQ(SendMessageW(edit_, EM_GETLIMITTEXT, 0, 0), static_cast<LRESULT>(kDefaultTextLimit));
  // With a limit of 3, a, b and c go in with one EN_CHANGE each. The three characters refused
  // after them give a single EN_MAXTEXT, and TypeText still returns true.
  SendMessageW(edit_, EM_LIMITTEXT, 3, 0);
  EXPECT_EQ(SendMessageW(edit_, EM_GETLIMITTEXT, 0, 0), 3);
  ASSERT_TRUE(TypeText(edit_, u"abcdef"));
  EXPECT_EQ(TextOf(edit_), u"abc");
  EXPECT_EQ(CountCode(EN_CHANGE), 3);
  EXPECT_EQ(CountCode(EN_MAXTEXT), 1);
  SendMessageW(edit_, WM_SETTEXT, 0, Text(u"longer text"));
  EXPECT_EQ(TextOf(edit_), u"longer text");
  // A limit of 0 asks for the largest one allowed; it does not block typing.
  SendMessageW(edit_, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessageW(edit_, EM_GETLIMITTEXT, 0, 0), static_cast<LRESULT>(kMaxTextLimit));
}

TEST_F(EditTest, SelectionMessagesAndTypingOverASelection) {
  SendMessageW(edit_, WM_SETTEXT, 0, Text(u"in the beginning"));
  struct Case {
    int start;
    int end;
    DWORD wantStart;
    DWORD wantEnd;
  };
  // The text is 16 units long. Reversed ends are swapped (6,3 gives 3,6), an end of -1 selects to
  // the end, and 99 is cut to 16. The last row depends on the one before it, which leaves the
  // caret at 16, so the order of the rows matters.
  const Case cases[] = {
      {3, 6, 3, 6}, {6, 3, 3, 6}, {0, -1, 0, 16}, {5, 99, 5, 16}, {-1, 0, 16, 16},  // -1: deselect, keep caret
  };
  for (const Case& c : cases) {
    SendMessageW(edit_, EM_SETSEL, Index(c.start), c.end);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{c.wantStart, c.wantEnd})) << c.start << "," << c.end;
  }
  SendMessageW(edit_, EM_SETSEL, 3, 6);
  // With null pointers the range comes back in the result alone, start in the low word and end in
  // the high word.
  EXPECT_EQ(SendMessageW(edit_, EM_GETSEL, 0, 0), MAKELPARAM(3, 6));
  // Units 3 to 6 hold "the"; the typed letter takes their place, and the caret lands after it at 3
  // + 1 = 4.
  TypeText(edit_, u"a");
  EXPECT_EQ(TextOf(edit_), u"in a beginning");
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{4, 4}));
}

TEST_F(EditTest, BackspaceErasesTheSelectionOrOneCharacter) {
  SendMessageW(edit_, WM_SETTEXT, 0, Text(u"ab\U0001F600"));
  TypeText(edit_, u"\b");
  EXPECT_EQ(TextOf(edit_), u"ab");  // the surrogate pair goes as one character
  // With a range selected, backspace removes just that range: "a" goes and "b" stays.
  SendMessageW(edit_, EM_SETSEL, 0, 1);
  TypeText(edit_, u"\b");
  EXPECT_EQ(TextOf(edit_), u"b");
  SendMessageW(edit_, EM_SETSEL, 0, 0);
  Forget();
  TypeText(edit_, u"\b");  // nothing before the caret: no change, no notification
  EXPECT_EQ(TextOf(edit_), u"b");
  EXPECT_EQ(CountCode(EN_CHANGE), 0);
}

TEST_F(EditTest, SetEditTextByUserReplacesEverything) {
  TypeText(edit_, u"first");
  ASSERT_TRUE(SetEditTextByUser(edit_, u"second"));
  EXPECT_EQ(TextOf(edit_), u"second");
  // An empty string is a valid replacement that clears the box, not a failure.
  ASSERT_TRUE(SetEditTextByUser(edit_, u""));
  EXPECT_EQ(TextOf(edit_), u"");
}

TEST_F(EditTest, ASingleLineBoxTakesNoLineBreaks) {
  // The break is dropped but typing goes on, so "b" still arrives; the multi-line box below keeps
  // both characters of the break.
  TypeText(edit_, u"a\r\nb");
  EXPECT_EQ(TextOf(edit_), u"ab");
  HWND multi = Make(WC_EDITW, ES_MULTILINE, 1);
  TypeText(multi, u"a\r\nb");
  EXPECT_EQ(TextOf(multi), u"a\r\nb");
}

TEST_F(EditTest, AReadOnlyBoxTakesNoTyping) {
  // Read-only blocks typing, not the text given at creation. The flag can be switched both ways
  // later by message, and TypeText reports the refusal by returning false.
  HWND readOnly = Make(WC_EDITW, ES_READONLY, 1, u"fixed");
  EXPECT_EQ(TextOf(readOnly), u"fixed");
  EXPECT_FALSE(TypeText(readOnly, u"x"));
  EXPECT_EQ(TextOf(readOnly), u"fixed");
  SendMessageW(readOnly, EM_SETREADONLY, FALSE, 0);
  EXPECT_TRUE(TypeText(readOnly, u"!"));
  EXPECT_EQ(TextOf(readOnly), u"fixed!");
  SendMessageW(edit_, EM_SETREADONLY, TRUE, 0);
  EXPECT_FALSE(TypeText(edit_, u"x"));
}

TEST_F(EditTest, FocusChangesNotifyTheParent) {
  HWND other = Make(WC_BUTTONW, BS_PUSHBUTTON, 114);
  SetFocus(edit_);
  SetFocus(other);
  // Exactly two commands, both from the edit box: the button sends none for gaining the focus.
  ASSERT_EQ(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0].code, EN_SETFOCUS);
  EXPECT_EQ(Commands()[1].code, EN_KILLFOCUS);
  EXPECT_EQ(Commands()[1].id, kSearchEntryId);
}

TEST_F(EditTest, CopyPutsTheSelectionOnTheClipboard) {
  SendMessageW(edit_, WM_SETTEXT, 0, Text(u"love your neighbour"));
  SendMessageW(edit_, WM_COPY, 0, 0);  // nothing selected: nothing copied
  EXPECT_EQ(ClipboardWriteCount(), 0);
  // The end is exclusive: "love " fills units 0 to 4, so 5 to 9 is "your". Selecting also gives
  // the box the focus, which the copy sent to GetFocus() relies on.
  ASSERT_TRUE(SelectText(edit_, 5, 9));
  EXPECT_EQ(GetFocus(), edit_);
  SendMessageW(GetFocus(), WM_COPY, 0, 0);
  EXPECT_EQ(GetClipboardText(), u"your");
  EXPECT_EQ(ClipboardWriteCount(), 1);
}

TEST_F(EditTest, AControlDestroyedByItsParentDuringTypingStopsTyping) {
  // The hook runs inside the EN_CHANGE for "a", so the box is gone before "b" is typed. Typing has
  // to notice this and stop, leaving one EN_CHANGE. CountCode still works afterwards because it
  // only compares the old handle.
  Record().hook = [this](const Note& note, WPARAM, LPARAM) -> LRESULT {
    if (note.code == EN_CHANGE) DestroyWindow(edit_);
    return 0;
  };
  EXPECT_TRUE(TypeText(edit_, u"abc"));
  EXPECT_FALSE(IsWindow(edit_));
  EXPECT_EQ(CountCode(EN_CHANGE), 1);
}

}  // namespace
}  // namespace controls_test
