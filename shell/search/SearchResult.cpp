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
  // The insert has asked for the repaint that shows the line while the
  // search goes on, once for all the lines added before the next paint.
  return at != plat::LB_ERR && at != plat::LB_ERRSPACE;
}

void SearchWindowSink::BeginBook(const char16_t* bookName) {
  SetProgressBook(bookName);
}

void SearchWindowSink::Place(int chapter, int verse) {
  SetProgressPlace(chapter, verse);
}

void SearchWindowSink::Hit(const char16_t* bookName, int chapter, int verse) {
  AddSearchResult(bookName, chapter, verse);
  proceduresRan_ = true;
}

void SearchWindowSink::BookSearched() {
  StepProgress();
  pollsToPump_ = 0;
}

// Between two pumps nothing but the search itself runs, so the answer of the
// last poll holds unless a message waits or a hit's procedures ran.
bool SearchWindowSink::Cancelled() {
  if (pollsToPump_ > 0 && !plat::MessagesWaiting()) {
    --pollsToPump_;
    const bool recheck = proceduresRan_;
    proceduresRan_ = false;
    if (!recheck || !CancelRequested()) return false;
  }
  proceduresRan_ = false;
  const bool cancelled = PumpAndCheckCancel();
  // A stop is asked for again at every later poll, as the pump reports it.
  pollsToPump_ = cancelled ? 0 : kPollsPerPump - 1;
  return cancelled;
}

}  // namespace lct
