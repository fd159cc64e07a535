// The byte-level faults of a module file: what no line reader shows, but
// changes what it delivers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "reading/check/CheckFindings.h"

namespace lct::check {

// The whole file as the platform finds it (letter case ignored where the
// exact name does not exist); nullopt when it cannot be opened or read.
std::optional<std::string> ReadDeviceFile(const std::u16string& path);

// Reports a NameCase finding when <folder>\<name> exists only with another
// letter case: found here, as on the handheld, but not by readers on systems
// that compare names exactly. `line` is where the name was given.
void CheckNameCase(const std::u16string& folder, const std::u16string& name, const std::u16string& label, int line,
                   Findings& findings);

struct FileRules {
  std::size_t lineLimit = 0;  // the longest line the reader takes, in bytes
  bool isBook = false;        // a zero byte ends a book's text; in the catalogue it cuts one line
};

// Reports byte-order marks, zero bytes, lines over the limit, bytes the code
// page does not define and a last line without a line end, each with its
// line number. Returns the bytes the reader takes as text: a book's up to its
// first zero byte, the catalogue's whole.
std::string_view CheckFileBytes(std::string_view bytes, const std::u16string& label, const FileRules& rules,
                                Findings& findings);

}  // namespace lct::check
