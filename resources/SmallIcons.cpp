// The 16 x 16 icons of the tabs (108 to 110) and of the folder tree (111,
// 112).
#include "resources/IconArt.h"

namespace lct {

// An open book: two pages of text lines over a purple cover.
plat::IconImage ReadingTabIcon() {
  return DrawIcon({
      "................",
      "................",
      ".kkkkkk..kkkkkk.",
      "kewwwwwkkwwwwwek",
      "kewgggwkkwgggwek",
      "kewwwwwkkwwwwwek",
      "kewgggwkkwgggwek",
      "kewwwwwkkwwwwwek",
      "kewgggwkkwgggwek",
      "kewwwwwkkwwwwwek",
      "kewwwwwkkwwwwwek",
      "keeeeeekkeeeeeek",
      "kppppppkkppppppk",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................",
  });
}

// Binoculars: two barrels on a bridge, blue lenses below.
plat::IconImage SearchTabIcon() {
  return DrawIcon({
      "................",
      "..kkkk....kkkk..",
      "..kllk....kllk..",
      "..kggk....kggk..",
      ".kkggkkkkkkggkk.",
      ".kgggggkkgggggk.",
      "kglggggkkglggggk",
      "kglgggk..kglgggk",
      "kgggggk..kgggggk",
      "kgggggk..kgggggk",
      "kkkkkkk..kkkkkkk",
      "kBccBBk..kBccBBk",
      "kBcBBBk..kBcBBBk",
      "kBBBBBk..kBBBBBk",
      ".kkkkk....kkkkk.",
      "................",
  });
}

// A panel of three option boxes, the first one chosen.
plat::IconImage OptionsTabIcon() {
  return DrawIcon({
      "................",
      ".kkkkkkkkkkkkkk.",
      ".kwwwwwwwwwwwwk.",
      ".kwkkkwwwwwwwwk.",
      ".kwkBkwggggggwk.",
      ".kwkkkwwwwwwwwk.",
      ".kwwwwwwwwwwwwk.",
      ".kwkkkwwwwwwwwk.",
      ".kwkwkwggggwwwk.",
      ".kwkkkwwwwwwwwk.",
      ".kwwwwwwwwwwwwk.",
      ".kwkkkwwwwwwwwk.",
      ".kwkwkwgggggwwk.",
      ".kwkkkwwwwwwwwk.",
      ".kkkkkkkkkkkkkk.",
      "................",
  });
}

// A closed folder, for the items that are not selected.
plat::IconImage FolderIcon() {
  return DrawIcon({
      "................",
      "................",
      ".kkkkk..........",
      "kfffffk.........",
      "kffffffkkkkkkkk.",
      "kFFFFFFFFFFFFFk.",
      "kfwwwwwwwwwwwfk.",
      "kfffffffffffffk.",
      "kfffffffffffffk.",
      "kfffffffffffffk.",
      "kfffffffffffffk.",
      "kfffffffffffffk.",
      "kFFFFFFFFFFFFFk.",
      "kkkkkkkkkkkkkkk.",
      "................",
      "................",
  });
}

// An open folder, for the selected item: the front tilts away from the back.
plat::IconImage SelectedFolderIcon() {
  return DrawIcon({
      "................",
      "................",
      ".kkkkk..........",
      "kFFFFFk.........",
      "kFFFFFFkkkkkkk..",
      "kFFFFFFFFFFFFk..",
      "kFFkkkkkkkkkkkkk",
      "kFkwwwwwwwwwwwfk",
      "kFkfffffffffffk.",
      "kkffffffffffffk.",
      "kkfffffffffffk..",
      "kfffffffffffk...",
      "kfffffffffffk...",
      "kkkkkkkkkkkkk...",
      "................",
      "................",
  });
}

}  // namespace lct
