// The list operations on SourceList, BookList and ChapterList, and the two
// global stores behind SourceList and BookList.
#include "app/base/AppWindows.h"
#include "library/ItemStore.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace lct {

namespace {

// Plain records on purpose: freed by the resets, never by a destructor that
// could run after the platform's heaps are gone at process exit.
ItemStore gSourceStore;
ItemStore gBookStore;

void ResetContent(plat::HWND list) { plat::SendMessageW(list, plat::CB_RESETCONTENT, 0, 0); }

}  // namespace

bool AddSource(const char16_t* text, const char16_t* path, int index) {
  const plat::HWND list = App().SourceList;
  const int at = InsertComboItem(list, text, index);
  if (at < 0) return false;
  if (path == nullptr) return true;
  return StoreAppend(list, gSourceStore, path, at);
}

bool GetSourcePath(int index, std::span<char16_t> buffer) {
  return StoreLookup(App().SourceList, gSourceStore, index, buffer);
}

void ResetSourceList() {
  // The store goes first, so that no item outlives its entry.
  StoreFree(gSourceStore);
  ResetContent(App().SourceList);
  for (const char16_t* header : {kHeaderBible, kHeaderOtherBooks, kHeaderCommentaries}) {
    AddSource(header, nullptr, -1);
  }
}

bool AddBook(const char16_t* text, const char16_t* data, int index) {
  const plat::HWND list = App().BookList;
  const int at = InsertComboItem(list, text, index);
  if (at < 0) return false;
  return StoreAppend(list, gBookStore, data, at);
}

bool GetBookData(int index, std::span<char16_t> buffer) {
  return StoreLookup(App().BookList, gBookStore, index, buffer);
}

void ResetBookList() {
  StoreFree(gBookStore);
  ResetContent(App().BookList);
}

bool AddChapter(const char16_t* text, int index) { return InsertComboItem(App().ChapterList, text, index) >= 0; }

void ResetChapterList() { ResetContent(App().ChapterList); }

void ResetItemStores() {
  StoreFree(gSourceStore);
  StoreFree(gBookStore);
}

}  // namespace lct
