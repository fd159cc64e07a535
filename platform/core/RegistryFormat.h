// The registry's text file: reading it into keys and writing keys out.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/RegistryTree.h"

namespace plat {

// Adds to `root` (HKEY_CURRENT_USER) every key and value of `text` that is
// well formed; anything else is skipped. Never fails.
void ParseRegistryText(std::string_view text, RegistryKey& root);

std::string FormatRegistryText(const RegistryKey& root);

}  // namespace plat
