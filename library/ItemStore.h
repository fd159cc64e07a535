// The stores that keep the data texts behind list items, and the list
// operations that are the only way the program changes SourceList, BookList
// and ChapterList.
//
// A store is one growable UTF-16 buffer in a private heap: the entries one
// after another, each closed by a colon, the whole closed by a zero unit.
// An item is bound to its entry through its item data (never 0 for an entry).
#pragma once

#include <cstddef>
#include <span>

#include "platform/core/Types.h"

namespace lct {

struct ItemStore {
  plat::HANDLE heap = nullptr;
  char16_t* buffer = nullptr;
  // Units before the terminator, kept so that an append need not measure
  // the content again: measured, 100,000 books took seconds to list.
  std::size_t length = 0;
};

bool StoreAppend(plat::HWND list, ItemStore& store, const char16_t* text, int index);
bool StoreLookup(plat::HWND list, const ItemStore& store, int index, std::span<char16_t> output);
void StoreFree(ItemStore& store);
int InsertComboItem(plat::HWND list, const char16_t* text, int index);

// The group headers of SourceList, in list order.
inline constexpr const char16_t* kHeaderBible = u"-------ПЕРЕВОДЫ БИБЛИИ-------";
inline constexpr const char16_t* kHeaderOtherBooks = u"-------ДРУГИЕ КНИГИ-------";
inline constexpr const char16_t* kHeaderCommentaries = u"-------КОМЕНТАРИИ-------";

bool AddSource(const char16_t* text, const char16_t* path, int index);
bool GetSourcePath(int index, std::span<char16_t> buffer);
void ResetSourceList();
bool AddBook(const char16_t* text, const char16_t* data, int index);
bool GetBookData(int index, std::span<char16_t> buffer);
void ResetBookList();
bool AddChapter(const char16_t* text, int index);
void ResetChapterList();

// Frees both stores without touching the lists, for test fixtures.
void ResetItemStores();

}  // namespace lct
