// The stores that keep the data texts behind list items (the shell's list
// operations bind them to the items of SourceList and BookList).
//
// A store is one growable UTF-16 buffer in a private heap: the entries one
// after another, each closed by a colon, the whole closed by a zero unit.
// An item is bound to its entry through its item data (never 0 for an entry).
#pragma once

#include <cstddef>
#include <functional>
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

// The item data binding a list item to an entry: never 0 for an entry.
using ItemData = plat::LPARAM;
// Binds the new entry's item data to its item; true when the item took it.
using ItemBinder = std::function<bool(ItemData data)>;

// Appends `text` (at most kTextUnits - 1 units) as a new entry and hands
// its item data to `bind`; an entry that no item took is taken back, so
// nothing unbound stays. False when the text is too long, the store cannot
// grow, or the binding failed.
bool AppendEntry(ItemStore& store, const char16_t* text, const ItemBinder& bind);
// Copies the entry that `data` names into `output`, terminated; false when
// the data names no whole entry of this store or the entry does not fit
// (a cut entry would name another folder or book).
bool LookUpEntry(const ItemStore& store, ItemData data, std::span<char16_t> output);
void StoreFree(ItemStore& store);

}  // namespace lct
