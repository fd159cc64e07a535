// Icons from the icon resources, and image lists.
#include <cstdlib>
#include <utility>

#include "platform/ui/GdiInternal.h"
#include "platform/ui/Resources.h"

namespace plat {

namespace {

constexpr int kDefaultIconSize = 32;

// An integer resource name carries its id in the pointer value itself, so it is converted and
// never read as text. Null and real string names both give 0.
int ResourceIdOf(LPCWSTR name) {
  if (name == nullptr || !IS_INTRESOURCE(name)) return 0;
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
}

// The picture whose width comes closest to the one asked for; width 0
// takes the first.
const IconImage* ChoosePicture(const IconTemplate& icon, int width) {
  const IconImage* best = nullptr;
  for (const IconImage& image : icon.images) {
    if (width == 0) return &image;
    // The strict comparison keeps the earlier picture on a tie: with widths 16 and 48 and 32 asked
    // for, both are 16 away and the first listed wins. An icon without pictures leaves best null,
    // which MakeIcon turns into no handle.
    if (best == nullptr || std::abs(image.width - width) < std::abs(best->width - width)) best = &image;
  }
  return best;
}

// Serves both loaders: it finds the template, picks a picture, then either reuses a cached shared
// icon or adds a new object. Nothing is added to the table when the template or picture is
// missing.
HICON MakeIcon(int id, int width, bool shared) {
  const IconTemplate* icon = FindIconTemplate(id);
  if (icon == nullptr) return nullptr;
  const IconImage* picture = ChoosePicture(*icon, width);
  if (picture == nullptr) return nullptr;
  detail::GdiTable& table = detail::Gdi();
  if (shared) {
    // The key holds the width asked for, not that of the picture chosen, so requests for 30 and 32
    // give two handles even when both settle on the same picture.
    auto found = table.sharedIcons.find({id, width});
    if (found != table.sharedIcons.end()) return found->second;
  }
  detail::GdiObject object;
  object.kind = detail::GdiKind::Icon;
  // A copy, so the icon does not depend on the template afterwards.
  object.picture = *picture;
  object.resourceId = id;
  object.shared = shared;
  auto handle = reinterpret_cast<HICON>(detail::AddGdiObject(std::move(object)));
  // The cached handle stays valid because DestroyIcon leaves shared icons in the table.
  if (shared) table.sharedIcons[{id, width}] = handle;
  return handle;
}

}  // namespace

HICON LoadIconW(HINSTANCE /*instance*/, LPCWSTR name) {
  return MakeIcon(ResourceIdOf(name), kDefaultIconSize, true);
}

// The picture is chosen by width alone; height has no influence. Width 0 passes the check and
// takes the first picture.
HANDLE LoadImageW(HINSTANCE /*instance*/, LPCWSTR name, UINT type, int width, int /*height*/, UINT flags) {
  if (type != IMAGE_ICON || width < 0) return nullptr;
  return MakeIcon(ResourceIdOf(name), width, (flags & LR_SHARED) != 0);
}

BOOL DestroyIcon(HICON icon) {
  if (icon == nullptr) return FALSE;
  // This lookup counts nothing, so a dead handle is recorded as a bad release just once, by the
  // release below.
  detail::GdiObject* object = detail::FindGdiObject(icon, detail::GdiKind::Icon);
  if (object != nullptr && object->shared) return TRUE;  // shared icons stay
  return detail::ReleaseGdiObject(icon, detail::GdiKind::Icon) ? TRUE : FALSE;
}

// The pointer refers to the icon's own entry in the table and must not be kept past DestroyIcon or
// a reset.
const IconImage* IconPicture(HICON icon) {
  detail::GdiObject* object = detail::FindGdiObject(icon, detail::GdiKind::Icon);
  return object == nullptr ? nullptr : &object->picture;
}

int IconResourceId(HICON icon) {
  detail::GdiObject* object = detail::FindGdiObject(icon, detail::GdiKind::Icon);
  return object == nullptr ? 0 : object->resourceId;
}

HIMAGELIST ImageList_Create(int width, int height, UINT /*flags*/, int initial, int /*grow*/) {
  if (width <= 0 || height <= 0 || initial < 0) return nullptr;
  detail::GdiObject object;
  object.kind = detail::GdiKind::ImageList;
  object.width = width;
  object.height = height;
  // Only sets memory aside; the list still starts with no images, and its first index is 0.
  object.images.reserve(static_cast<std::size_t>(initial));
  return reinterpret_cast<HIMAGELIST>(detail::AddGdiObject(std::move(object)));
}

// Stores a copy of the picture at its own size, without scaling it to the list's. The icon may
// therefore be destroyed as soon as this returns.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  detail::GdiObject* images = detail::FindGdiObject(list, detail::GdiKind::ImageList);
  const IconImage* picture = IconPicture(icon);
  if (images == nullptr || picture == nullptr) return -1;
  if (index == -1) {
    images->images.push_back(*picture);
    return static_cast<int>(images->images.size()) - 1;
  }
  // An index equal to the count is refused rather than appended: a list of 3 images accepts 0 to
  // 2, and only -1 adds a fourth.
  if (index < 0 || index >= static_cast<int>(images->images.size())) return -1;
  images->images[static_cast<std::size_t>(index)] = *picture;
  return index;
}

int ImageList_AddIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }

int ImageList_GetImageCount(HIMAGELIST list) {
  detail::GdiObject* images = detail::FindGdiObject(list, detail::GdiKind::ImageList);
  return images == nullptr ? 0 : static_cast<int>(images->images.size());
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  if (list == nullptr) return FALSE;
  return detail::ReleaseGdiObject(list, detail::GdiKind::ImageList) ? TRUE : FALSE;
}

// Appending an image may move the others in memory, so fetch the pointer again after
// ImageList_ReplaceIcon or ImageList_AddIcon.
const IconImage* ImageListPicture(HIMAGELIST list, int index) {
  detail::GdiObject* images = detail::FindGdiObject(list, detail::GdiKind::ImageList);
  if (images == nullptr || index < 0 || index >= static_cast<int>(images->images.size())) return nullptr;
  return &images->images[static_cast<std::size_t>(index)];
}

// Either output may be null when the caller needs just one side; neither is written for a dead
// list.
bool ImageListSize(HIMAGELIST list, int* width, int* height) {
  detail::GdiObject* images = detail::FindGdiObject(list, detail::GdiKind::ImageList);
  if (images == nullptr) return false;
  if (width != nullptr) *width = images->width;
  if (height != nullptr) *height = images->height;
  return true;
}

}  // namespace plat
