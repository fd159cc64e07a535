// "SysTreeView32": the items, their icons, which are open and the caret,
// from the model; the tree is built again when the model asked for a
// repaint, keeping the scroll position.
//
// FLTK opens, closes and selects items itself when tapped; each such change
// is undone at once and reported through the simulated input, so the
// program's answer (a refused expansion, children inserted on demand)
// decides what shows.
#include <FL/Fl.H>
#include <FL/Fl_Tree.H>


#include "platform/gui/FltkOwnership.h"
#include "platform/gui/Icons.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/views/View.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"

namespace plat::gui {

namespace {

class TreeView : public View {
 public:
  TreeView(HWND window, Fl_Group& frame, ViewContext& context)
      : View(window, context), tree_(&AddChild<Fl_Tree>(frame, 0, 0, 1, 1)) {
    tree_->showroot(0);
    tree_->selectmode(FL_TREE_SELECT_SINGLE);
    tree_->box(FL_BORDER_BOX);
    tree_->color(FL_WHITE);
    tree_->scrollbar_size(GetScale().ScrollbarWidth());
    // FLTK's margins and buttons are in desktop pixels: all scaled, so the
    // tree keeps the handheld's proportions.
    const Scale& scale = GetScale();
    tree_->openicon(&plus_.Image());
    tree_->closeicon(&minus_.Image());
    tree_->connectorwidth(scale.ToDesktop(tree_->connectorwidth()));
    tree_->marginleft(scale.ToDesktop(tree_->marginleft()));
    tree_->margintop(scale.ToDesktop(tree_->margintop()));
    tree_->usericonmarginleft(scale.ToDesktop(tree_->usericonmarginleft()));
    tree_->labelmarginleft(scale.ToDesktop(tree_->labelmarginleft()));
    tree_->linespacing(scale.ToDesktop(tree_->linespacing()));
    tree_->callback([](Fl_Widget*, void* data) { static_cast<TreeView*>(data)->OnTreeEvent(); },
                    this);
  }

  Fl_Widget& Widget() override { return *tree_; }

  void Describe(DumpLine& line, DumpWriter& items) override {
    const Box origin = ScreenPlaceOf(*tree_);
    const int dx = origin.x - tree_->x();
    const int dy = origin.y - tree_->y();
    int count = 0;
    for (Fl_Tree_Item* item = tree_->first(); item != nullptr; item = tree_->next(item)) {
      if (item->user_data() == nullptr || !item->visible_r()) {
        continue;  // the root and the placeholders of unread folders
      }
      ++count;
      const auto* handle = static_cast<HTREEITEM>(item->user_data());
      DumpLine row("treeitem");
      row.Handle("item", handle)
          .Int("depth", item->depth() - 1)
          .Utf8("text", item->label() ? item->label() : "");
      row.Flag("open", item->is_open()).Flag("caret", item == caretItem_);
      // Places are known only for the rows the tree has drawn in view.
      const bool drawn = item->y() + item->h() > tree_->y() &&
                         item->y() < tree_->y() + tree_->h() && item->h() > 0 &&
                         tree_->displayed(item) != 0;
      if (drawn) {
        row.Place("place", {item->label_x() + dx, item->y() + dy, item->label_w(), item->h()});
        if (item->has_children()) {
          const Box button = CollapseIconPlace(*item);
          row.Place("button", {button.x + dx, button.y + dy, button.w, button.h});
        }
      }
      items.Add(row);
    }
    line.Int("items", count);
  }

  void SyncModel(const WindowState& /*state*/, bool dirty) override {
    const auto* model = GetModel<TreeModel>(Handle());
    if (model == nullptr || (!dirty && !first_)) {
      return;
    }
    first_ = false;
    const FltkFont font = FontOf(model->font);
    tree_->item_labelfont(font.face);
    tree_->item_labelsize(font.size);
    const int scrolled = tree_->vposition();
    rebuilding_ = true;
    tree_->clear_children(tree_->root());  // clear() would drop the root too
    caretItem_ = nullptr;
    for (HTREEITEM root : model->roots) {
      AddItem(*model, root, tree_->root());
    }
    if (caretItem_ != nullptr) {
      tree_->select(caretItem_, 0);
    }
    rebuilding_ = false;
    tree_->vposition(scrolled);
    Redraw();
  }

 private:
  Fl_Tree* tree_;
  ExpanderImage plus_{GetScale().Factor(), true};
  ExpanderImage minus_{GetScale().Factor(), false};
  bool first_ = true;
  bool rebuilding_ = false;
  Fl_Tree_Item* caretItem_ = nullptr;
  ImageListImages images_;

  void AddItem(const TreeModel& model, HTREEITEM handle, Fl_Tree_Item* parent) {
    const TreeNode* node = model.Find(handle);
    if (node == nullptr || parent == nullptr) {
      return;
    }
    // Fl_Tree::add(parent, name) takes the name whole; no path escaping.
    Fl_Tree_Item* item = tree_->add(parent, ToUtf8(node->text).c_str());
    if (item == nullptr) {
      return;
    }
    item->user_data(handle);
    const bool caret = model.caret == handle;
    if (caret) {
      caretItem_ = item;
    }
    item->usericon(ImageOf(model.normalImages, caret ? node->selectedImage : node->image));
    for (HTREEITEM child : node->children) {
      AddItem(model, child, item);
    }
    if (node->children.empty() && model.ChildrenFlag(handle) != 0) {
      // A button with no children yet: a placeholder child gives the
      // button; it never shows, as the item stays closed until the program
      // fills it.
      tree_->add(item, "");
    }
    if ((node->state & TVIS_EXPANDED) != 0 && !node->children.empty()) {
      tree_->open(item, 0);
    } else {
      tree_->close(item, 0);
    }
  }

  // Where FLTK 1.3 puts an item's open and close button: centred on the
  // connector column at the item's left, as its item drawing places it.
  Box CollapseIconPlace(const Fl_Tree_Item& item) {
    const int side = plus_.Image().w();
    constexpr int kFltkIconOffset = 3;
    return {item.x() + (side + tree_->connectorwidth()) / 2 - kFltkIconOffset,
            item.y() + item.h() / 2 - side / 2, side, side};
  }

  Fl_Image* ImageOf(HIMAGELIST list, int index) {
    return images_.Get(list, index, GetScale().Factor());
  }

  void OnTreeEvent() {
    if (rebuilding_) {
      return;
    }
    Fl_Tree_Item* item = tree_->callback_item();
    if (item == nullptr || item->user_data() == nullptr) {
      return;
    }
    auto* handle = static_cast<HTREEITEM>(item->user_data());
    HWND tree = Handle();
    switch (tree_->callback_reason()) {
      case FL_TREE_REASON_SELECTED:
        tree_->deselect(item, 0);
        if (caretItem_ != nullptr) {
          tree_->select(caretItem_, 0);
        }
        Post([tree, handle] { TapTreeItem(tree, handle); });
        break;
      case FL_TREE_REASON_OPENED:
        tree_->close(item, 0);
        Post([tree, handle] { ExpandTreeItem(tree, handle); });
        break;
      case FL_TREE_REASON_CLOSED:
        tree_->open(item, 0);
        Post([tree, handle] { CollapseTreeItem(tree, handle); });
        break;
      default:
        break;
    }
  }
};

}  // namespace

std::unique_ptr<View> MakeTreeView(HWND window, Fl_Group& frame, ViewContext& context) {
  return std::make_unique<TreeView>(window, frame, context);
}

}  // namespace plat::gui
