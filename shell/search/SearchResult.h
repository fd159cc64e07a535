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
class SearchWindowSink final : public SearchSink {
 public:
  void BeginBook(const char16_t* bookName) override;
  void Place(int chapter, int verse) override;
  void Hit(const char16_t* bookName, int chapter, int verse) override;
  void BookSearched() override;
  bool Cancelled() override;
};

}  // namespace lct
