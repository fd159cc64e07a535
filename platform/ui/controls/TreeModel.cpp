// The items of the tree view and the item messages that need no
// notification: insert, read, change, walk, delete.
#include "platform/ui/controls/TreeModel.h"

#include <algorithm>

#include "platform/core/NameFold.h"
#include "platform/ui/controls/ControlCommon.h"

namespace plat {

TreeNode* TreeModel::Find(HTREEITEM item) {
  // The null handle is never a key, since tokens start at 1, so looking up the parent of a
  // top-level item gives null. The upward walks stop on that.
  const auto found = nodes.find(item);
  return found == nodes.end() ? nullptr : &found->second;
}

const TreeNode* TreeModel::Find(HTREEITEM item) const {
  const auto found = nodes.find(item);
  return found == nodes.end() ? nullptr : &found->second;
}

int TreeModel::ChildrenFlag(HTREEITEM item) const {
  const TreeNode* node = Find(item);
  if (!node) return 0;
  // A flag given by the program wins over the real list, so an item can show a button before its
  // children are inserted, or none although it has some.
  if (node->childrenGiven) return node->childrenFlag;
  return node->children.empty() ? 0 : 1;
}

bool TreeModel::IsShown(HTREEITEM item) const {
  const TreeNode* node = Find(item);
  if (!node) return false;
  // Only the ancestors matter: a collapsed item is itself shown, and a top-level item always is.
  for (const TreeNode* up = Find(node->parent); up; up = Find(up->parent)) {
    if (!(up->state & TVIS_EXPANDED)) return false;
  }
  return true;
}

std::vector<HTREEITEM>& TreeModel::SiblingsOf(HTREEITEM parent) {
  TreeNode* node = Find(parent);
  // An unknown parent also yields the top-level list, so callers make sure that a non-null handle
  // exists first.
  return node ? node->children : roots;
}

namespace controls {
namespace {

// Tokens count up for the whole process and are never handed out twice.
HTREEITEM NewToken() {
  static std::uintptr_t next = 0;
  // A stale handle therefore finds nothing instead of naming a newer item.
  return reinterpret_cast<HTREEITEM>(++next);
}

// TVIS_SELECTED follows the caret; the tree keeps the other bits itself.
constexpr UINT kStoredStateBits = ~TVIS_SELECTED;

// Shared by insert and set: fields outside the mask keep their value, which for a new node is the
// default.
void TakeFields(TreeNode& node, const TVITEMW& item) {
  if (item.mask & TVIF_TEXT) node.text.assign(TextOf(item.pszText));
  if (item.mask & TVIF_IMAGE) node.image = item.iImage;
  if (item.mask & TVIF_SELECTEDIMAGE) node.selectedImage = item.iSelectedImage;
  if (item.mask & TVIF_PARAM) node.param = item.lParam;
  if (item.mask & TVIF_CHILDREN) {
    node.childrenGiven = true;
    node.childrenFlag = item.cChildren == 0 ? 0 : 1;
  }
  if (item.mask & TVIF_STATE) {
    const UINT bits = item.stateMask & kStoredStateBits;
    // Only bits inside the mask change: an item with TVIS_EXPANDED set, given TVIS_BOLD in both
    // mask and state, ends up with both.
    node.state = (node.state & ~bits) | (item.state & bits);
  }
}

void EraseSubtree(TreeModel& model, HTREEITEM item) {
  TreeNode* node = model.Find(item);
  if (!node) return;
  // The list is moved out first because the recursion erases entries from the same map. The
  // parent's child list is left alone, so the caller must unlink the top item itself.
  const std::vector<HTREEITEM> children = std::move(node->children);
  for (HTREEITEM child : children) EraseSubtree(model, child);
  if (model.caret == item) model.caret = nullptr;
  model.nodes.erase(item);
}

}  // namespace

UINT StateOf(const TreeModel& model, HTREEITEM item) {
  const TreeNode* node = model.Find(item);
  if (!node) return 0;
  // Selection is derived from the caret at each read, so moving the caret needs no state update on
  // the old or new item.
  return node->state | (model.caret == item ? TVIS_SELECTED : 0);
}

HTREEITEM InsertTreeItem(TreeModel& model, const TVINSERTSTRUCTW* insert) {
  if (!insert) return nullptr;
  HTREEITEM parent = insert->hParent == TVI_ROOT ? nullptr : insert->hParent;
  // Without this check SiblingsOf would quietly put the item at the top level.
  if (parent && !model.Find(parent)) return nullptr;
  const std::vector<HTREEITEM>& siblings = model.SiblingsOf(parent);

  TreeNode node;
  node.parent = parent;
  TakeFields(node, insert->item);

  std::size_t place = siblings.size();
  const HTREEITEM after = insert->hInsertAfter;
  if (after == TVI_FIRST) {
    place = 0;
  } else if (after == TVI_SORT) {
    // Finds the place by binary search, which relies on the siblings being in this order already.
    // Equal texts go after the existing ones: adding c to a, c, c gives place 3.
    const auto at = std::upper_bound(siblings.begin(), siblings.end(), node.text,
                                     [&model](const std::u16string& text, HTREEITEM sibling) {
                                       return CompareUtf16Folded(text, model.Find(sibling)->text) < 0;
                                     });
    place = static_cast<std::size_t>(at - siblings.begin());
  } else if (after && after != TVI_LAST) {
    // After a sibling; any other handle puts the item last.
    const auto at = std::find(siblings.begin(), siblings.end(), after);
    if (at != siblings.end()) place = static_cast<std::size_t>(at - siblings.begin()) + 1;
  }

  const HTREEITEM token = NewToken();
  model.nodes.emplace(token, std::move(node));
  // Looked up again so that no reference from before the map grew is written through. The place is
  // an index into a sibling list that has not changed since, so it still holds.
  std::vector<HTREEITEM>& list = model.SiblingsOf(parent);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), token);
  return token;
}

bool GetTreeItem(const TreeModel& model, TVITEMW* item) {
  if (!item) return false;
  const TreeNode* node = model.Find(item->hItem);
  if (!node) return false;
  // At most cchTextMax units, terminator included.
  if (item->mask & TVIF_TEXT) CopyWideText(item->pszText, item->cchTextMax, node->text);
  if (item->mask & TVIF_IMAGE) item->iImage = node->image;
  if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = node->selectedImage;
  if (item->mask & TVIF_PARAM) item->lParam = node->param;
  if (item->mask & TVIF_CHILDREN) item->cChildren = model.ChildrenFlag(item->hItem);
  // Goes through StateOf so that TVIS_SELECTED can be reported; the stored bits never include it.
  if (item->mask & TVIF_STATE) item->state = StateOf(model, item->hItem) & item->stateMask;
  return true;
}

bool SetTreeItem(TreeModel& model, const TVITEMW* item) {
  if (!item) return false;
  TreeNode* node = model.Find(item->hItem);
  if (!node) return false;
  TakeFields(*node, *item);
  return true;
}

// Returns null when there is nothing in that direction. The root and caret relations ignore the
// item, so they work with a null handle.
HTREEITEM NextTreeItem(const TreeModel& model, WPARAM relation, HTREEITEM item) {
  const TreeNode* node = model.Find(item);
  switch (relation) {
    case TVGN_ROOT:
      return model.roots.empty() ? nullptr : model.roots.front();
    case TVGN_CARET:
      return model.caret;
    case TVGN_PARENT:
      return node ? node->parent : nullptr;
    case TVGN_CHILD:
      if (!item || item == TVI_ROOT) return model.roots.empty() ? nullptr : model.roots.front();
      return node && !node->children.empty() ? node->children.front() : nullptr;
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      if (!node) return nullptr;
      const TreeNode* parent = model.Find(node->parent);
      // Top-level items have no parent node, so their neighbours come from the roots.
      const std::vector<HTREEITEM>& siblings = parent ? parent->children : model.roots;
      const auto at = std::find(siblings.begin(), siblings.end(), item);
      if (at == siblings.end()) return nullptr;
      if (relation == TVGN_NEXT) return at + 1 == siblings.end() ? nullptr : *(at + 1);
      return at == siblings.begin() ? nullptr : *(at - 1);
    }
    default:
      return nullptr;
  }
}

bool DeleteTreeItem(TreeModel& model, HTREEITEM item) {
  // A null handle empties the whole tree just as TVI_ROOT does, so a caller must not pass on a
  // failed lookup unchecked. Token numbering carries on, and old handles stay dead.
  if (!item || item == TVI_ROOT) {
    model.nodes.clear();
    model.roots.clear();
    model.caret = nullptr;
    return true;
  }
  TreeNode* node = model.Find(item);
  if (!node) return false;
  // The sibling list is found through node->parent, so unlinking has to come before EraseSubtree
  // destroys the node.
  std::vector<HTREEITEM>& siblings = model.SiblingsOf(node->parent);
  std::erase(siblings, item);
  EraseSubtree(model, item);
  return true;
}

bool IsInSubtree(const TreeModel& model, HTREEITEM item, HTREEITEM top) {
  // The step moves item up along with node, so the test compares each ancestor's handle in turn.
  // An item is in its own subtree; an unknown item is in none.
  for (const TreeNode* node = model.Find(item); node; node = model.Find(item = node->parent)) {
    if (item == top) return true;
  }
  return false;
}

namespace {

void AddShown(const TreeModel& model, const std::vector<HTREEITEM>& items,
              std::vector<HTREEITEM>& rows) {
  for (HTREEITEM item : items) {
    rows.push_back(item);
    const TreeNode* node = model.Find(item);
    // A collapsed item gets its own row, but nothing below it is visited, even descendants that
    // are marked expanded.
    if (node != nullptr && (node->state & TVIS_EXPANDED) != 0)
      AddShown(model, node->children, rows);
  }
}

}  // namespace

// Rows come out top to bottom, children right after their parent: an expanded A holding B and C,
// followed by D, gives A, B, C, D.
std::vector<HTREEITEM> ShownRows(const TreeModel& model) {
  std::vector<HTREEITEM> rows;
  AddShown(model, model.roots, rows);
  return rows;
}

}  // namespace controls
}  // namespace plat
