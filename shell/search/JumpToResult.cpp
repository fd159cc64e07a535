#include "shell/search/JumpToResult.h"

#include <cstddef>
#include <string_view>

#include "library/Limits.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/search/SearchMarks.h"

namespace lct {

namespace {

using namespace plat;

constexpr std::size_t kNumberUnits = 16;

// Reads the selected result line; false when there is none or it is empty.
bool SelectedLine(char16_t (&line)[kTextUnits]) {
  HWND list = App().SearchList;
  const LRESULT selection = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (selection < 0) return false;
  // LB_GETTEXT is told no size: a line too long for the buffer is not read.
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(selection), 0);
  if (length <= 0 || static_cast<std::size_t>(length) >= kTextUnits) return false;
  if (SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(selection),
                   reinterpret_cast<LPARAM>(line)) == LB_ERR) {
    return false;
  }
  return line[0] != u'\0';
}

// Cuts the line to its book name and returns the chapter number. The name
// may hold spaces, digits and colons, so the line is taken apart from its
// end: the last ":", and the last space before it.
int TakeApart(char16_t* line) {
  const std::u16string_view text(line);
  const std::size_t colon = text.rfind(u':');
  if (colon == std::u16string_view::npos || colon == 0) return 0;
  const std::size_t space = text.rfind(u' ', colon - 1);
  if (space == std::u16string_view::npos) return 0;
  const int chapter = static_cast<int>(WideTextToLongEnd(line + space + 1, nullptr, 10));
  line[space] = u'\0';
  return chapter;
}

LRESULT FindPrefix(HWND list, LRESULT start, const char16_t* text) {
  return SendMessageW(list, CB_FINDSTRING, static_cast<WPARAM>(start),
                      reinterpret_cast<LPARAM>(text));
}

// CB_FINDSTRING gives the first item that begins with the name, so the name
// of a book that begins another one, earlier in the list, would select that
// other book. An item whose whole text is the name (letter case ignored, as
// CB_FINDSTRING ignores it) wins; the first that only begins with it is the
// fallback.
LRESULT FindBook(HWND list, const char16_t* name) {
  const LRESULT first = FindPrefix(list, -1, name);
  if (first < 0) return first;
  const auto length = static_cast<LRESULT>(WideTextLength(name));
  LRESULT found = first;
  do {
    if (SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(found), 0) == length) return found;
    // The search starts after the item given and wraps at the end.
    found = FindPrefix(list, found, name);
  } while (found > first);
  return first;
}

}  // namespace

void GoToSearchResult() {
  char16_t line[kTextUnits] = {};
  if (!SelectedLine(line)) return;
  const int chapter = TakeApart(line);

  const AppWindows& app = App();
  SendMessageW(app.Tabs, TCM_SETCURSEL, 0, 0);
  ShowPage();

  SendMessageW(app.BookList, CB_SETCURSEL, static_cast<WPARAM>(FindBook(app.BookList, line)), 0);
  OnBookSelected(app.MainWindow, false);

  char16_t number[kNumberUnits] = {};
  wsprintfW(number, u"%d", chapter);
  SendMessageW(app.ChapterList, CB_SETCURSEL,
               static_cast<WPARAM>(FindPrefix(app.ChapterList, -1, number)), 0);
  OnChapterSelected(app.MainWindow, false);
  // The chapter is still shown from its start; the search's words are marked in it.
  MarkSearchInView();
  UpdateWindow(app.View);
}

}  // namespace lct
