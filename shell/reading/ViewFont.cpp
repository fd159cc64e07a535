// The one font that View draws with.
//
// The stored handle is either a font made here or the stock system font;
// each SetViewFont deletes it before storing the next, and DeleteObject
// leaves a stock object alone, so nothing leaks and nothing is deleted twice.
#include "shell/reading/ViewFont.h"

#include <iterator>

#include "library/RecordResets.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

plat::HGDIOBJ gViewFont = nullptr;

// The cell height of the view's font, in logical units.
constexpr plat::LONG kViewFontHeight = 10;

void UseFont(plat::HGDIOBJ font) {
  gViewFont = font;
  plat::SendMessageW(App().View, plat::WM_SETFONT, reinterpret_cast<plat::WPARAM>(font), 0);
}

// A face name that does not fit the 31 characters of the font record names
// no font there can be; such a name gets no font made for it.
plat::HGDIOBJ MakeFont(const char* faceName, plat::UINT codePage) {
  plat::LOGFONTW font{};
  font.lfHeight = kViewFontHeight;
  font.lfCharSet = plat::OEM_CHARSET;
  const int written = plat::MultiByteToWideChar(codePage, 0, faceName, -1, font.lfFaceName,
                                                static_cast<int>(std::size(font.lfFaceName)));
  if (written <= 0) return nullptr;
  return plat::CreateFontIndirectW(&font);
}

}  // namespace

void SetViewFont(const char* faceName, plat::UINT codePage) {
  if (!plat::IsWindow(App().View)) return;
  DeleteViewFont();
  plat::HGDIOBJ font = nullptr;
  if (faceName != nullptr && faceName[0] != '\0') font = MakeFont(faceName, codePage);
  UseFont(font != nullptr ? font : plat::GetStockObject(plat::SYSTEM_FONT));
}

void DeleteViewFont() {
  if (gViewFont != nullptr) plat::DeleteObject(gViewFont);
  gViewFont = nullptr;
}

namespace {

// Forgets the stored view font without deleting it: fixtures reset the
// graphics objects on their own.
void ForgetViewFont() { gViewFont = nullptr; }
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ForgetViewFont);

}  // namespace

}  // namespace lct
