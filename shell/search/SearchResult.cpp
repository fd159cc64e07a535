#include "shell/search/SearchResult.h"

#include "library/Limits.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "search/PlaceText.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"

namespace lct {

// The line is "%s %d:%d"; GoToSearchResult takes it apart from its end, so
// a name that holds spaces, digits and colons reads back whole. A line that
// does not fit its 1023 characters is cut.
bool AddSearchResult(const char16_t* bookName, int chapter, int verse) {
  // Terminated wherever the text ends, so the buffer needs no clearing.
  char16_t line[kTextUnits];
  PlaceText(line, bookName).Format(chapter, verse);
  plat::HWND list = App().SearchList;
  if (!plat::IsWindow(list)) return false;
  const plat::LRESULT at =
      plat::SendMessageW(list, plat::LB_INSERTSTRING, static_cast<plat::WPARAM>(-1),
                         reinterpret_cast<plat::LPARAM>(line));
  if (at == plat::LB_ERR || at == plat::LB_ERRSPACE) return false;
  // Shown while the search goes on; the back end coalesces the repaints.
  plat::UpdateWindow(list);
  return true;
}

void SearchWindowSink::BeginBook(const char16_t* bookName) {
  SetProgressBook(bookName);
}

void SearchWindowSink::Place(int chapter, int verse) {
  SetProgressPlace(chapter, verse);
}

void SearchWindowSink::Hit(const char16_t* bookName, int chapter, int verse) {
  AddSearchResult(bookName, chapter, verse);
}

void SearchWindowSink::BookSearched() { StepProgress(); }

bool SearchWindowSink::Cancelled() { return PumpAndCheckCancel(); }

}  // namespace lct
