// The tab control and the controls of the reading page.
#include <array>

#include "app/ControlCreation.h"
#include "app/ReadingControls.h"
#include "shell/AppWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct {

namespace {

using namespace plat;

constexpr int kMargin = 5;
// The tabs leave room below them for the bottom edge of the page.
constexpr int kTabsHeightLess = 35;

// The three drop-down lists are this high with their opened list.
constexpr int kListHeight = 160;
constexpr int kListsLeft = 10;
constexpr int kSourceListTop = 30;
constexpr int kSecondRowTop = 55;
// The widths named Less are taken off the screen width, so the lists grow with it: on a 240 pixel
// screen SourceList is 220 wide and ends 10 from the right edge.
constexpr int kSourceListWidthLess = 20;
constexpr int kBookListWidthLess = 65;
// Counted back from the right edge of the screen. At 240 the chapter list runs from 190 to 230,
// while the book list starts at 10, is 175 wide and ends at 185, so 5 pixels stay between them.
// Change this together with kBookListWidthLess.
constexpr int kChapterListFromRight = 50;
constexpr int kChapterListWidth = 40;
constexpr int kBookListDroppedWidthLess = 20;

constexpr int kViewLeft = 10;
constexpr int kViewTop = 80;
constexpr int kViewWidthLess = 20;
// Covers kViewTop as well as the space kept below: in a window 300 high the view is 185 high and
// ends at 265, 5 above the tabs' lower edge at 270.
constexpr int kViewHeightLess = 115;
// RichInk's display setting sent once after creation.
constexpr WPARAM kViewSetting = 1;

constexpr int kInitialImages = 2;
constexpr int kImageGrowth = 0;
// The order here is the order of the tabs, because AddTabImages uses an index both as image number
// and as tab position.
constexpr std::array<int, 3> kTabIcons = {IDI_TAB_READING, IDI_TAB_SEARCH, IDI_TAB_OPTIONS};

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

HWND CreateList(HWND parent, ControlPlace place, int id) {
  return CreateChild(parent, WC_COMBOBOXW, u"", kListStyle, place, id);
}

// The tabs show one icon each and no text; the image list lives as long as
// the program.
void AddTabImages(HWND tabs) {
  const int width = GetSystemMetrics(SM_CXSMICON);
  const int height = GetSystemMetrics(SM_CYSMICON);
  HIMAGELIST images = ImageList_Create(width, height, ILC_COLOR, kInitialImages, kImageGrowth);
  for (int iconId : kTabIcons) {
    HICON icon = static_cast<HICON>(
        LoadImageW(ProgramInstance(), MAKEINTRESOURCEW(iconId), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
    // An index of -1 appends, so the images follow the array order. The list keeps its own copy of
    // the picture, which is why the icon can be destroyed at once.
    ImageList_ReplaceIcon(images, -1, icon);
    DestroyIcon(icon);
  }
  SendMessageW(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));

  for (int position = 0; position < static_cast<int>(kTabIcons.size()); ++position) {
    // The mask declares iImage alone as filled in; the other members are left unset, and the
    // control ignores them.
    TCITEMW item;
    item.mask = TCIF_IMAGE;
    item.iImage = position;
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
  }
}

}  // namespace

// WS_CLIPSIBLINGS keeps the tab control from painting over the page controls, which are its
// siblings and lie within its area. The id can be 0 because MainWndProc recognises the tab change
// by its notification code alone.
HWND CreateTabs(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  const ControlPlace place{kMargin, kMargin, layout.windowWidth - 2 * kMargin,
                           layout.windowHeight - kTabsHeightLess};
  HWND tabs = CreateChild(parent, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, place, 0);
  if (tabs == nullptr) return nullptr;
  AddTabImages(tabs);
  SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), TRUE);
  return FinishControl(tabs, true);
}

HWND CreateSourceList(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  HWND list = CreateList(
      parent, {kListsLeft, kSourceListTop, layout.screenWidth - kSourceListWidthLess, kListHeight}, IDC_SOURCELIST);
  if (list == nullptr) return nullptr;
  return FinishControl(list, true);
}

HWND CreateBookList(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  HWND list = CreateList(
      parent, {kListsLeft, kSecondRowTop, layout.screenWidth - kBookListWidthLess, kListHeight}, IDC_BOOKLIST);
  if (list == nullptr) return nullptr;
  // Book names are long: the opened list is as wide as SourceList.
  SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(layout.screenWidth - kBookListDroppedWidthLess), 0);
  return FinishControl(list, true);
}

HWND CreateChapterList(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  HWND list = CreateList(
      parent, {layout.screenWidth - kChapterListFromRight, kSecondRowTop, kChapterListWidth, kListHeight},
      IDC_CHAPTERLIST);
  if (list == nullptr) return nullptr;
  return FinishControl(list, true);
}

HWND CreateView(HWND parent) {
  // Registers the RichInk window class, so it has to run before the view is created.
  InitRichInkDLL();
  const ControlLayout layout = ReadLayout(parent);
  const ControlPlace place{kViewLeft, kViewTop, layout.windowWidth - kViewWidthLess,
                           layout.windowHeight - kViewHeightLess};
  HWND view = CreateChild(parent, WC_RICHINKW, u"",
                          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY, place, 0);
  if (view == nullptr) return nullptr;
  SendMessageW(view, EM_SETVIEW_WRAP, kViewSetting, 0);
  return FinishControl(view, true);
}

}  // namespace lct
