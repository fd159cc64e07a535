// The main window's dispatch as far as the tests of the search and of the
// saved state need it: the search button and the option buttons, the tabs,
// and the selection chain, whose notifications post the messages that the
// window then handles, as the program's own dispatch does. Header only: the
// test links the search layer.
#pragma once

#include "library/Limits.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "search/BookRange.h"
#include "search/MatchLine.h"
#include "search/SearchModule.h"
#include "shell/Pages.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ShowChapter.h"
#include "shell/reading/ViewFont.h"
#include "shell/reading/ViewText.h"
#include "shell/search/JumpToResult.h"
#include "shell/search/RangeDialog.h"
#include "shell/search/SearchMarks.h"
#include "shell/search/SearchOptions.h"
#include "shell/search/SearchResult.h"
#include "shell/search/StartSearch.h"

namespace lct::test {

inline plat::LRESULT StandInMainProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                                     plat::LPARAM lParam) {
  using namespace plat;
  const auto post = [window](UINT posted) { PostMessageW(window, posted, 0, 0); };
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const bool selected = HIWORD(wParam) == CBN_SELCHANGE;
      if (id == IDC_SEARCHBUTTON) {
        StartSearch(window);
      } else if (id >= IDC_OPTSEARCHALL && id <= IDC_OPTYOASYE) {
        OnSearchOption(id);
      } else if (id == IDC_SEARCHENTRY && HIWORD(wParam) == EN_CHANGE) {
        ForgetSearch();
      } else if (selected && id == IDC_SOURCELIST) {
        post(UM_SOURCE_SELECTED);
      } else if (selected && id == IDC_BOOKLIST) {
        post(UM_BOOK_SELECTED);
      } else if (selected && id == IDC_CHAPTERLIST) {
        post(UM_CHAPTER_SELECTED);
      } else if (selected && id == IDC_SEARCHLIST) {
        post(UM_RESULT_SELECTED);
      }
      return 0;
    }
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) ShowPage();
      return 0;
    case UM_SOURCE_SELECTED:
      OnSourceSelected(window, true);
      return 0;
    case UM_BOOK_SELECTED:
      OnBookSelected(window, true);
      return 0;
    case UM_CHAPTER_SELECTED:
      OnChapterSelected(window, true);
      return 0;
    case UM_RESULT_SELECTED:
      GoToSearchResult();
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace lct::test
