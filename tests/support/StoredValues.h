// The values the program keeps in HKEY_CURRENT_USER\SOFTWARE\LCT, as the
// tests read them back.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Registry.h"

namespace lct::test {

// The value when it is a 4-byte REG_DWORD, else nothing.
std::optional<plat::DWORD> QueryDword(plat::HKEY key, const char16_t* name);

// The value of SOFTWARE\LCT as a new process reads it from the store's
// file: the in-memory store is dropped before and after.
std::optional<plat::DWORD> StoredDword(const char16_t* name);
// The same for a REG_SZ value.
std::optional<std::u16string> StoredText(const char16_t* name);

}  // namespace lct::test
