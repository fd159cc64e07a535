// The list operations: the only way the program changes SourceList,
// BookList and ChapterList, with the two global item stores behind
// SourceList and BookList.
#pragma once

#include <span>

#include "library/ItemStore.h"
#include "platform/core/Types.h"

namespace lct {

// Appends the text to the store and binds it to item `index` of `list`
// (CB_SETITEMDATA); false when the list refused the binding.
bool StoreAppend(plat::HWND list, ItemStore& store, const char16_t* text, int index);
// The entry bound to item `index` of `list` (CB_GETITEMDATA).
bool StoreLookup(plat::HWND list, const ItemStore& store, int index, std::span<char16_t> output);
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
// Files the module under its group's header in SourceList.
void AddSourceToGroup(const char16_t* name, const char16_t* folder, int group);

// Frees both stores without touching the lists, for test fixtures.
void ResetItemStores();

}  // namespace lct
