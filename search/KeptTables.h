// The tables of the code pages that modules name (the folds and the word
// rules): the fixed ones of 1251 and UTF-8, and one per other single-byte
// code page, made on first use and kept for the run.
// Private to search/.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/core/CodePage.h"
#include "platform/core/CodePageCheck.h"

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

// The table a module's code page reads by: CP_ACP (0), 1251 and a code page
// that is neither single-byte nor UTF-8 take the code page 1251 one,
// whatever CP_ACP stands for; UTF-8 its own; every other its kept one.
template <typename Table, typename Make>
const Table& TableForCodePage(plat::UINT codePage, const Table& cp1251, const Table& utf8,
                              Make make) {
  constexpr plat::UINT kCp1251 = 1251;
  if (codePage == plat::CP_ACP || codePage == kCp1251) return cp1251;
  if (codePage == plat::CP_UTF8) return utf8;
  if (!plat::IsSingleByteCodePage(codePage)) return cp1251;
  return KeptTable<Table>(codePage, make);
}

}  // namespace lct
