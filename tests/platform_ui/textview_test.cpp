// The read-only text view: whole text, limit, font, selection and copy.
#include <string>

#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Checks the read-only text view that shows long texts: replacing the text, its length limit, the
// selection and copying to the clipboard. SetUp makes the view and turns on wrapping to the
// window. Tests send it ordinary edit messages and read the outcome either through messages or
// straight from its TextViewModel. SetViewText must raise the limit before it sets the text, since
// WM_SETTEXT cuts whatever exceeds the limit in force.
class TextViewTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    view_ = Make(WC_RICHINKW, WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY, 0, u"", 220, 205);
    ASSERT_NE(view_, nullptr);
    SendMessageW(view_, EM_SETVIEW_WRAP, 1, 0);
  }
  // As the chapter display puts text in: raise the limit, then set.
  void SetViewText(const std::u16string& text) {
    // The limit is twice the length plus 100, so it always exceeds the text about to be set and
    // still leaves 100 for an empty one.
    SendMessageW(view_, EM_LIMITTEXT, 2 * text.size() + 100, 0);
    SendMessageW(view_, WM_SETTEXT, 0, Text(text.c_str()));
  }
  TextViewModel& Model() { return *GetModel<TextViewModel>(view_); }
  HWND view_ = nullptr;
};

TEST_F(TextViewTest, SetTextReplacesTheWholeTextAndCrLfStartsALine) {
  SetViewText(u"old text");
  SetViewText(u"\r\nГлава 1\r\n\r\n  1 В начале\r\n  2 Земля");
  // The length counts UTF-16 units with both halves of each line break: 28 units of text and four
  // breaks of two make 36.
  EXPECT_EQ(SendMessageW(view_, WM_GETTEXTLENGTH, 0, 0), 36);
  // The text opens with a break, so the first line is empty, and the two breaks in a row give
  // another empty line at index 2. Four breaks make five lines.
  const std::vector<std::u16string_view> lines = Model().Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], u"");
  EXPECT_EQ(lines[1], u"Глава 1");
  EXPECT_EQ(lines[2], u"");
  EXPECT_EQ(lines[3], u"  1 В начале");
  EXPECT_EQ(lines[4], u"  2 Земля");
  EXPECT_TRUE(Model().wrapToWindow);
  SetViewText(u"");
  EXPECT_EQ(SendMessageW(view_, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(SendMessageW(view_, EM_GETLIMITTEXT, 0, 0), 100);
}

TEST_F(TextViewTest, TextBeyondTheLimitIsCutAtTheLimitNeverInsideAPair) {
  EXPECT_EQ(SendMessageW(view_, EM_GETLIMITTEXT, 0, 0), static_cast<LRESULT>(kDefaultTextLimit));
  SendMessageW(view_, EM_LIMITTEXT, 4, 0);
  SendMessageW(view_, WM_SETTEXT, 0, Text(u"abcdef"));
  EXPECT_EQ(Model().text, u"abcd");
  // The emoji takes two units, making five in all. A cut at 4 would keep half of the pair, so the
  // whole character goes and three units remain.
  SendMessageW(view_, WM_SETTEXT, 0, Text(u"abc\U0001F600"));
  EXPECT_EQ(Model().text, u"abc");
  const std::u16string longText(kDefaultTextLimit + 10, u'x');
  SetViewText(longText);
  EXPECT_EQ(Model().text.size(), longText.size());
}

TEST_F(TextViewTest, TheFontIsKept) {
  auto* font = reinterpret_cast<HFONT>(std::uintptr_t{0xF0});
  EXPECT_EQ(SendMessageW(view_, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0), 0);
  EXPECT_EQ(SendMessageW(view_, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
}

TEST_F(TextViewTest, CopyPutsTheSelectedUnitsOnTheClipboard) {
  SetViewText(u"  1 В начале сотворил Бог небо и землю.");
  SendMessageW(view_, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardWriteCount(), 0);  // nothing selected, nothing copied
  // The end is exclusive: units 4 to 11 are the eight of the copied phrase. SelectText also moves
  // the focus to the view, which the copy sent to GetFocus() below relies on.
  ASSERT_TRUE(SelectText(view_, 4, 12));
  EXPECT_EQ(GetFocus(), view_);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(view_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 4u);
  EXPECT_EQ(end, 12u);
  SendMessageW(GetFocus(), WM_COPY, 0, 0);
  EXPECT_EQ(GetClipboardText(), u"В начале");
  SetViewText(u"next chapter");  // a new text drops the selection
  SendMessageW(view_, WM_COPY, 0, 0);
  // The count is still 1 from the earlier copy, since this one had no selection to take.
  EXPECT_EQ(ClipboardWriteCount(), 1);
}

TEST_F(TextViewTest, ClipboardListenerHearsEveryCopy) {
  std::u16string heard;
  SetClipboardListener([&heard](std::u16string_view text) { heard.assign(text); });
  SetViewText(u"abc");
  // An end of -1 selects through to the end of the text.
  SelectText(view_, 0, -1);
  SendMessageW(view_, WM_COPY, 0, 0);
  EXPECT_EQ(heard, u"abc");
}

TEST_F(TextViewTest, SelectionsPastTheWordRangeAreReadThroughTheOutputs) {
  SetViewText(std::u16string(70000, u'a'));
  SendMessageW(view_, EM_SETSEL, 65000, 69000);
  DWORD start = 0;
  DWORD end = 0;
  // The return value has only 16 bits for each position, and 69000 does not fit, so it is -1. The
  // full positions come back through the two pointers.
  EXPECT_EQ(SendMessageW(view_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)), -1);
  EXPECT_EQ(start, 65000u);
  EXPECT_EQ(end, 69000u);
}

TEST_F(TextViewTest, TheViewTakesNoTyping) {
  SetViewText(u"fixed");
  // The view was made with ES_READONLY, so typing is refused while WM_SETTEXT still works.
  EXPECT_FALSE(TypeText(view_, u"x"));
  EXPECT_EQ(Model().text, u"fixed");
}

}  // namespace
}  // namespace controls_test
