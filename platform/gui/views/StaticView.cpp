// "STATIC": a label (left, centred or right, wrapped) or an icon. Its
// colours are the parent's answer to WM_CTLCOLORSTATIC, asked as drawing a
// static on the device asks; with SS_NOTIFY a tap reports STN_CLICKED.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <optional>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/Icons.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"

namespace plat::gui {

namespace {

// Classic alignment styles of a static.
constexpr DWORD kStaticCenter = 0x0001u;
constexpr DWORD kStaticRight = 0x0002u;
constexpr COLORREF kDefaultText = RGB(0, 0, 0);
constexpr COLORREF kDefaultBack = RGB(0xFF, 0xFF, 0xFF);

Fl_Color ToFl(COLORREF color) {
  return fl_rgb_color(static_cast<uchar>(color & 0xFF), static_cast<uchar>((color >> 8) & 0xFF),
                      static_cast<uchar>((color >> 16) & 0xFF));
}

// A label that does not fit its box at its font's size (a long mail
// address, a descender on the last line) is drawn a little smaller rather
// than cut, down to this share of the size.
constexpr int kMinFitPercent = 75;

int FittedLabelSize(const char* label, Fl_Font face, int size, int width, int height) {
  const int smallest = std::max(1, size * kMinFitPercent / 100);
  for (int tried = size; tried > smallest; --tried) {
    fl_font(face, tried);
    int measuredWidth = width;
    int measuredHeight = 0;
    fl_measure(label, measuredWidth, measuredHeight, 1);
    if (measuredWidth <= width && measuredHeight <= height) {
      return tried;
    }
  }
  return smallest;
}

// FLTK keeps a label aligned left or right this far from the sides.
constexpr int kFltkSideInset = 3;
constexpr int kFltkInsetFrom = 11;
// Logical pixels a grown label keeps from what stands beside it.
constexpr int kGrowthGap = 2;

// How far right a one-line label may grow, in logical screen pixels: up to
// the nearest control beside it, the group box around it, or the side of
// its window.
LONG RightLimit(HWND label) {
  RECT self;
  RECT outer;
  HWND parent = GetParent(label);
  if (!GetWindowRect(label, &self) || !GetWindowRect(parent, &outer)) {
    return 0;
  }
  LONG limit = outer.right - kGrowthGap;
  for (HWND sibling : ChildWindows(parent)) {
    RECT other;
    if (sibling == label || IsWindowVisible(sibling) == FALSE || !GetWindowRect(sibling, &other)) {
      continue;
    }
    if (other.top >= self.bottom || self.top >= other.bottom) {
      continue;  // above or below: not in the way
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(sibling, GWL_STYLE));
    const bool frame =
        ClassNameOf(sibling) == std::u16string(WC_BUTTONW) && (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (frame && other.left <= self.left && other.right >= self.right) {
      limit = std::min(limit, other.right - kGrowthGap);
    } else if (other.left >= self.right) {
      limit = std::min(limit, other.left - kGrowthGap);
    }
  }
  return limit;
}

// A box that reports taps.
class TapBox : public Fl_Box {
 public:
  using Fl_Box::Fl_Box;

 protected:
  int handle(int event) override {
    if (event == FL_PUSH) {
      return 1;
    }
    if (event == FL_RELEASE && Fl::event_inside(this)) {
      do_callback();
      return 1;
    }
    return Fl_Box::handle(event);
  }
};

struct Colors {
  COLORREF text = kDefaultText;
  COLORREF back = kDefaultBack;
  bool operator==(const Colors&) const = default;
};

Colors AskColors(HWND window) {
  Colors colors;
  HDC dc = GetDC(window);
  if (dc == nullptr) {
    return colors;
  }
  SetTextColor(dc, kDefaultText);
  SetBkColor(dc, kDefaultBack);
  HBRUSH brush = RequestStaticColors(window, dc);
  colors.text = GetTextColor(dc);
  COLORREF brushColor = 0;
  if (brush != nullptr && BrushColor(brush, &brushColor)) {
    colors.back = brushColor;
  }
  ReleaseDC(window, dc);
  return colors;
}

class StaticView : public View {
 public:
  StaticView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), box_(&AddChild<TapBox>(frame, 0, 0, 1, 1)) {
    box_->box(FL_FLAT_BOX);
    box_->callback(
        [](Fl_Widget*, void* data) {
          HWND handle = static_cast<StaticView*>(data)->Handle();
          static_cast<StaticView*>(data)->Post([handle] { TapStatic(handle); });
        },
        this);
  }

  Fl_Widget& Widget() override { return *box_; }

  void Describe(DumpLine& line, DumpWriter& /*items*/) override {
    if (image_) {
      line.Int("icon", image_->Width());
    } else {
      line.Text("shows", shownText_);
    }
    if (colors_) {
      line.Int("ink", static_cast<long long>(colors_->text))
          .Int("paper", static_cast<long long>(colors_->back));
    }
  }

  void SyncModel(const WindowState& state, bool dirty) override {
    const auto* model = GetModel<StaticModel>(Handle());
    if (model == nullptr) {
      return;
    }
    bool changed = false;
    if ((state.style & SS_TYPEMASK) == SS_ICON) {
      changed = SyncIcon(model->icon);
    } else if (state.text != text_ || state.style != style_) {
      text_ = state.text;
      style_ = state.style;
      shownText_ = (style_ & SS_NOPREFIX) != 0 ? text_ : StripMnemonics(text_);
      box_->copy_label(FltkLabel(shownText_, LabelUse::kWidget).c_str());
      const DWORD kind = style_ & SS_TYPEMASK;
      const Fl_Align across = kind == kStaticCenter  ? FL_ALIGN_CENTER
                              : kind == kStaticRight ? FL_ALIGN_RIGHT
                                                     : FL_ALIGN_LEFT;
      box_->align(across | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
      changed = true;
    }
    if (changed || state.place.w != grownFrom_ || FontOf(model->font) != font_) {
      Grow(state, FontOf(model->font));
    }
    const FltkFont font = FontOf(model->font);
    if (font != font_) {
      font_ = font;
      box_->labelfont(font.face);
      changed = true;
    }
    if (changed || box_->w() != fittedWidth_ || box_->h() != fittedHeight_) {
      fittedWidth_ = box_->w();
      fittedHeight_ = box_->h();
      const bool inset =
          fittedWidth_ > kFltkInsetFrom && (box_->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT)) != 0;
      const int room = fittedWidth_ - (inset ? 2 * kFltkSideInset : 0);
      const int size = box_->label() != nullptr ? FittedLabelSize(box_->label(), font_.face,
                                                                  font_.size, room, fittedHeight_)
                                                : font_.size;
      if (size != box_->labelsize()) {
        box_->labelsize(size);
        changed = true;
      }
    }
    if (dirty || changed || !colors_) {
      const Colors colors = AskColors(Handle());
      if (!colors_ || !(*colors_ == colors)) {
        colors_ = colors;
        box_->labelcolor(ToFl(colors.text));
        box_->color(ToFl(colors.back));
        changed = true;
      }
    }
    if (changed) {
      Redraw();
    }
  }

 private:
  Fl_Box* box_;
  std::u16string text_;
  std::u16string shownText_;
  DWORD style_ = 0;
  FltkFont font_;
  int fittedWidth_ = -1;
  int fittedHeight_ = -1;
  int grownFrom_ = -1;  // the window's width the growth was worked out for
  int growth_ = 0;      // logical pixels added at the right

  Box ShownPlace(const Box& place) const override {
    return {place.x, place.y, place.w + growth_, place.h};
  }

  // A one-line label whose text is wider than its window (a long mail
  // address) grows into the free room beside it, so it is not cut; what
  // still does not fit is drawn smaller (FittedLabelSize).
  void Grow(const WindowState& state, const FltkFont& font) {
    grownFrom_ = state.place.w;
    int growth = 0;
    const Scale& scale = GetScale();
    if (box_->label() != nullptr && (style_ & SS_TYPEMASK) != SS_ICON) {
      fl_font(font.face, font.size);
      int width = 0;
      int height = 0;
      fl_measure(box_->label(), width, height, 1);
      const int needed = scale.ToLogicalCeil(width + 2 * kFltkSideInset);
      const bool oneLine = scale.ToDesktop(state.place.h) < 2 * fl_height();
      if (oneLine && needed > state.place.w) {
        RECT self;
        if (GetWindowRect(Handle(), &self)) {
          growth = std::clamp(needed - state.place.w, 0,
                              std::max(0, static_cast<int>(RightLimit(Handle()) - self.right)));
        }
      }
    }
    if (growth != growth_) {
      growth_ = growth;
      SyncWindow(state);
    }
  }
  std::optional<Colors> colors_;
  HICON icon_ = nullptr;
  std::unique_ptr<PlatformImage> image_;

  bool SyncIcon(HICON icon) {
    if (icon == icon_ && (image_ != nullptr || icon == nullptr)) {
      return false;
    }
    icon_ = icon;
    box_->image(nullptr);
    image_.reset();
    if (const IconImage* picture = icon != nullptr ? IconPicture(icon) : nullptr) {
      image_ = std::make_unique<PlatformImage>(*picture, GetScale().Factor());
      box_->image(image_->Image());
      box_->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<View> MakeStaticView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<StaticView>(window, frame, context);
}

}  // namespace plat::gui
