#include "shell/library/ListOperations.h"

#include "library/ModuleHeader.h"
#include "library/RecordResets.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

// Plain records on purpose: freed by the resets, never by a destructor that
// could run after the platform's heaps are gone at process exit.
ItemStore gSourceStore;
ItemStore gBookStore;

void ResetContent(plat::HWND list) { plat::SendMessageW(list, plat::CB_RESETCONTENT, 0, 0); }

plat::WPARAM ItemIndex(int index) { return static_cast<plat::WPARAM>(static_cast<plat::INT_PTR>(index)); }

const char16_t* HeaderOf(int group) {
  switch (group) {
    case GroupBible:
      return kHeaderBible;
    case GroupOtherBooks:
      return kHeaderOtherBooks;
    case GroupCommentaries:
      return kHeaderCommentaries;
    default:
      return nullptr;
  }
}

}  // namespace

bool StoreAppend(plat::HWND list, ItemStore& store, const char16_t* text, int index) {
  return AppendEntry(store, text, [&](ItemData data) {
    const plat::LRESULT set = plat::SendMessageW(list, plat::CB_SETITEMDATA, ItemIndex(index), data);
    return set != plat::CB_ERR && set != 0;
  });
}

bool StoreLookup(plat::HWND list, const ItemStore& store, int index, std::span<char16_t> output) {
  // Asked only of a store that is there, as a lookup in no store sends nothing.
  if (store.heap == nullptr || store.buffer == nullptr) return false;
  const plat::LRESULT data = plat::SendMessageW(list, plat::CB_GETITEMDATA, ItemIndex(index), 0);
  if (data == plat::CB_ERR) return false;
  return LookUpEntry(store, data, output);
}

int InsertComboItem(plat::HWND list, const char16_t* text, int index) {
  if (text == nullptr || !plat::IsWindow(list)) return -1;
  const plat::LRESULT at =
      plat::SendMessageW(list, plat::CB_INSERTSTRING, ItemIndex(index), reinterpret_cast<plat::LPARAM>(text));
  if (at < 0) return -1;  // CB_ERR or CB_ERRSPACE
  return static_cast<int>(at);
}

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

void AddSourceToGroup(const char16_t* name, const char16_t* folder, int group) {
  const plat::HWND list = App().SourceList;
  if (list == nullptr || group == GroupUndecided || name == nullptr || folder == nullptr) return;
  const char16_t* header = HeaderOf(group);
  if (header == nullptr) return;
  // A prefix match that ignores case: a module named like a later header and
  // standing above it is taken for that header, as the list control decides.
  const plat::LRESULT at =
      plat::SendMessageW(list, plat::CB_FINDSTRING, ItemIndex(-1), reinterpret_cast<plat::LPARAM>(header));
  if (at < 0) return;
  AddSource(name, folder, static_cast<int>(at) + 1);
}

void ResetItemStores() {
  StoreFree(gSourceStore);
  StoreFree(gBookStore);
}

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetItemStores);
}  // namespace

}  // namespace lct
