// Icons drawn as text: one character per pixel, one string per row, each
// character naming a colour of the shared 16-colour palette.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/ui/Gdi.h"

namespace lct {

// The palette's characters in index order; '.' (index 0) is transparent.
//   .  transparent   k  black        g  grey         l  light grey
//   w  white         P  dark purple  p  purple       v  violet
//   Y  yellow        o  ochre        b  brown        f  folder yellow
//   F  folder shade  B  blue         c  sky blue     e  paper cream
inline constexpr std::string_view kIconPaletteKey = ".kglwPpvYobfFBce";

// The picture the rows draw. Every row must be as long as there are rows
// and use only palette characters; anything else gives an empty picture
// (width 0), which the tests catch.
plat::IconImage DrawIcon(std::initializer_list<std::string_view> rows);

// The pictures of the program's icons.
plat::IconImage ProgramIcon16();
plat::IconImage ProgramIcon32();
plat::IconImage ReadingTabIcon();
plat::IconImage SearchTabIcon();
plat::IconImage OptionsTabIcon();
plat::IconImage FolderIcon();
plat::IconImage SelectedFolderIcon();

}  // namespace lct
