// The desktop's keys, pressed as a user would: each runs what a tap or a
// menu command runs, and the user sees its result.
#include "app/DesktopKeys.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/SimInput.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

using namespace plat;

class DesktopKeysTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WriteThreeModules();
  }
  // Test Bible: Genesis (2 chapters) and Exodus (3).
  void StartInTheBible() {
    Start();
    lct::InstallDesktopKeys();
    ASSERT_TRUE(TapComboItem(App().SourceList, 1));
    lct::RunQueueEmpty();
    ASSERT_EQ(SelectedText(App().BookList), u"Genesis");
  }
  static void Press(UINT key, UINT modifiers = 0) {
    PressKey(key, modifiers);
    lct::RunQueueEmpty();
  }
  static std::u16string Place() {
    return SelectedText(App().BookList) + u" " + SelectedText(App().ChapterList);
  }
};

TEST_F(DesktopKeysTest, TheChapterKeysTurnPagesAcrossTheBooks) {
  StartInTheBible();
  struct Case {
    UINT key;
    UINT modifiers;
    const char16_t* place;
  };
  const Case cases[] = {
      {VK_NEXT, kKeyControl, u"Genesis 2"},  {VK_NEXT, kKeyControl, u"Exodus 1"},
      {VK_RIGHT, kKeyAlt, u"Exodus 2"},      {VK_RIGHT, kKeyAlt, u"Exodus 3"},
      {VK_NEXT, kKeyControl, u"Exodus 3"},  // the last chapter of the last book
      {VK_PRIOR, kKeyControl, u"Exodus 2"},  {VK_LEFT, kKeyAlt, u"Exodus 1"},
      {VK_PRIOR, kKeyControl, u"Genesis 2"},  // back into the last chapter before
      {VK_PRIOR, kKeyControl, u"Genesis 1"}, {VK_PRIOR, kKeyControl, u"Genesis 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    Press(c.key, c.modifiers);
    EXPECT_EQ(Place(), c.place);
    const std::u16string chapter = SelectedText(App().ChapterList);
    EXPECT_NE(ViewText().find(u"Chapter " + chapter), std::u16string::npos);
    EXPECT_EQ(ProgressRange(), 0);  // the chain closed its progress window
  }
  EXPECT_NE(ViewText().find(u"In the start."), std::u16string::npos);
}

TEST_F(DesktopKeysTest, DownInTheFocusedBookListShowsTheNextBooksFirstChapter) {
  StartInTheBible();
  ASSERT_TRUE(DropDownCombo(App().BookList, true));
  ASSERT_TRUE(DropDownCombo(App().BookList, false));
  ASSERT_EQ(GetFocus(), App().BookList);
  Press(VK_DOWN);
  EXPECT_EQ(Place(), u"Exodus 1");
  EXPECT_NE(ViewText().find(u"The names."), std::u16string::npos);
}

TEST_F(DesktopKeysTest, EnterInTheSearchBoxSearchesAsGoDoes) {
  StartInTheBible();
  Press('F', kKeyControl);
  ASSERT_EQ(GetFocus(), App().SearchEntry);
  ASSERT_TRUE(TypeText(App().SearchEntry, u"light"));
  lct::RunQueueEmpty();
  Press(VK_RETURN);
  EXPECT_EQ(SendMessageW(App().SearchList, LB_GETCOUNT, 0, 0), 1);
  // Down in the results jumps to the hit, as a tap on it does.
  SetFocus(App().SearchList);
  Press(VK_DOWN);
  EXPECT_EQ(SendMessageW(App().Tabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Place(), u"Genesis 1");
}

TEST_F(DesktopKeysTest, F1OpensTheAboutBoxAndEscapeClosesItAsOk) {
  StartInTheBible();
  bool open = false;
  QueueScriptedAction(
      WhenModalDialog(lct::IDD_ABOUT),
      [&open] {
        open = true;
        EXPECT_TRUE(PressKey(VK_ESCAPE));
      },
      "Escape in the about box");
  Press(VK_F1);
  EXPECT_TRUE(open);
  EXPECT_EQ(ModalDialog(), nullptr);
  EXPECT_EQ(ScriptFailure(), "");
}

TEST_F(DesktopKeysTest, CtrlQEndsTheProgramAsExitDoes) {
  StartInTheBible();
  Press('Q', kKeyControl);
  EXPECT_FALSE(IsWindow(App().MainWindow));
}

// The menu rows keep their texts; the shortcuts stand beside them.
TEST_F(DesktopKeysTest, TheMenuCommandsNameTheirShortcuts) {
  lct::InstallDesktopKeys();
  EXPECT_EQ(MenuShortcutLabel(lct::IDM_FIND), u"Ctrl+F");
  EXPECT_EQ(MenuShortcutLabel(lct::IDM_EXIT), u"Ctrl+Q");
  EXPECT_EQ(MenuShortcutLabel(lct::IDM_ABOUT), u"F1");
  EXPECT_EQ(MenuShortcutLabel(lct::IDM_COPY), u"");
}

}  // namespace
}  // namespace app_test
