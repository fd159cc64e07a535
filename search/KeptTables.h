// One table per single-byte code page, made on first use and kept for the
// run: the folds and the word rules of the code pages that modules name.
// Private to search/.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/core/Types.h"

namespace lct {

// The table of `codePage`, made by make(codePage) the first time.
template <typename Table, typename Make>
const Table& KeptTable(plat::UINT codePage, Make make) {
  static std::mutex mutex;
  static std::map<plat::UINT, std::unique_ptr<const Table>> tables;
  const std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<const Table>& table = tables[codePage];
  if (!table) table = std::make_unique<const Table>(make(codePage));
  return *table;
}

}  // namespace lct
