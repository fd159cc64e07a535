// What a search shows while it runs: the place in the progress window's
// label, every matching line in SearchList.
#pragma once

#include "search/SearchSink.h"

namespace lct {

// Appends "book chapter:verse" to SearchList and has it repainted; false
// when the list refused it.
bool AddSearchResult(const char16_t* bookName, int chapter, int verse);

// The search reported to the progress window (its label, its bar and its
// Cancel, polled after a pump of the message queue) and to SearchList.
//
// The search asks whether to stop after every line; the queue is pumped at
// once when a message waits in it, and otherwise only at every
// kPollsPerPump-th poll and after each book, which keeps the user's input
// waiting well under a millisecond (kPollsPerPump of the longest lines).
class SearchWindowSink final : public SearchSink {
 public:
  static constexpr int kPollsPerPump = 16;

  void BeginBook(const char16_t* bookName) override;
  void Place(int chapter, int verse) override;
  void Hit(const char16_t* bookName, int chapter, int verse) override;
  void BookSearched() override;
  bool Cancelled() override;

 private:
  int pollsToPump_ = 0;
  // A window procedure ran since the last poll (a hit goes to SearchList),
  // and it may have asked for the stop itself; a place runs none.
  bool proceduresRan_ = false;
};

}  // namespace lct
