// Icon 101: a closed purple book with a yellow cross on its cover.
#include "resources/IconArt.h"

namespace lct {

// Each string is one row of pixels from the top and each character one pixel, so an edit must keep
// 16 rows of 16. The cross has its stem in column 8, counted from 0, and its bar in columns 6 to
// 10, two to each side; the 'o' pixels shade its right and lower edges.
plat::IconImage ProgramIcon16() {
  return DrawIcon({
      "................",
      "..kkkkkkkkkkkk..",
      ".kPvvvvvvvvvvvk.",
      ".kPvppppYoppppk.",
      ".kPvppppYoppppk.",
      ".kPvppYYYYYoppk.",
      ".kPvpppoYoooppk.",
      ".kPvppppYoppppk.",
      ".kPvppppYoppppk.",
      ".kPvppppYoppppk.",
      ".kPvppppYoppppk.",
      ".kPvppppooppppk.",
      ".kPvppppppppppk.",
      ".kkkkkkkkkkkkkk.",
      ".kPeeeeeeeeeeek.",
      "..kkkkkkkkkkkk..",
  });
}

// A drawing of its own, not the small one doubled: the bar is 13 pixels wide (columns 12 to 24)
// and 3 high, centred on a stem in columns 17 to 19. There is room here for a 'k' line between
// spine and cover.
plat::IconImage ProgramIcon32() {
  return DrawIcon({
      "................................",
      "................................",
      "....kkkkkkkkkkkkkkkkkkkkkkkk....",
      "...kPPPkvvvvvvvvvvvvvvvvvvvvk...",
      "...kPPPkvpppppppppppppppppppk...",
      "...kPPPkvpppppppppppppppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvpppYYYYYYYYYYYYYoppk...",
      "...kPPPkvpppYYYYYYYYYYYYYoppk...",
      "...kPPPkvpppYYYYYYYYYYYYYoppk...",
      "...kPPPkvppppooooYYYooooooppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppYYYopppppppk...",
      "...kPPPkvppppppppoooopppppppk...",
      "...kPPPkvpppppppppppppppppppk...",
      "...kPPPkvpppppppppppppppppppk...",
      "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
      "...kPeeeeeeeeeeeeeeeeeeeeeeek...",
      "...kPeeelllllllllllllllllllek...",
      "....kkkkkkkkkkkkkkkkkkkkkkkk....",
      "................................",
      "................................",
  });
}

}  // namespace lct
