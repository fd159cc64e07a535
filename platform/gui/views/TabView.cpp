// "SysTabControl32": a strip of tabs across the top (each its image and its
// text) over the page area, which the page's controls lie on.
#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/Icons.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/Palette.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

// Logical pixels.
constexpr int kStripHeight = 24;
constexpr int kTabPadding = 8;
constexpr int kMinTabWidth = 36;
constexpr Fl_Color kTabColor = Rgb(0xE4, 0xE8, 0xF0);
constexpr Fl_Color kLineColor = Rgb(0x60, 0x60, 0x60);

// A tab as SyncModel measured it. Places count from the widget's left, so a moved widget needs no
// new layout.
struct ShownTab {
  std::string text;  // UTF-8, drawn as it is
  Fl_RGB_Image* image = nullptr;
  int left = 0;  // desktop pixels from the widget's left
  int width = 0;
};

// Only shows and reports: a tap calls onTap and leaves `selected` alone, while TabView fills the
// fields from the model and asks for the redraw.
class TabStrip : public Fl_Widget {
 public:
  TabStrip(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}
  std::vector<ShownTab> tabs;
  // Drawing compares this with each index, so -1 leaves no tab raised.
  int selected = -1;
  int stripHeight = 0;
  Fl_Font face = FL_HELVETICA;
  int size = 0;
  std::function<void(int)> onTap;

  // Takes window coordinates. A tab covers left up to but not including left + width: with tabs 40
  // and 50 wide, offset 40 belongs to the second. Gives -1 over the page or right of the last tab.
  int TabAt(int px, int py) const {
    if (py < y() || py >= y() + stripHeight) {
      return -1;
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (px >= x() + tabs[i].left && px < x() + tabs[i].left + tabs[i].width) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

 protected:
  void draw() override {
    fl_color(FL_WHITE);
    fl_rectf(x(), y(), w(), h());
    // The strip's last row is also the page frame's top line: with stripHeight 24 it is row 23,
    // and the frame's height of h - 23 ends on the widget's last row.
    const int base = y() + stripHeight - 1;
    fl_color(kLineColor);
    fl_rect(x(), base, w(), h() - stripHeight + 1);
    fl_font(face, size);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      const ShownTab& tab = tabs[i];
      const bool on = static_cast<int>(i) == selected;
      const int left = x() + tab.left;
      const int top = y() + (on ? 0 : 2);
      fl_color(on ? FL_WHITE : kTabColor);
      // The selected tab's fill takes the base row too, which opens it to the page; the others
      // stop a row short and keep the line.
      fl_rectf(left, top, tab.width, base - top + (on ? 1 : 0));
      fl_color(kLineColor);
      fl_xyline(left, top, left + tab.width - 1);
      fl_yxline(left, top, base);
      fl_yxline(left + tab.width - 1, top, base);
      if (on) {
        fl_color(FL_WHITE);
        fl_xyline(left + 1, base, left + tab.width - 2);
      }
      // Must add up the same way as in SyncModel, which sized the tab from this sum, or the
      // content sits off its padding.
      int content = tab.image != nullptr ? tab.image->w() : 0;
      if (!tab.text.empty()) {
        content += static_cast<int>(fl_width(tab.text.c_str())) + (tab.image ? size / 3 : 0);
      }
      int cx = left + (tab.width - content) / 2;
      if (tab.image != nullptr) {
        tab.image->draw(cx, top + (base - top - tab.image->h()) / 2);
        cx += tab.image->w() + size / 3;
      }
      if (!tab.text.empty()) {
        fl_color(active_r() ? FL_BLACK : FL_INACTIVE_COLOR);
        // The baseline that centres the line: with 23 rows above the base, height 15 and descent 3
        // it is 19 - 3 = 16 below the top.
        fl_draw(tab.text.c_str(), cx, top + (base - top + fl_height()) / 2 - fl_descent());
      }
    }
  }
  int handle(int event) override {
    if (event == FL_PUSH) {
      const int tab = TabAt(Fl::event_x(), Fl::event_y());
      if (tab >= 0 && onTap) {
        onTap(tab);
      }
      // A push on the page area returns 0, so FLTK can offer it to other widgets.
      return tab >= 0 ? 1 : 0;
    }
    return Fl_Widget::handle(event);
  }
};

class TabView : public View {
 public:
  TabView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), strip_(&AddChild<TabStrip>(frame, 0, 0, 1, 1)) {
    strip_->stripHeight = GetScale().ToDesktop(kStripHeight);
    strip_->onTap = [this](int index) {
      HWND handle = Handle();
      // The task holds the window handle and not `this`, so it does not need the view to be alive
      // when it runs.
      Post([handle, index] { TapTab(handle, index); });
    };
  }

  Fl_Widget& Widget() override { return *strip_; }

  void Describe(DumpLine& line, DumpWriter& items) override {
    line.Int("sel", strip_->selected).Int("count", static_cast<long long>(strip_->tabs.size()));
    const Box strip = ScreenPlaceOf(*strip_);
    for (std::size_t i = 0; i < strip_->tabs.size(); ++i) {
      const ShownTab& tab = strip_->tabs[i];
      items.Add(DumpLine("tab")
                    .Int("index", static_cast<long long>(i))
                    .Utf8("text", tab.text)
                    .Place("place", {strip.x + tab.left, strip.y, tab.width, strip_->stripHeight}));
    }
  }

  void SyncModel(const WindowState& /*state*/, bool dirty) override {
    const auto* model = GetModel<TabModel>(Handle());
    if (model == nullptr || (!dirty && !first_)) {
      return;
    }
    // Cleared only once a model was found, so the first build still happens when the model comes
    // later without a dirty flag.
    first_ = false;
    const FltkFont font = FontOf(model->font);
    strip_->face = font.face;
    strip_->size = font.size;
    // fl_width measures in the current font, so this comes before the loop.
    fl_font(font.face, font.size);
    strip_->tabs.clear();
    int left = 0;
    const int padding = GetScale().ToDesktop(kTabPadding);
    for (const TabItem& item : model->items) {
      ShownTab tab;
      tab.text = ToUtf8(item.text);
      tab.image = ImageOf(model->images, item.image);
      int content = tab.image != nullptr ? tab.image->w() : 0;
      if (!tab.text.empty()) {
        content += static_cast<int>(fl_width(tab.text.c_str())) + (tab.image ? font.size / 3 : 0);
      }
      tab.left = left;
      // At scale 1, content of 50 gives 50 + 2 * 8 = 66, while content of 10 gives 26 and is
      // raised to 36.
      tab.width = std::max(GetScale().ToDesktop(kMinTabWidth), content + 2 * padding);
      left += tab.width;
      strip_->tabs.push_back(std::move(tab));
    }
    strip_->selected = model->selection;
    Redraw();
  }

 private:
  TabStrip* strip_;
  bool first_ = true;
  ImageListImages images_;

  Fl_RGB_Image* ImageOf(HIMAGELIST list, int index) {
    return images_.Get(list, index, GetScale().Factor());
  }
};

}  // namespace

std::unique_ptr<View> MakeTabView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<TabView>(window, frame, context);
}

}  // namespace plat::gui
