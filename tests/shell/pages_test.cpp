#include <algorithm>
#include <string>
#include <vector>

#include "shell/Pages.h"
#include "platform/ui/SimInput.h"
#include "shell_fixture.h"

namespace {

using namespace plat;
using lct::App;
using lct::ShowPage;

// The eleven page controls in a fixed order, for tables of visibility.
std::vector<HWND> PageControls() {
  const lct::AppWindows& a = App();
  return {a.SourceList, a.BookList, a.ChapterList, a.View, a.SearchEntry, a.SearchButton, a.SearchList,
          a.OptionSearchAll, a.OptionSearchAny, a.OptionSearchExact, a.OptionSearchBooks};
}

std::string Visibility() {
  std::string shown;
  for (HWND control : PageControls()) shown += IsWindowVisible(control) ? '1' : '0';
  return shown;
}

class PagesTest : public shelltest::ShellBaseTest {
 protected:
  void SetUp() override {
    ShellBaseTest::SetUp();
    MakeControls(MakeMainWindow());
  }
  static void SelectTab(int tab) { SendMessageW(App().Tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0); }
};

TEST_F(PagesTest, EachTabShowsItsPageAndHidesTheOthers) {
  struct Case {
    int tab;
    std::string visible;  // in the order of PageControls
  };
  // From each starting page to each page, so every control is both shown
  // and hidden at some point.
  const std::vector<Case> cases = {
      {lct::kReadingPage, "11110000000"},
      {lct::kSearchPage, "00001110000"},
      {lct::kOptionsPage, "00000001111"},
  };
  for (const Case& from : cases) {
    for (const Case& to : cases) {
      SCOPED_TRACE(testing::Message() << "from tab " << from.tab << " to tab " << to.tab);
      SelectTab(from.tab);
      ShowPage();
      SelectTab(to.tab);
      ShowPage();
      EXPECT_EQ(Visibility(), to.visible);
      EXPECT_TRUE(IsWindowVisible(App().Tabs));
      EXPECT_TRUE(IsWindowVisible(App().CommandBar));
    }
  }
}

TEST_F(PagesTest, WithNoTabSelectedNothingChanges) {
  SendMessageW(App().Tabs, TCM_SETCURSEL, static_cast<WPARAM>(-1), 0);
  ASSERT_EQ(SendMessageW(App().Tabs, TCM_GETCURSEL, 0, 0), -1);
  ShowWindow(App().SearchEntry, SW_SHOW);  // a mixed state, to see that none is touched
  const std::string before = Visibility();
  const std::vector<HWND> order = ChildWindows(App().MainWindow);
  ClearRepaintLog();
  ShowPage();
  EXPECT_EQ(Visibility(), before);
  EXPECT_EQ(ChildWindows(App().MainWindow), order);
  EXPECT_TRUE(RepaintLog().empty());
}

// Hides first, then shows, each control in the order of the table, and each
// shown control is raised above the tab control.
TEST_F(PagesTest, SearchPageHidesThenShowsInTableOrder) {
  const lct::AppWindows& a = App();
  SelectTab(lct::kSearchPage);
  ClearRepaintLog();
  ShowPage();
  EXPECT_EQ(RepaintLog(), (std::vector<HWND>{a.SourceList, a.BookList, a.ChapterList, a.View, a.OptionSearchAll,
                                             a.OptionSearchAny, a.OptionSearchExact, a.OptionSearchBooks,
                                             a.SearchEntry, a.SearchList, a.SearchButton}));
  const std::vector<HWND> order = ChildWindows(a.MainWindow);  // topmost first
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<HWND>(order.begin(), order.begin() + 3),
            (std::vector<HWND>{a.SearchButton, a.SearchList, a.SearchEntry}));
  const auto tabs = std::find(order.begin(), order.end(), a.Tabs);
  EXPECT_GT(tabs - order.begin(), 2);
}

TEST_F(PagesTest, SwitchingPagesKeepsWhatTheControlsHold) {
  const lct::AppWindows& a = App();
  SendMessageW(a.OptionSearchAny, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(a.OptionSearchBooks, BM_SETCHECK, BST_CHECKED, 0);
  SetWindowTextW(a.SearchEntry, u"свет");
  for (int tab : {lct::kOptionsPage, lct::kReadingPage, lct::kSearchPage, lct::kOptionsPage}) {
    SelectTab(tab);
    ShowPage();
  }
  EXPECT_EQ(SendMessageW(a.OptionSearchAll, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
  EXPECT_EQ(SendMessageW(a.OptionSearchAny, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
  EXPECT_EQ(SendMessageW(a.OptionSearchBooks, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
  constexpr int kTextBuffer = 16;
  char16_t text[kTextBuffer] = {};
  GetWindowTextW(a.SearchEntry, text, kTextBuffer);
  EXPECT_EQ(std::u16string(text), u"свет");
}

// A control whose creation failed has no handle; the page shows the rest.
TEST_F(PagesTest, AMissingControlIsSkipped) {
  lct::AppWindows& a = App();
  HWND view = a.View;
  a.View = nullptr;
  SelectTab(lct::kSearchPage);
  ShowPage();
  SelectTab(lct::kReadingPage);
  ShowPage();
  EXPECT_TRUE(IsWindowVisible(a.SourceList));
  EXPECT_TRUE(IsWindowVisible(view));  // never touched
  EXPECT_FALSE(IsWindowVisible(a.SearchEntry));
}

// A tap on a tab reaches the main window as TCN_SELCHANGE, whose handler
// calls ShowPage.
TEST_F(PagesTest, ATappedTabShowsItsPage) {
  shelltest::MainHook() = [](HWND, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) ShowPage();
  };
  ASSERT_TRUE(TapTab(App().Tabs, lct::kOptionsPage));
  EXPECT_EQ(Visibility(), "00000001111");
}

}  // namespace
