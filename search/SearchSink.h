// What the search of a module reports while it runs, and where it asks
// whether to go on: the shell shows it in the progress window and SearchList
// and pumps the message queue; a test records it.
//
// The calls come in the order the search makes them: per book BeginBook,
// then Place for its start and at every chapter and verse marker, Hit for
// each matching line, Cancelled after every line; BookSearched after each
// book of the range, Cancelled after every complete catalogue entry.
#pragma once

namespace lct {

class SearchSink {
 public:
  SearchSink() = default;
  SearchSink(const SearchSink&) = delete;
  SearchSink& operator=(const SearchSink&) = delete;
  virtual ~SearchSink() = default;

  // A book is about to be searched; its name stays valid until the next
  // BeginBook.
  virtual void BeginBook(const char16_t* bookName) = 0;
  // The search has reached this chapter and verse of the book.
  virtual void Place(int chapter, int verse) = 0;
  // A line of the book at this chapter and verse matches.
  virtual void Hit(const char16_t* bookName, int chapter, int verse) = 0;
  // A book of the range has been searched.
  virtual void BookSearched() = 0;
  // Whether the search is to stop here.
  virtual bool Cancelled() = 0;
};

}  // namespace lct
