// Platform fonts (HFONT) as FLTK faces and sizes.
//
// A font's height is in logical pixels (negative: the character height,
// positive: the cell height, as the classic API has it); FLTK sizes are
// about the character height in desktop pixels. A face the desktop has is
// used by name, any other falls back to the system face (DejaVu Sans through
// fontconfig), which covers Cyrillic.
#pragma once

#include <FL/Enumerations.H>

#include <string>
#include <unordered_map>

#include "platform/core/Types.h"
#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

struct FltkFont {
  Fl_Font face = FL_HELVETICA;
  int size = 0;
  bool operator==(const FltkFont&) const = default;
};

class FontBook {
 public:
  explicit FontBook(const Scale& scale) : scale_(scale) {}

  // The font to draw with; no font (or a dead one) gives the system font.
  FltkFont Resolve(HFONT font);
  FltkFont SystemFont() const { return {FL_HELVETICA, scale_.UiFontSize()}; }
  // (A named face the desktop lacks is drawn in the system face, a little
  // smaller, as DejaVu is wider than the handheld's faces.)
  // Whether the desktop has a face of this name (letter case ignored).
  bool HasFace(const std::u16string& name);

 private:
  Scale scale_;
  bool listed_ = false;
  std::unordered_map<std::string, Fl_Font> faces_;  // folded name -> face

  Fl_Font FaceNamed(const std::u16string& name, bool bold);
  void ListFaces();
};

// The FLTK size for a classic font height in logical pixels.
int FltkFontSize(long logicalHeight, const Scale& scale);

}  // namespace plat::gui
