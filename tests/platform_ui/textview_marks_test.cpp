// The text view's marks: kept beside the text without changing it, the next
// and the previous shown with their line first, gone with a new text, and
// the arrow a user taps.
#include <string>

#include "platform/ui/TextMarks.h"
#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

class TextViewMarksTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    view_ = Make(WC_RICHINKW, WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY, 0, u"", 220, 205);
    ASSERT_NE(view_, nullptr);
    SetViewText(u"one hit\r\nno\r\nhit and hit\r\n\r\nlast hit");
  }
  void SetViewText(const std::u16string& text) {
    SendMessageW(view_, EM_LIMITTEXT, 2 * text.size() + 100, 0);
    SendMessageW(view_, WM_SETTEXT, 0, Text(text.c_str()));
  }
  LRESULT SetMarks(std::vector<CHARRANGE> ranges) {
    return SendMessageW(view_, EM_SETMARKS, ranges.size(), reinterpret_cast<LPARAM>(ranges.data()));
  }
  LRESULT Next(bool forward) { return SendMessageW(view_, EM_SHOWNEXTMARK, forward ? 1 : 0, 0); }
  TextViewModel& Model() { return *GetModel<TextViewModel>(view_); }
  HWND view_ = nullptr;
};

// Marks at "hit" of lines 0, 2 (twice) and 4.
const std::vector<CHARRANGE> kHits = {{33, 36}, {4, 7}, {13, 16}, {21, 24}};

TEST_F(TextViewMarksTest, MarksLeaveTheTextAndItsCopyAsTheyAre) {
  const std::u16string before = Model().text;
  EXPECT_EQ(SetMarks(kHits), 4);
  EXPECT_EQ(Model().text, before);
  ASSERT_EQ(Model().marks.runs.size(), 4u);
  EXPECT_EQ(Model().marks.runs[0].begin, 4u);  // in text order
  EXPECT_EQ(Model().marks.runs[3].end, 36u);
  char16_t buffer[64] = {};
  EXPECT_EQ(SendMessageW(view_, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(buffer)),
            static_cast<LRESULT>(before.size()));
  EXPECT_EQ(std::u16string(buffer), before);
  SendMessageW(view_, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardWriteCount(), 0);  // marks are not a selection
}

TEST_F(TextViewMarksTest, RunsOutsideTheTextAreCutOrDropped) {
  EXPECT_EQ(SetMarks({{-1, 3}, {5, 5}, {6, 4}, {30, 1000}, {1000, 1002}}), 1);
  EXPECT_EQ(Model().marks.runs[0].end, Model().text.size());
  EXPECT_EQ(SendMessageW(view_, EM_SETMARKS, 3, 0), 0);  // no ranges clears
  EXPECT_TRUE(Model().marks.runs.empty());
}

TEST_F(TextViewMarksTest, NextAndPreviousPutTheMarksLineFirst) {
  SetMarks(kHits);
  EXPECT_EQ(Model().topLine, 0);
  EXPECT_EQ(Next(false), -1);  // nothing shown yet: no previous
  EXPECT_EQ(Next(true), 0);
  EXPECT_EQ(Model().topLine, 0);
  EXPECT_EQ(Next(true), 1);
  EXPECT_EQ(Model().topLine, 2);
  EXPECT_EQ(Next(true), 3);  // the second hit of line 2 is on the line shown
  EXPECT_EQ(Model().topLine, 4);
  EXPECT_EQ(Next(true), -1);
  EXPECT_EQ(Model().topLine, 4);
  EXPECT_EQ(Next(false), 2);
  EXPECT_EQ(Model().topLine, 2);
  EXPECT_EQ(Next(false), 0);
  EXPECT_EQ(Model().topLine, 0);
}

TEST_F(TextViewMarksTest, ANewTextDropsTheMarks) {
  SetMarks(kHits);
  Next(true);
  SetViewText(u"another chapter");
  EXPECT_TRUE(Model().marks.runs.empty());
  EXPECT_EQ(Model().marks.shown, -1);
  EXPECT_EQ(Next(true), -1);
}

TEST_F(TextViewMarksTest, TheArrowShowsTheNextMark) {
  EXPECT_FALSE(TapNextMarkArrow(view_));  // no marks, no arrow
  SetMarks(kHits);
  EXPECT_TRUE(TapNextMarkArrow(view_));
  EXPECT_TRUE(TapNextMarkArrow(view_));
  EXPECT_EQ(Model().topLine, 2);
  ShowWindow(view_, SW_HIDE);
  EXPECT_FALSE(TapNextMarkArrow(view_));
}

}  // namespace
}  // namespace controls_test
