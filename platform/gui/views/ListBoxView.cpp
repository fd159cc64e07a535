// "LISTBOX": the items, the selected one and the top index from the model.
//
// The items are compared with what the browser shows only when the list
// asked for a repaint; a list that grew at its end (the search results)
// gets only the new lines.
#include <FL/Fl.H>
#include <map>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/RowBrowser.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

class ListBoxView : public View {
 public:
  ListBoxView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), list_(&AddChild<RowBrowser>(frame, 0, 0, 1, 1)) {
    list_->box(FL_BORDER_BOX);
    list_->color(FL_WHITE);
    list_->has_scrollbar(Fl_Browser_::VERTICAL);
    list_->scrollbar_size(GetScale().ScrollbarWidth());
    list_->when(FL_WHEN_RELEASE_ALWAYS);
    list_->callback(
        [](Fl_Widget*, void* data) {
          auto* view = static_cast<ListBoxView*>(data);
          const int line = view->list_->value();
          view->ShowSelection();  // the model decides what is selected
          if (line > 0 && Fl::event() == FL_RELEASE) {
            HWND handle = view->Handle();
            view->Post([handle, line] { TapListItem(handle, line - 1); });
          }
        },
        this);
  }

  Fl_Widget& Widget() override { return *list_; }

  void Describe(DumpLine& line, DumpWriter& items) override {
    line.Int("sel", list_->value() - 1).Int("count", list_->size()).Int("top", list_->topline() - 1);
    std::map<int, Box> displayed;
    const Box origin = ScreenPlaceOf(*list_);
    for (const DisplayedLine& shown : list_->DisplayedLines()) {
      displayed[shown.index] = {shown.place.x - list_->x() + origin.x, shown.place.y - list_->y() + origin.y,
                                shown.place.w, shown.place.h};
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
      DumpLine item("item");
      item.Int("index", static_cast<long long>(i)).Text("text", shown_[i]);
      if (auto found = displayed.find(static_cast<int>(i)); found != displayed.end()) {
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
    if (font.face != list_->textfont() || font.size != list_->textsize()) {
      list_->textfont(font.face);
      list_->textsize(font.size);
      changed = true;
    }
    if (dirty || first_) {
      first_ = false;
      changed = SyncItems(*model) || changed;
      if (model->topIndex != shownTop_) {
        shownTop_ = model->topIndex;
        if (model->Valid(shownTop_)) {
          list_->topline(shownTop_ + 1);
        }
      }
      ShowSelection();
      changed = true;
    }
    if (changed) {
      Redraw();
    }
  }

 private:
  RowBrowser* list_;
  std::vector<std::u16string> shown_;
  int shownTop_ = -1;
  bool first_ = true;

  bool SyncItems(const ListBoxModel& model) {
    std::size_t same = 0;
    const std::size_t count = model.items.size();
    while (same < count && same < shown_.size() && model.items[same].text == shown_[same]) {
      ++same;
    }
    if (same == count && same == shown_.size()) {
      return false;
    }
    // Lines after the common start go, then the model's rest is added.
    while (shown_.size() > same) {
      list_->remove(static_cast<int>(shown_.size()));
      shown_.pop_back();
    }
    for (std::size_t i = same; i < count; ++i) {
      shown_.push_back(model.items[i].text);
      list_->add(FltkLabel(shown_.back(), LabelUse::kBrowserLine).c_str());
    }
    return true;
  }

  void ShowSelection() {
    const auto* model = GetModel<ListBoxModel>(Handle());
    const int line = model != nullptr && model->Valid(model->selection) ? model->selection + 1 : 0;
    if (list_->value() != line) {
      if (line == 0) {
        list_->deselect();
      } else {
        list_->value(line);
      }
    }
  }
};

}  // namespace

std::unique_ptr<View> MakeListBoxView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<ListBoxView>(window, frame, context);
}

}  // namespace plat::gui
