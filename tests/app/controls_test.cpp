// The twelve controls of the main window: what each is, where it lies, and
// how the pages show them.
#include <algorithm>

#include "AppFixture.h"
#include "shell/Pages.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"

namespace app_test {
namespace {

using namespace plat;

// Compares the controls made at start-up with tables of their class, id, text, style, place and
// page. The rows name a control by a pointer to a member of AppWindows, which is applied to App()
// once Start has filled it, so one table serves every run of the program. Rectangles are brought
// into the main window's coordinates by Place, and state that window messages do not expose is
// read from the control models through GetModel. Screen size has to be set before Start, because
// the places are checked as they were at creation.
struct ControlCase {
  const char* name;
  // Resolved with App().*slot after Start; the handle itself does not exist yet when the table is
  // built.
  HWND lct::AppWindows::*slot;
  const char16_t* className;
  int id;
  const char16_t* text;  // none for a drop-down list, whose text is its selected item
  // Compared without the WS_VISIBLE bit, which changes with the page.
  DWORD style;
  // Expected right after start-up, when the reading page's controls show and those of the other
  // two pages do not.
  bool visible;
};

constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
// Holds WS_VISIBLE although the rows using it expect hidden controls: the style check masks that
// bit, and the row's own flag says what really shows.
constexpr DWORD kOption = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

const ControlCase kControls[] = {
    {"Tabs", &lct::AppWindows::Tabs, u"SysTabControl32", 0, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, true},
    {"SourceList", &lct::AppWindows::SourceList, u"COMBOBOX", 110, nullptr, kList, true},
    {"BookList", &lct::AppWindows::BookList, u"COMBOBOX", 111, nullptr, kList, true},
    {"ChapterList", &lct::AppWindows::ChapterList, u"COMBOBOX", 112, nullptr, kList, true},
    {"View", &lct::AppWindows::View, u"RichInk", 0, u"",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY, true},
    {"SearchEntry", &lct::AppWindows::SearchEntry, u"EDIT", 113, u"",
     WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_LEFT, false},
    {"SearchButton", &lct::AppWindows::SearchButton, u"BUTTON", 114, u"GO",
     WS_CHILD | WS_VSCROLL | WS_TABSTOP | BS_PUSHBUTTON, false},
    {"SearchList", &lct::AppWindows::SearchList, u"LISTBOX", 115, u"",
     WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
     false},
    {"OptionSearchAll", &lct::AppWindows::OptionSearchAll, u"BUTTON", 116, u"Search for all words",
     kOption | BS_RADIOBUTTON, false},
    {"OptionSearchAny", &lct::AppWindows::OptionSearchAny, u"BUTTON", 117, u"Search for any word",
     kOption | BS_RADIOBUTTON, false},
    {"OptionSearchExact", &lct::AppWindows::OptionSearchExact, u"BUTTON", 118, u"Search for exact phrase",
     kOption | BS_RADIOBUTTON, false},
    {"OptionSearchBooks", &lct::AppWindows::OptionSearchBooks, u"BUTTON", 119, u"Search in books range",
     kOption | BS_CHECKBOX, false},
};

std::u16string ClassOf(HWND window) {
  // Zero-filled, so the result is an empty string if no name is written; a name too long for the
  // 64 units would be cut.
  char16_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// A control's rectangle in the main window's client area.
RECT Place(HWND control) {
  RECT main;
  RECT rect;
  // Both rectangles are in screen coordinates, and the main window's corner is subtracted from all
  // four edges. A control at top 31 in a window at top 26 gives 5. The result matches client
  // coordinates only because the client area starts at the window's corner.
  GetWindowRect(App().MainWindow, &main);
  GetWindowRect(control, &rect);
  return {rect.left - main.left, rect.top - main.top, rect.right - main.left, rect.bottom - main.top};
}

using ControlsTest = AppTest;

TEST_F(ControlsTest, EachControlHasItsClassIdTextStyleAndVisibility) {
  Start();
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    HWND control = App().*c.slot;
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), App().MainWindow);
    EXPECT_EQ(ClassOf(control), c.className);
    EXPECT_EQ(GetDlgCtrlID(control), c.id);
    // The drop-down lists have null here and skip the text check.
    if (c.text != nullptr) {
      EXPECT_EQ(Text(control), c.text);
    }
    // The visible bit is the page's business; the rest is as created.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    EXPECT_EQ(style & ~WS_VISIBLE, c.style & ~WS_VISIBLE);
    EXPECT_EQ(GetWindowLongPtrW(control, GWL_EXSTYLE), 0);
    EXPECT_EQ(Visible(control), c.visible);
  }
  // Searching for all words is the mode at start-up; the three radio buttons must show exactly one
  // mark, and the range box none.
  EXPECT_EQ(Check(App().OptionSearchAll), 1);
  EXPECT_EQ(Check(App().OptionSearchAny), 0);
  EXPECT_EQ(Check(App().OptionSearchExact), 0);
  EXPECT_EQ(Check(App().OptionSearchBooks), 0);
  EXPECT_EQ(SendMessageW(App().SearchList, LB_GETCOUNT, 0, 0), 0);
  // The tab control selected its first tab, the reading tab, as its first
  // item went in; the program itself selected none and showed no page.
  EXPECT_EQ(SendMessageW(App().Tabs, TCM_GETCURSEL, 0, 0), 0);
}

// W is the screen width, MW x MH the main window's size.
TEST_F(ControlsTest, PlacesFollowTheScreenWidthAndTheMainWindow) {
  struct Expected {
    HWND lct::AppWindows::*slot;
    int left, top, right, bottom;  // as functions of W, MW, MH below
  };
  // At a ratio of 3 to 4 the two screens are 240 x 320 and 480 x 640. Running both tells an edge
  // tied to the width from a fixed one: the book list's right edge moves from 185 to 425, while
  // its left edge stays at 10.
  for (const int width : {240, 480}) {
    SCOPED_TRACE(width);
    // The order matters: the old program goes first, then the size changes, and only then does a
    // new start lay out the controls for it.
    Reset();
    SetScreenSize(width, width * 4 / 3);
    Start();
    RECT main;
    GetWindowRect(App().MainWindow, &main);
    const int w = width;
    const int mw = main.right - main.left;
    const int mh = main.bottom - main.top;
    // Some edges hang on the screen width and others on the main window. The text view ends at 80
    // + mh - 115 and the result list at 55 + mh - 90, which are both mh - 35, so they stop 5 short
    // of the tab control's bottom at mh - 30.
    const Expected expected[] = {
        {&lct::AppWindows::Tabs, 5, 5, 5 + mw - 10, 5 + mh - 35},
        {&lct::AppWindows::SourceList, 10, 30, w - 10, 190},
        {&lct::AppWindows::BookList, 10, 55, w - 55, 215},
        {&lct::AppWindows::ChapterList, w - 50, 55, w - 10, 215},
        {&lct::AppWindows::View, 10, 80, mw - 10, 80 + mh - 115},
        {&lct::AppWindows::SearchEntry, 10, 30, w - 45, 50},
        {&lct::AppWindows::SearchButton, w - 41, 30, w - 11, 50},
        {&lct::AppWindows::SearchList, 10, 55, mw - 10, 55 + mh - 90},
        {&lct::AppWindows::OptionSearchAll, 10, 30, w - 10, 50},
        {&lct::AppWindows::OptionSearchAny, 10, 55, w - 10, 75},
        {&lct::AppWindows::OptionSearchExact, 10, 80, w - 10, 100},
        {&lct::AppWindows::OptionSearchBooks, 10, 105, w - 10, 125},
    };
    for (const Expected& e : expected) {
      const RECT place = Place(App().*e.slot);
      EXPECT_EQ(place.left, e.left);
      EXPECT_EQ(place.top, e.top);
      EXPECT_EQ(place.right, e.right);
      EXPECT_EQ(place.bottom, e.bottom);
    }
    const auto* books = GetModel<ComboModel>(App().BookList);
    ASSERT_NE(books, nullptr);
    // The dropped part is wider than the closed list: on a 240 screen it is 220 wide, while the
    // closed list runs from 10 to 185 and is 175 wide.
    EXPECT_EQ(books->droppedWidth, w - 20);
  }
}

TEST_F(ControlsTest, OnANarrowScreenTheListsSitSideBySide) {
  Start();
  // The spans below are plain numbers that hold for this width only, so the width is checked
  // before them.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240);
  // Takes the left and right edges alone, since this test is about how the controls share a row.
  const auto span = [](HWND control) { return std::pair{Place(control).left, Place(control).right}; };
  EXPECT_EQ(span(App().SourceList), std::pair(10, 230));
  EXPECT_EQ(span(App().BookList), std::pair(10, 185));
  EXPECT_EQ(span(App().ChapterList), std::pair(190, 230));
  EXPECT_EQ(span(App().SearchEntry), std::pair(10, 195));
  EXPECT_EQ(span(App().SearchButton), std::pair(199, 229));
  for (HWND option : {App().OptionSearchAll, App().OptionSearchAny, App().OptionSearchExact, App().OptionSearchBooks}) {
    EXPECT_EQ(span(option), std::pair(10, 230));
  }
}

// Each control went to the top when it was made, so later ones lie above
// earlier ones and all above the tab control, which clips its siblings.
TEST_F(ControlsTest, LaterControlsLieAboveEarlierOnesAndAllAboveTheTabs) {
  Start();
  const std::vector<HWND> topmostFirst = ChildWindows(App().MainWindow);
  // The position in the list from top to bottom, so 0 is the topmost window and a smaller number
  // lies higher.
  const auto depth = [&](HWND control) {
    return std::find(topmostFirst.begin(), topmostFirst.end(), control) - topmostFirst.begin();
  };
  const lct::AppWindows& a = App();
  // The result list comes before the search button here, unlike in the table of controls, because
  // this array follows the order of creation.
  const HWND creationOrder[] = {a.Tabs,        a.SourceList,  a.BookList,       a.ChapterList,
                                a.View,        a.SearchEntry, a.SearchList,     a.SearchButton,
                                a.OptionSearchAll, a.OptionSearchAny, a.OptionSearchExact, a.OptionSearchBooks};
  // Comparing neighbours is enough: if each control lies above the one made just before it, the
  // whole order holds, with the tabs at the bottom.
  for (std::size_t i = 1; i < std::size(creationOrder); ++i) {
    EXPECT_LT(depth(creationOrder[i]), depth(creationOrder[i - 1])) << i;
  }
}

TEST_F(ControlsTest, TheTabsCarryThreeIconsAndNoText) {
  Start();
  const auto* tabs = GetModel<TabModel>(App().Tabs);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs->items[static_cast<std::size_t>(i)].image, i);
    EXPECT_EQ(tabs->items[static_cast<std::size_t>(i)].text, u"");
  }
  ASSERT_NE(tabs->images, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(tabs->images), 3);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ImageListSize(tabs->images, &width, &height));
  // The image size follows the system's small icon size rather than a fixed number.
  EXPECT_EQ(width, GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(height, GetSystemMetrics(SM_CYSMICON));
  // The pictures are those of icons 108 to 110.
  for (int i = 0; i < 3; ++i) {
    const IconImage* picture = ImageListPicture(tabs->images, i);
    const IconTemplate* icon = FindIconTemplate(lct::IDI_TAB_READING + i);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(icon, nullptr);
    // Pixels are compared with the first image of the icon resource, which shows that the right
    // picture was copied and not merely that three pictures exist.
    EXPECT_EQ(picture->pixels, icon->images.front().pixels) << i;
  }
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(App().Tabs, WM_GETFONT, 0, 0)), GetStockObject(SYSTEM_FONT));
  // The loaded icons were destroyed once copied; only the image list lives.
  EXPECT_EQ(GetGdiCounts().icons, 0);
  EXPECT_EQ(GetGdiCounts().badReleases, 0);
}

TEST_F(ControlsTest, TheViewWrapsItsLinesAndRichInkIsLoadedFirst) {
  Start();
  // The RichInk class has to be registered before a window of it can be made, so at least one
  // initialisation call must have happened.
  EXPECT_GE(RichInkInitCalls(), 1);
  const auto* view = GetModel<TextViewModel>(App().View);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->wrapToWindow);
}

TEST_F(ControlsTest, TheMenuBarHoldsFileAndEditWithTheirCommands) {
  Start();
  const auto* bar = GetModel<MenuBarModel>(App().CommandBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(Visible(App().CommandBar));
  // The bar is not a child of the main window but a separate window owned by it, so it is looked
  // up as an owner relation and does not appear among the children.
  EXPECT_EQ(GetWindow(App().CommandBar, GW_OWNER), App().MainWindow);
  ASSERT_EQ(bar->buttons.size(), 2u);
  EXPECT_EQ(bar->buttons[0].commandId, static_cast<UINT>(lct::IDM_FILE));
  EXPECT_EQ(bar->buttons[0].label, u"File");
  EXPECT_EQ(bar->buttons[0].submenuIndex, 0);
  EXPECT_EQ(bar->buttons[1].commandId, static_cast<UINT>(lct::IDM_EDIT));
  EXPECT_EQ(bar->buttons[1].label, u"Edit");
  EXPECT_EQ(bar->buttons[1].submenuIndex, 1);
}

// ShowPage's table, page by page, for every control; the tabs and the menu
// bar stay.
TEST_F(ControlsTest, EachPageShowsItsControlsOnly) {
  Start();
  const lct::AppWindows& a = App();
  // Indexed by tab number: reading, search, options.
  const std::vector<HWND> pages[] = {
      {a.SourceList, a.BookList, a.ChapterList, a.View},
      {a.SearchEntry, a.SearchButton, a.SearchList},
      {a.OptionSearchAll, a.OptionSearchAny, a.OptionSearchExact, a.OptionSearchBooks},
  };
  // Starting from page 0, this sequence makes each of the six possible changes between two
  // different pages once: 0 to 1, 1 to 2, 2 to 0, 0 to 2, 2 to 1 and 1 to 0. A control left
  // showing by just one of them is therefore caught.
  for (const int page : {1, 2, 0, 2, 1, 0}) {
    SCOPED_TRACE(page);
    // Setting the selection by message sends no TCN_SELCHANGE, so the page is shown by the direct
    // call that follows.
    SendMessageW(a.Tabs, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    lct::ShowPage();
    for (int p = 0; p < 3; ++p) {
      for (HWND control : pages[p]) EXPECT_EQ(Visible(control), p == page) << p;
    }
    EXPECT_TRUE(Visible(a.Tabs));
    EXPECT_TRUE(Visible(a.CommandBar));
  }
}

}  // namespace
}  // namespace app_test
