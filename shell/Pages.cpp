#include "shell/Pages.h"

#include <initializer_list>

#include "shell/AppWindows.h"
#include "platform/ui/Window.h"

namespace lct {

namespace {

using namespace plat;

// Each shown control is raised above the tab control, which covers the
// whole page and clips its siblings.
void Show(std::initializer_list<HWND> controls) {
  for (HWND control : controls) {
    ShowWindow(control, SW_SHOW);
    BringWindowToTop(control);
    UpdateWindow(control);
  }
}

void Hide(std::initializer_list<HWND> controls) {
  for (HWND control : controls) {
    ShowWindow(control, SW_HIDE);
    UpdateWindow(control);
  }
}

}  // namespace

void ShowPage() {
  const AppWindows& a = App();
  switch (SendMessageW(a.Tabs, TCM_GETCURSEL, 0, 0)) {
    case kReadingPage:
      Show({a.SourceList, a.BookList, a.ChapterList, a.View});
      Hide({a.SearchEntry, a.SearchList, a.SearchButton, a.OptionSearchAll, a.OptionSearchAny,
            a.OptionSearchExact, a.OptionSearchBooks});
      break;
    case kSearchPage:
      Hide({a.SourceList, a.BookList, a.ChapterList, a.View, a.OptionSearchAll, a.OptionSearchAny,
            a.OptionSearchExact, a.OptionSearchBooks});
      Show({a.SearchEntry, a.SearchList, a.SearchButton});
      break;
    case kOptionsPage:
      Hide({a.SourceList, a.BookList, a.ChapterList, a.View, a.SearchEntry, a.SearchList, a.SearchButton});
      Show({a.OptionSearchAll, a.OptionSearchAny, a.OptionSearchExact, a.OptionSearchBooks});
      break;
    default:  // no tab selected
      break;
  }
}

}  // namespace lct
