/*
 * Builds enlarged copies of an icon, one for each entry in kWindowIconSizes that yields a picture,
 * and hands them to FLTK in one call, reloading the icon from its resource at the wanted side
 * where it can.
 */
#include "platform/gui/WindowIcon.h"

#include <memory>
#include <vector>

#include "platform/gui/Icons.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"

namespace plat::gui {

namespace {

constexpr int kLargeImage = 32;
constexpr int kSmallImage = 16;

// The resource's image of `side` pixels when it has one, else the icon's own.
const IconImage* PictureOfSide(HICON icon, int side, HICON& loaded) {
  loaded = nullptr;
  if (const int id = IconResourceId(icon); id != 0) {
    loaded = static_cast<HICON>(
        LoadImageW(nullptr, MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
    const IconImage* picture = loaded != nullptr ? IconPicture(loaded) : nullptr;
    if (picture != nullptr && picture->width == side) return picture;
  }
  return IconPicture(icon);
}

}  // namespace

bool SetWindowIcon(Fl_Window& window, HICON icon) {
  std::vector<std::unique_ptr<PlatformImage>> images;
  for (const int size : kWindowIconSizes) {
    // 48 is no multiple of 32, so it takes the 16-pixel picture three times over; 64 takes the
    // 32-pixel one twice.
    const int side = size % kLargeImage == 0 ? kLargeImage : kSmallImage;
    HICON loaded = nullptr;
    const IconImage* picture = PictureOfSide(icon, side, loaded);
    if (picture != nullptr && picture->width > 0) {
      // A fallback picture can be wider than the size: 16 / 32 is 0, and max keeps the factor at
      // 1.
      images.push_back(
          std::make_unique<PlatformImage>(*picture, std::max(1, size / picture->width)));
    }
    // The picture may belong to this icon, so it goes only after the image is built from it.
    if (loaded != nullptr) DestroyIcon(loaded);
  }
  if (images.empty()) return false;
  std::vector<const Fl_RGB_Image*> shown;
  for (const auto& image : images) shown.push_back(&image->Image());
  window.icons(shown.data(), static_cast<int>(shown.size()));  // FLTK keeps copies
  return true;
}

}  // namespace plat::gui
