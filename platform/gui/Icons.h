// The platform's 16-colour pictures (icons, image lists) as FLTK images,
// enlarged by the scale with square pixels, transparent where the picture
// says so.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Gdi.h"

namespace plat::gui {

class PlatformImage {
 public:
  PlatformImage(const IconImage& picture, int scale);
  Fl_RGB_Image& Image() { return *image_; }
  int Width() const { return image_->w(); }
  int Height() const { return image_->h(); }

 private:
  std::vector<unsigned char> pixels_;  // RGBA, kept for the image's life
  std::unique_ptr<Fl_RGB_Image> image_;
};

// RGBA bytes of a picture at a scale; exposed for tests.
std::vector<unsigned char> ScaledRgba(const IconImage& picture, int scale);

}  // namespace plat::gui
