// Fixed buffer sizes of the design. A text that does not fit is cut or
// refused, never written past its buffer; each size includes the terminator.
#pragma once

#include <cstddef>

namespace lct {

// Folder paths, list data entries, search texts and result lines (UTF-16).
inline constexpr std::size_t kTextUnits = 1024;
// Catalogue lines, keys and values (bytes).
inline constexpr std::size_t kCatalogueLineBytes = 1024;
// Lines of a book file (bytes).
inline constexpr std::size_t kBookLineBytes = 4096;
// The texts of ModuleInfo (bytes).
inline constexpr std::size_t kModuleTextBytes = 256;
// The books a search range can name: its two halves are 16-bit indexes.
inline constexpr std::size_t kRangeBooks = 65536;

}  // namespace lct
