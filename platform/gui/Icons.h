// The platform's 16-colour pictures (icons, image lists) as FLTK images,
// drawn afresh at the scale pixel by pixel: each picture pixel becomes the
// desktop pixels the scale gives it (Scale::ToDesktop), so a picture at 1.5
// is crisp, its pixels one or two desktop pixels wide, never smoothed.
// Transparent where the picture says so.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Gdi.h"

namespace plat::gui {

class PlatformImage {
 public:
  PlatformImage(const IconImage& picture, double scale);
  Fl_RGB_Image& Image() { return *image_; }
  int Width() const { return image_->w(); }
  int Height() const { return image_->h(); }

 private:
  std::vector<unsigned char> pixels_;  // RGBA, kept for the image's life
  std::unique_ptr<Fl_RGB_Image> image_;
};

// The pictures of image lists as images, each made once, at the first
// scale asked for (the views that hold them are made anew at a new scale).
class ImageListImages {
 public:
  // None for no list, a negative index or an index the list does not hold.
  Fl_RGB_Image* Get(HIMAGELIST list, int index, double scale);

 private:
  std::map<std::pair<HIMAGELIST, int>, std::unique_ptr<PlatformImage>> images_;
};

// RGBA bytes of a picture at a scale; exposed for tests.
std::vector<unsigned char> ScaledRgba(const IconImage& picture, double scale);

// The tree's expand and collapse buttons, "+" or "-" in a small box, drawn
// at the scale (FLTK's own are fixed 11-pixel pictures, tiny at scale 3).
inline constexpr int kExpanderSide = 9;  // logical pixels
class ExpanderImage {
 public:
  ExpanderImage(double scale, bool plus);
  Fl_RGB_Image& Image() { return *image_; }

 private:
  std::vector<unsigned char> pixels_;
  std::unique_ptr<Fl_RGB_Image> image_;
};
std::vector<unsigned char> ExpanderRgba(double scale, bool plus);

}  // namespace plat::gui
