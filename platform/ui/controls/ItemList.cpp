// The item list behind the drop-down list and the list box.
#include <algorithm>

#include "platform/core/NameFold.h"
#include "platform/ui/controls/ControlCommon.h"
#include "platform/ui/controls/Models.h"

namespace plat {

int ItemListModel::Insert(int index, std::u16string_view text) {
  if (index < -1 || index > Count()) return -1;
  if (Count() >= kMaxListItems) return -2;
  if (index == -1) index = Count();
  // An index of -1 has become Count() by now, so an append leaves the counter alone.
  if (index < Count()) ++reshapes;
  items.insert(items.begin() + index, ListItem{std::u16string(text), 0});
  // Selection 2 becomes 3 after an insertion at 2; with none selected, -1 is below every index and
  // stays.
  if (selection >= index) ++selection;
  return index;
}

int ItemListModel::InsertSorted(std::u16string_view text) {
  // The binary search relies on items already being in folded order; text equal to existing items
  // goes after them.
  const auto place = std::upper_bound(items.begin(), items.end(), text,
                                      [](std::u16string_view value, const ListItem& item) {
                                        return CompareUtf16Folded(value, item.text) < 0;
                                      });
  return Insert(static_cast<int>(place - items.begin()), text);
}

int ItemListModel::Erase(int index) {
  if (!Valid(index)) return -1;
  ++reshapes;
  items.erase(items.begin() + index);
  if (selection == index) {
    selection = -1;
  } else if (selection > index) {
    --selection;
  }
  return Count();
}

void ItemListModel::Clear() {
  ++reshapes;
  items.clear();
  selection = -1;
}

int ItemListModel::FindPrefix(int start, std::u16string_view prefix) const {
  const int count = Count();
  // With 4 items and start 2 the order is 3, 0, 1, 2: the start item is tried last, so it is
  // returned only when no other matches. An empty list never reaches the modulo by count.
  const int first = Valid(start) ? start + 1 : 0;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (StartsWithUtf16Folded(items[static_cast<std::size_t>(index)].text, prefix)) return index;
  }
  return -1;
}

}  // namespace plat
