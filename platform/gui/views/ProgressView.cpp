// "msctls_progress32": the bar from the model's range and position.
#include <FL/Fl_Progress.H>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/Palette.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"

namespace plat::gui {

namespace {

// Display only: it posts no actions, and values flow from the model to the bar alone.
class ProgressView : public View {
 public:
  ProgressView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), bar_(&AddChild<Fl_Progress>(frame, 0, 0, 1, 1)) {
    bar_->box(FL_BORDER_BOX);
    bar_->color(FL_WHITE);
    bar_->selection_color(kLitColor);
  }

  Fl_Widget& Widget() override { return *bar_; }

  // Reads the bar rather than the model, so the dump tells what is shown: an empty range of 5 to 5
  // appears as low 5 and high 6.
  void Describe(DumpLine& line, DumpWriter& /*items*/) override {
    line.Int("low", static_cast<long long>(bar_->minimum()))
        .Int("high", static_cast<long long>(bar_->maximum()))
        .Int("value", static_cast<long long>(bar_->value()));
  }

  void SyncModel(const WindowState& /*state*/, bool /*dirty*/) override {
    const auto* model = GetModel<ProgressModel>(Handle());
    if (model == nullptr) {
      return;
    }
    const float low = static_cast<float>(model->low);
    // An empty range shows an empty bar rather than dividing by nothing.
    const float high = model->high > model->low ? static_cast<float>(model->high) : low + 1;
    const float value = static_cast<float>(model->position);
    // Compares with what the bar already holds, including the replaced upper end. A range of 5 to
    // 5 gives a high of 6 on every sync, so it causes no repeated repaint. The position is handed
    // over as it is, without being limited to the range here.
    if (low != bar_->minimum() || high != bar_->maximum() || value != bar_->value()) {
      bar_->minimum(low);
      bar_->maximum(high);
      bar_->value(value);
      Redraw();
    }
  }

 private:
  Fl_Progress* bar_;
};

}  // namespace

std::unique_ptr<View> MakeProgressView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<ProgressView>(window, frame, context);
}

}  // namespace plat::gui
