// "LISTBOX": the lines, the selected one and the top index from the model.
//
// The lines are the model's own (ModelListBrowser): a list that grew at its
// end, as the search results do, costs a paint nothing but the lines in
// view; one changed otherwise starts afresh at its top.
#include <FL/Fl.H>

#include <cstdint>
#include <map>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/ModelListBrowser.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

// Keeps no lines, only what was last shown of the model (count, reshapes, top index). From these
// SyncModel() tells whether the list merely grew, and can keep its scroll position, or has to
// start afresh.
class ListBoxView : public View {
 public:
  ListBoxView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), list_(&AddChild<ModelListBrowser>(frame, 0, 0, 1, 1)) {
    list_->SetSource(window);
    list_->box(FL_BORDER_BOX);
    list_->color(FL_WHITE);
    list_->has_scrollbar(Fl_Browser_::VERTICAL);
    list_->scrollbar_size(GetScale().ScrollbarWidth());
    list_->onTap = [this](int index) {
      // FLTK has already selected the tapped line by now, so the model's selection is put back
      // before the tap is posted.
      ShowSelection();  // the model decides what is selected
      if (index >= 0) {
        HWND handle = Handle();
        Post([handle, index] { TapListItem(handle, index); });
      }
    };
  }

  Fl_Widget& Widget() override { return *list_; }

  void Describe(DumpLine& line, DumpWriter& items) override {
    const int count = list_->Count();
    line.Int("sel", list_->ShownSelection())
        .Int("count", count)
        .Int("top", count > 0 ? list_->TopIndex() : -1);
    std::map<int, Box> displayed;
    const Box origin = ScreenPlaceOf(*list_);
    for (const DisplayedLine& shown : list_->DisplayedLines()) {
      // Moves the line from the list's FLTK coordinates to the screen's: with the list at x 5 and
      // its screen place at 105, a line at 6 comes out at 106.
      displayed[shown.index] = {shown.place.x - list_->x() + origin.x,
                                shown.place.y - list_->y() + origin.y, shown.place.w,
                                shown.place.h};
    }
    for (int i = 0; i < count; ++i) {
      DumpLine item("item");
      item.Int("index", i).Text("text", list_->Line(i));
      // Lines scrolled out of view are still listed, but without a place.
      if (auto found = displayed.find(i); found != displayed.end()) {
        item.Place("place", found->second);
      }
      items.Add(item);
    }
  }

  void SyncModel(const WindowState& /*state*/, bool dirty) override {
    const auto* model = GetModel<ListBoxModel>(Handle());
    if (model == nullptr) {
      return;
    }
    const FltkFont font = FontOf(model->font);
    bool changed = false;
    // The font is set before any scrolling, since ShowTop() multiplies by a row height that
    // depends on it.
    if (font.face != list_->textfont() || font.size != list_->textsize()) {
      list_->textfont(font.face);
      list_->textsize(font.size);
      changed = true;
    }
    // first_ is needed because a new, empty model can match the initial zero counts.
    if (dirty || first_ || model->Count() != shownCount_ || model->reshapes != shownReshapes_) {
      // Growing from 5 lines to 8 with the same reshapes value is no reshaping; shrinking from 8
      // to 5 is.
      const bool reshaped =
          first_ || model->reshapes != shownReshapes_ || model->Count() < shownCount_;
      first_ = false;
      shownReshapes_ = model->reshapes;
      shownCount_ = model->Count();
      list_->Refresh(reshaped);
      if (reshaped) {
        // A reshaping Refresh() lost the scroll position, so the model's top index must be applied
        // again even if it is the same as before.
        shownTop_ = -1;
      }
      // Only a changed top index scrolls the list; otherwise each added line would undo the user's
      // own scrolling.
      if (model->topIndex != shownTop_) {
        shownTop_ = model->topIndex;
        if (model->Valid(shownTop_)) {
          list_->ShowTop(shownTop_);
        }
      }
      // Has to follow Refresh(), which may have dropped the selection.
      ShowSelection();
      changed = true;
    }
    if (changed) {
      Redraw();
    }
  }

 private:
  ModelListBrowser* list_;
  std::uint64_t shownReshapes_ = 0;
  int shownCount_ = 0;
  int shownTop_ = -1;
  bool first_ = true;

  void ShowSelection() {
    const auto* model = GetModel<ListBoxModel>(Handle());
    list_->ShowSelection(model != nullptr ? model->selection : -1);
  }
};

}  // namespace

std::unique_ptr<View> MakeListBoxView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<ListBoxView>(window, frame, context);
}

}  // namespace plat::gui
