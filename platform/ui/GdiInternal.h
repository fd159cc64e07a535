// Private to platform/ui: the table of graphics objects that Gdi.cpp and
// Icons.cpp share.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/ui/Gdi.h"

namespace plat::detail {

enum class GdiKind { Font, Brush, DeviceContext, Icon, ImageList };

struct GdiObject {
  GdiKind kind = GdiKind::Font;
  LOGFONTW font;
  COLORREF color = 0;                       // a brush's colour
  COLORREF textColor = RGB(0, 0, 0);        // a device context's colours
  COLORREF backColor = RGB(255, 255, 255);
  IconImage picture;                        // an icon's picture
  int resourceId = 0;
  bool shared = false;                      // shared icons are never destroyed
  int width = 0;                            // an image list's image size
  int height = 0;
  std::vector<IconImage> images;            // an image list's pictures
};

struct GdiTable {
  std::unordered_map<std::uintptr_t, GdiObject> objects;
  std::map<std::pair<int, int>, HICON> sharedIcons;  // (resource id, width)
  std::int64_t created = 0;
  std::int64_t released = 0;
  std::int64_t badReleases = 0;
};

GdiTable& Gdi();
// A new object under a token never used before.
std::uintptr_t AddGdiObject(GdiObject object);
GdiObject* FindGdiObject(const void* handle, GdiKind kind);
// Releases a live object of the kind; counts a bad release otherwise.
bool ReleaseGdiObject(const void* handle, GdiKind kind);

}  // namespace plat::detail
