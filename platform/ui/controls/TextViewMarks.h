// The text view's mark messages (TextMarks.h). Private to the controls.
#pragma once

#include <optional>

#include "platform/ui/controls/Models.h"

namespace plat::controls {

std::optional<LRESULT> HandleMarkMessage(HWND view, TextViewModel& model, UINT message,
                                         WPARAM wParam, LPARAM lParam);

}  // namespace plat::controls
