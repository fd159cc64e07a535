// "COMBOBOX" (drop-down list): a field showing the selected item and an
// arrow; the opened list is a popup that follows the model's droppedDown,
// so a program's CB_SHOWDROPDOWN and a user's tap open it the same way.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "platform/gui/FitText.h"
#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

// The field of a drop-down list, in logical pixels; the rest of the
// window's height is the opened list's.
constexpr int kFieldHeight = 20;
constexpr int kArrowWidth = 14;
constexpr int kTextMargin = 3;

// Draws whatever ComboView last put in its public members and keeps no link to the model.
// Assigning to them paints nothing, so a caller that changes one must ask for the redraw itself,
// as SyncModel() does.
class DropField : public Fl_Widget {
 public:
  DropField(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}
  std::string text;  // UTF-8, drawn as it is
  Fl_Font face = FL_HELVETICA;
  int size = 0;
  int arrowWidth = 0;
  int margin = 0;

 protected:
  void draw() override {
    fl_color(active_r() ? FL_WHITE : FL_BACKGROUND_COLOR);
    fl_rectf(x(), y(), w(), h());
    fl_color(FL_BLACK);
    fl_rect(x(), y(), w(), h());
    const int arrowLeft = x() + w() - arrowWidth;
    fl_color(active_r() ? FL_BLACK : FL_INACTIVE_COLOR);
    // The arrow scales with its column: a width of 14 gives half = 3, so the triangle is 6 wide,
    // with its top 1 above the middle and its tip 1 below.
    const int cx = arrowLeft + arrowWidth / 2;
    const int cy = y() + h() / 2;
    const int half = arrowWidth / 4;
    fl_polygon(cx - half, cy - half / 2, cx + half, cy - half / 2, cx, cy + half / 2);
    fl_font(face, size);
    // The clip ends where the arrow column begins, while the text is fitted to one margin less.
    // With w 100, arrow 14 and margin 3, the clip is 83 wide and the text gets 80.
    fl_push_clip(x() + margin, y(), w() - arrowWidth - margin, h());
    const std::string shown = FitToWidth(text, w() - arrowWidth - 2 * margin);
    // fl_draw() wants the baseline, and fl_height() and fl_descent() answer for the current font,
    // so fl_font() has to come first. In a field 20 high, a font 14 high with descent 3 has its
    // baseline at 14.
    fl_draw(shown.c_str(), x() + margin, y() + (h() + fl_height()) / 2 - fl_descent());
    fl_pop_clip();
  }
  int handle(int event) override {
    if (event == FL_PUSH) {
      do_callback();
      return 1;
    }
    return Fl_Widget::handle(event);
  }
};

// A tap only posts DropDownCombo(). The popup opens or closes when SyncModel() finds that the
// model's droppedDown has changed, and a choice from the list goes back the same way, as a posted
// action.
class ComboView : public View {
 public:
  ComboView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), field_(&AddChild<DropField>(frame, 0, 0, 1, 1)) {
    field_->arrowWidth = GetScale().ToDesktop(kArrowWidth);
    field_->margin = GetScale().ToDesktop(kTextMargin);
    field_->callback(
        [](Fl_Widget*, void* data) {
          auto* view = static_cast<ComboView*>(data);
          HWND handle = view->Handle();
          // Whether the tap opens or closes is settled now, from what the user sees. The action
          // holds only copies, so it does not need the view when it runs.
          const bool open = !view->ListOpen();
          view->Post([handle, open] { DropDownCombo(handle, open); });
        },
        this);
  }

  Fl_Widget& Widget() override { return *field_; }

  void Describe(DumpLine& line, DumpWriter& items) override {
    line.Utf8("shows", field_->text).Flag("open", ListOpen());
    if (const auto* shown = GetModel<ComboModel>(Handle());
        shown != nullptr && shown->droppedDown) {
      line.Int("hot", shown->hot);
    }
    const auto* model = GetModel<ComboModel>(Handle());
    if (model == nullptr) {
      return;
    }
    line.Int("sel", model->selection).Int("count", model->Count());
    for (int i = 0; i < model->Count(); ++i) {
      items.Add(DumpLine("item")
                    .Int("index", i)
                    .Text("text", model->items[static_cast<std::size_t>(i)].text));
    }
  }

  // A window 120 high shows a field of 20, and one only 15 high keeps its 15. OpenList() gives the
  // remaining height to the list.
  Box ShownPlace(const Box& place) const override {
    return {place.x, place.y, place.w, place.h < kFieldHeight ? place.h : kFieldHeight};
  }

  void SyncModel(const WindowState& state, bool dirty) override {
    const auto* model = GetModel<ComboModel>(Handle());
    if (model == nullptr) {
      return;
    }
    // Must be stored before OpenList() is called below, which works out the list's greatest height
    // from it.
    windowHeight_ = state.place.h;
    const FltkFont font = FontOf(model->font);
    const std::string text =
        model->Valid(model->selection)
            ? ToUtf8(model->items[static_cast<std::size_t>(model->selection)].text)
            : std::string();
    if (text != field_->text || font.face != field_->face || font.size != field_->size) {
      field_->text = text;
      field_->face = font.face;
      field_->size = font.size;
      Redraw();
    }
    // A list that is gone while droppedDown is still set would be opened again by the next sync.
    // That is why the callback given in OpenList() clears the flag in the model even when nothing
    // was chosen.
    if (model->droppedDown && !ListOpen()) {
      OpenList(*model);
    } else if (!model->droppedDown && ListOpen()) {
      Context().popups.Close();
      listSerial_ = 0;
    } else if (dirty && ListOpen()) {
      if (model->items.size() != shownItems_ || model->reshapes != shownReshapes_) {
        // Items changed under an open list: show them afresh.
        OpenList(*model);
      } else if (auto* list = dynamic_cast<DropListWindow*>(Context().popups.Current())) {
        // The lines are the same, so the popup stays and only its highlight follows the model.
        list->ShowHot(model->hot);
      }
    }
  }

  void Detach() override {
    // Only this view's own popup is closed; one with another serial is left alone.
    if (ListOpen()) {
      Context().popups.Close();
    }
    View::Detach();
  }

 private:
  DropField* field_;
  unsigned long long listSerial_ = 0;  // of the popup this list opened, 0 for none
  // The item count and reshapes value the open list was built from; a difference from the model
  // makes SyncModel() build it again.
  std::size_t shownItems_ = 0;
  std::uint64_t shownReshapes_ = 0;
  int windowHeight_ = 0;

  // The serial tells this list from a popup opened later by someone else: if this one got 7 and
  // the current one is 8, the answer is false although listSerial_ is still set.
  bool ListOpen() {
    return listSerial_ != 0 && Context().popups.CurrentSerial() == listSerial_ &&
           Context().popups.IsOpen();
  }

  void OpenList(const ComboModel& model) {
    std::vector<std::u16string> items;
    items.reserve(model.items.size());
    for (const ListItem& item : model.items) {
      items.push_back(item.text);
    }
    const Fl_Window* frame = field_->window();
    // The field's position is relative to its FLTK window, so the window's own position is added.
    const Box anchor{field_->x() + (frame ? frame->x() : 0), field_->y() + (frame ? frame->y() : 0),
                     field_->w(), field_->h()};
    const int width = GetScale().ToDesktop(model.droppedWidth);
    // A window 120 high leaves 100 logical pixels for the list. One no higher than the field gives
    // zero or less, which is passed on as 0.
    const int maxHeight = GetScale().ToDesktop(windowHeight_ - kFieldHeight);
    HWND handle = Handle();
    // The choice may come after this view is gone (the popup closes last when
    // the back end shuts down): it captures only the handle and the queue.
    UserActions* actions = &Context().actions;
    // Stays 0 until the new popup's serial is known, so ListOpen() is false for anything that asks
    // during the opening.
    listSerial_ = 0;
    shownItems_ = items.size();
    shownReshapes_ = model.reshapes;
    Context().popups.OpenDropList(
        anchor, Context().popupBounds, width, items, model.hot,
        [actions, handle](int index) {
          actions->Post([handle, index] {
            // Closing comes first and is done for every outcome; a negative index means no item to
            // tap.
            DropDownCombo(handle, false);
            if (index >= 0) {
              TapComboItem(handle, index);
            }
          });
        },
        maxHeight > 0 ? maxHeight : 0);
    listSerial_ = Context().popups.CurrentSerial();
  }
};

}  // namespace

std::unique_ptr<View> MakeComboView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<ComboView>(window, frame, context);
}

}  // namespace plat::gui
