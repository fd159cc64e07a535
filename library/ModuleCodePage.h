// The code page a module names for its texts with the catalogue key
// CodePage, beside the device's own (CP_ACP) for the modules that name none.
#pragma once

#include "platform/core/Types.h"

namespace lct {

inline constexpr const char* kCodePageKey = "CodePage";

// The code page of a CodePage value: a single-byte code page the platform
// has, or 65001; CP_ACP (0) for any other value, so such a module reads as
// one that names none.
plat::UINT CodePageOfValue(const char* value);

// The CodePage of <folder>\lectcat.ini (the last one, as the module load
// takes it), or CP_ACP when it names none or cannot be read.
plat::UINT ReadModuleCodePage(const char16_t* folder);

}  // namespace lct
