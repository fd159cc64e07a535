// Fonts, brushes, stock objects and device contexts.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/ui/GdiInternal.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace detail {

namespace {

// Tokens of graphics objects: lowest two bits clear, never reused. Stock
// objects have fixed tokens of their own range, so they are known without
// a lookup.
constexpr std::uintptr_t kFirstGdiToken = 0x4000000;
// Every token is a multiple of 4, which keeps the lowest two bits clear. The stock range spans 32
// * 4 = 0x80 values, 0x3F00000 up to but not including 0x3F00080, so it ends below the first
// ordinary token and the two kinds cannot collide.
constexpr std::uintptr_t kGdiTokenStep = 4;
constexpr std::uintptr_t kStockBase = 0x3F00000;
constexpr std::uintptr_t kStockCount = 32;
// Only ever moves forward, and ResetGdiObjects leaves it alone, so a handle kept from before a
// reset cannot match an object made after it.
std::uintptr_t gNextGdiToken = kFirstGdiToken;

// The stock system font: 8-point "System" at 96 dots per inch.
constexpr LONG kSystemFontHeight = -11;

std::uintptr_t TokenOf(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

// Built on first use, so callers need not care about the order in which source files initialise
// their statics.
GdiTable& Gdi() {
  static GdiTable table;
  return table;
}

// Takes the object over and files it under the next token: the first gets 0x4000000, the second
// 0x4000004. The token itself is the handle the callers cast to, never an address to dereference.
std::uintptr_t AddGdiObject(GdiObject object) {
  std::uintptr_t token = gNextGdiToken;
  gNextGdiToken += kGdiTokenStep;
  Gdi().objects.emplace(token, std::move(object));
  ++Gdi().created;
  return token;
}

// A handle of another kind is treated like a dead one, and so is null, since token 0 is never
// given out. The pointer stays good while other objects are added, because an unordered_map keeps
// its elements in place, but not once this object is released.
GdiObject* FindGdiObject(const void* handle, GdiKind kind) {
  auto& objects = Gdi().objects;
  auto found = objects.find(TokenOf(handle));
  if (found == objects.end() || found->second.kind != kind) return nullptr;
  return &found->second;
}

bool ReleaseGdiObject(const void* handle, GdiKind kind) {
  auto& objects = Gdi().objects;
  auto found = objects.find(TokenOf(handle));
  if (found == objects.end() || found->second.kind != kind) {
    // A handle of the wrong kind counts here too, and the object it names stays alive.
    ++Gdi().badReleases;
    return false;
  }
  objects.erase(found);
  ++Gdi().released;
  return true;
}

// Empties the objects, the shared icon cache and the counters together; a cache that outlived the
// objects would hand out dead handles.
void ResetGdiObjects() { Gdi() = GdiTable{}; }

namespace {

bool IsStockToken(const void* handle) {
  std::uintptr_t token = TokenOf(handle);
  return token >= kStockBase && token < kStockBase + kStockCount * kGdiTokenStep;
}

// Reverses the token made by GetStockObject: NULL_BRUSH (5) becomes 0x3F00000 + 5 * 4 = 0x3F00014,
// and (0x3F00014 - 0x3F00000) / 4 is 5 again. Call it only after IsStockToken.
int StockIndex(const void* handle) { return static_cast<int>((TokenOf(handle) - kStockBase) / kGdiTokenStep); }

const LOGFONTW& SystemFont() {
  static const LOGFONTW font = [] {
    LOGFONTW f;
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11; the minus sign asks for
    // character height rather than cell height.
    f.lfHeight = kSystemFontHeight;
    f.lfWeight = FW_NORMAL;
    f.lfCharSet = DEFAULT_CHARSET;
    const char16_t name[] = u"System";
    // The array's end lies after its terminator, so the zero is copied along with the name.
    std::copy(std::begin(name), std::end(name), f.lfFaceName);
    return f;
  }();
  return font;
}

}  // namespace

}  // namespace detail

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (font == nullptr) return nullptr;
  detail::GdiObject object;
  object.kind = detail::GdiKind::Font;
  object.font = *font;
  object.font.lfFaceName[LF_FACESIZE - 1] = u'\0';  // a name that filled the field still ends
  return reinterpret_cast<HFONT>(detail::AddGdiObject(std::move(object)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  detail::GdiObject object;
  object.kind = detail::GdiKind::Brush;
  object.color = color;
  return reinterpret_cast<HBRUSH>(detail::AddGdiObject(std::move(object)));
}

HGDIOBJ GetStockObject(int object) {
  switch (object) {
    case WHITE_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
    case SYSTEM_FONT:
      return reinterpret_cast<HGDIOBJ>(detail::kStockBase + static_cast<std::uintptr_t>(object) * detail::kGdiTokenStep);
    default:
      return nullptr;
  }
}

// The font lookup comes first because it counts nothing; trying to release a brush as a font would
// record a bad release. Anything that is neither ends in the brush release, which fails and is
// counted.
BOOL DeleteObject(HGDIOBJ object) {
  if (object == nullptr) return FALSE;
  // Answered before the table is touched, so deleting a stock object changes no counter.
  if (detail::IsStockToken(object)) return TRUE;
  if (detail::FindGdiObject(object, detail::GdiKind::Font) != nullptr) {
    return detail::ReleaseGdiObject(object, detail::GdiKind::Font) ? TRUE : FALSE;
  }
  return detail::ReleaseGdiObject(object, detail::GdiKind::Brush) ? TRUE : FALSE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  const LOGFONTW* font = FontInfo(static_cast<HFONT>(object));
  // A buffer too small for the whole structure gets nothing, not a truncated copy.
  if (font == nullptr || buffer == nullptr || size < static_cast<int>(sizeof(LOGFONTW))) return 0;
  std::memcpy(buffer, font, sizeof(LOGFONTW));
  return static_cast<int>(sizeof(LOGFONTW));
}

const LOGFONTW* FontInfo(HFONT font) {
  if (detail::IsStockToken(font)) {
    return detail::StockIndex(font) == SYSTEM_FONT ? &detail::SystemFont() : nullptr;
  }
  detail::GdiObject* object = detail::FindGdiObject(font, detail::GdiKind::Font);
  return object == nullptr ? nullptr : &object->font;
}

// Writes to color only when it returns true, so a caller's preset value survives a brush without a
// colour.
bool BrushColor(HBRUSH brush, COLORREF* color) {
  if (color == nullptr) return false;
  if (detail::IsStockToken(brush)) {
    switch (detail::StockIndex(brush)) {
      case WHITE_BRUSH:
        *color = RGB(255, 255, 255);
        return true;
      case BLACK_BRUSH:
        *color = RGB(0, 0, 0);
        return true;
      default:
        return false;  // the null brush paints nothing
    }
  }
  detail::GdiObject* object = detail::FindGdiObject(brush, detail::GdiKind::Brush);
  if (object == nullptr) return false;
  *color = object->color;
  return true;
}

HDC GetDC(HWND window) {
  if (window != nullptr && detail::Find(window) == nullptr) return nullptr;
  detail::GdiObject object;
  object.kind = detail::GdiKind::DeviceContext;
  return reinterpret_cast<HDC>(detail::AddGdiObject(std::move(object)));
}

int ReleaseDC(HWND /*window*/, HDC dc) {
  return detail::ReleaseGdiObject(dc, detail::GdiKind::DeviceContext) ? 1 : 0;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  detail::GdiObject* object = detail::FindGdiObject(dc, detail::GdiKind::DeviceContext);
  if (object == nullptr) return CLR_INVALID;
  // Stores the new colour and hands back the old one, so a caller can restore it later.
  // CLR_INVALID has its top byte set, which no RGB value has, so it cannot be mistaken for a
  // previous colour.
  return std::exchange(object->textColor, color);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  detail::GdiObject* object = detail::FindGdiObject(dc, detail::GdiKind::DeviceContext);
  if (object == nullptr) return CLR_INVALID;
  return std::exchange(object->backColor, color);
}

COLORREF GetTextColor(HDC dc) {
  detail::GdiObject* object = detail::FindGdiObject(dc, detail::GdiKind::DeviceContext);
  return object == nullptr ? CLR_INVALID : object->textColor;
}

COLORREF GetBkColor(HDC dc) {
  detail::GdiObject* object = detail::FindGdiObject(dc, detail::GdiKind::DeviceContext);
  return object == nullptr ? CLR_INVALID : object->backColor;
}

// The per-kind numbers are counted afresh from the live objects, while the last three are running
// totals.
GdiCounts GetGdiCounts() {
  const detail::GdiTable& table = detail::Gdi();
  GdiCounts counts;
  for (const auto& [token, object] : table.objects) {
    switch (object.kind) {
      case detail::GdiKind::Font:
        ++counts.fonts;
        break;
      case detail::GdiKind::Brush:
        ++counts.brushes;
        break;
      case detail::GdiKind::DeviceContext:
        ++counts.deviceContexts;
        break;
      case detail::GdiKind::Icon:
        // Shared icons live until the reset, so counting them would look like a leak. They do
        // count in created: after one shared icon and one font are made and the font is deleted,
        // created is 2, released is 1 and Alive() is 0.
        if (!object.shared) ++counts.icons;
        break;
      case detail::GdiKind::ImageList:
        ++counts.imageLists;
        break;
    }
  }
  counts.created = table.created;
  counts.released = table.released;
  counts.badReleases = table.badReleases;
  return counts;
}

}  // namespace plat
