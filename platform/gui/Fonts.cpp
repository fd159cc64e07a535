#include "platform/gui/Fonts.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/gui/LabelText.h"
#include "platform/ui/Gdi.h"

namespace plat::gui {

namespace {

// A cell height holds the internal leading too; DejaVu's character height is
// about seven eighths of its cell.
constexpr long kCellToCharacterNumerator = 7;
constexpr long kCellToCharacterDenominator = 8;
constexpr std::u16string_view kSystemFaceName = u"System";
// DejaVu Sans, which stands in for the handheld's own faces, is wider than
// they are; drawn this much smaller, a label fits where the device's did.
constexpr int kStandInSizePercent = 85;

std::string Fold(std::string_view name) {
  std::string folded;
  for (char c : name) {
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

std::u16string FaceNameOf(const LOGFONTW& font) {
  std::u16string name;
  for (WCHAR unit : font.lfFaceName) {
    if (unit == 0) {
      break;
    }
    name += unit;
  }
  return name;
}

}  // namespace

int FltkFontSize(long logicalHeight, const Scale& scale) {
  if (logicalHeight == 0) {
    return scale.UiFontSize();
  }
  const long character =
      logicalHeight < 0 ? -logicalHeight
                        : logicalHeight * kCellToCharacterNumerator / kCellToCharacterDenominator;
  return scale.FontSize(static_cast<int>(character > 0 ? character : 1));
}

void FontBook::ListFaces() {
  listed_ = true;
  // Asks fontconfig for every face once; "B"/"I"/"P" prefixes mark bold
  // and italic variants in FLTK's names, which are skipped here.
  const Fl_Font count = Fl::set_fonts(nullptr);
  for (Fl_Font face = 0; face < count; ++face) {
    int attributes = 0;
    const char* name = Fl::get_font_name(face, &attributes);
    if (name != nullptr && attributes == 0) {
      faces_.emplace(Fold(name), face);
    }
  }
}

bool FontBook::HasFace(const std::u16string& name) {
  if (!listed_) {
    ListFaces();
  }
  return faces_.count(Fold(ToUtf8(name))) != 0;
}

Fl_Font FontBook::FaceNamed(const std::u16string& name, bool bold) {
  if (name.empty() || name == kSystemFaceName || !HasFace(name)) {
    return bold ? FL_HELVETICA_BOLD : FL_HELVETICA;
  }
  // A named face is drawn in its regular weight.
  return faces_.at(Fold(ToUtf8(name)));
}

FltkFont FontBook::Resolve(HFONT font) {
  const LOGFONTW* info = font != nullptr ? FontInfo(font) : nullptr;
  if (info == nullptr) {
    return SystemFont();
  }
  const std::u16string name = FaceNameOf(*info);
  const bool standIn = name.empty() || name == kSystemFaceName || !HasFace(name);
  int size = FltkFontSize(info->lfHeight, scale_);
  if (standIn) {
    size = std::max(1, size * kStandInSizePercent / 100);
  }
  return {FaceNamed(name, info->lfWeight >= FW_BOLD), size};
}

}  // namespace plat::gui
