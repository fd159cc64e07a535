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

// The options beside the handheld's go with their page before its own
// controls, which are repainted in their table's order anyway.
void ShowBeside(bool shown, std::initializer_list<HWND> controls) {
  for (HWND control : controls) {
    ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
    if (shown) BringWindowToTop(control);
  }
}

}  // namespace

void ShowPage() {
  const AppWindows& a = App();
  switch (SendMessageW(a.Tabs, TCM_GETCURSEL, 0, 0)) {
    case kReadingPage:
      Show({a.SourceList, a.BookList, a.ChapterList, a.View});
      ShowBeside(false, {a.OptionWholeWords, a.OptionYoAsYe});
      Hide({a.SearchEntry, a.SearchList, a.SearchButton, a.OptionSearchAll, a.OptionSearchAny,
            a.OptionSearchExact, a.OptionSearchBooks});
      break;
    case kSearchPage:
      ShowBeside(false, {a.OptionWholeWords, a.OptionYoAsYe});
      Hide({a.SourceList, a.BookList, a.ChapterList, a.View, a.OptionSearchAll, a.OptionSearchAny,
            a.OptionSearchExact, a.OptionSearchBooks});
      Show({a.SearchEntry, a.SearchList, a.SearchButton});
      break;
    case kOptionsPage:
      Hide({a.SourceList, a.BookList, a.ChapterList, a.View, a.SearchEntry, a.SearchList, a.SearchButton});
      ShowBeside(true, {a.OptionWholeWords, a.OptionYoAsYe});
      Show({a.OptionSearchAll, a.OptionSearchAny, a.OptionSearchExact, a.OptionSearchBooks});
      break;
    default:  // no tab selected
      break;
  }
}

}  // namespace lct
