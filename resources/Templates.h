// The dialog templates, the menu and the menu bar description, as the
// registration hands them to the platform. Positions and sizes are in
// dialog units.
#pragma once

#include <string_view>

#include "platform/ui/Resources.h"

namespace lct {

// The about box's fixed lines; the contact label is left empty here because
// the about box fills in ContactAddress when it opens.
inline constexpr std::u16string_view kMakerName = u"The Lectaria team";
inline constexpr std::u16string_view kFirstNoticeLine = u"Free software,";
inline constexpr std::u16string_view kSecondNoticeLine = u"with no warranty.";

plat::DialogTemplate AboutDialogTemplate();          // 103
plat::DialogTemplate ProgressDialogTemplate();       // 110
plat::DialogTemplate FolderChooserDialogTemplate();  // 111
plat::DialogTemplate RangeDialogTemplate();          // 112

plat::MenuTemplate MainMenuTemplate();        // menu 102
plat::MenuBarTemplate MainMenuBarTemplate();  // menu bar description 102

}  // namespace lct
