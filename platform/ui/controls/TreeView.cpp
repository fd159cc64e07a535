// "SysTreeView32": items in a hierarchy, one of them the caret (selected).
// Expanding an item the first time tells the parent beforehand
// (TVN_ITEMEXPANDINGW), so a lazy reader can fill the children then; later
// program expansions are silent, the user's always notify.
#include <memory>
#include <vector>

#include "platform/ui/controls/ControlCommon.h"
#include "platform/ui/controls/KeyMoves.h"
#include "platform/ui/controls/TreeModel.h"

namespace plat::controls {
namespace {

TVITEMW Describe(const TreeModel& model, HTREEITEM item) {
  TVITEMW described;
  described.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  described.hItem = item;
  described.stateMask = ~0u;
  if (const TreeNode* node = model.Find(item)) {
    described.state = StateOf(model, item);
    described.lParam = node->param;
  }
  return described;
}

// A notification may delete items or the tree itself: look again after it.
TreeModel* ModelWith(HWND tree, HTREEITEM item) {
  auto* model = GetModel<TreeModel>(tree);
  if (!model || (item && !model->Find(item))) return nullptr;
  return model;
}

// Rows a page of the tree moves by.
constexpr int kTreePageRows = 8;

// Up and Down (and the page keys) walk the shown rows; Left collapses an
// open item or goes to the parent, Right opens a closed one or goes to the
// first child. Each change notifies as a tap on the row or its button does.
void TreeKey(HWND tree, TreeModel& model, UINT key) {
  const HTREEITEM caret = model.caret;
  const TreeNode* node = model.Find(caret);
  if (key == VK_LEFT || key == VK_RIGHT) {
    if (node == nullptr) return;
    const bool expanded = (node->state & TVIS_EXPANDED) != 0;
    if (key == VK_LEFT) {
      if (expanded) {
        TreeExpand(tree, caret, TVE_COLLAPSE, true);
      } else if (node->parent != nullptr) {
        TreeSelect(tree, node->parent, TVC_BYKEYBOARD);
      }
    } else if (!expanded && model.ChildrenFlag(caret) != 0) {
      TreeExpand(tree, caret, TVE_EXPAND, true);
    } else if (expanded && !node->children.empty()) {
      TreeSelect(tree, node->children.front(), TVC_BYKEYBOARD);
    }
    return;
  }
  const std::vector<HTREEITEM> rows = ShownRows(model);
  int at = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == caret) at = static_cast<int>(i);
  }
  const auto moved = MoveByKey(key, at, static_cast<int>(rows.size()), kTreePageRows);
  if (moved && *moved != at)
    TreeSelect(tree, rows[static_cast<std::size_t>(*moved)], TVC_BYKEYBOARD);
}

}  // namespace

bool TreeSelect(HWND tree, HTREEITEM item, UINT action) {
  TreeModel* model = ModelWith(tree, item);
  if (!model) return false;
  if (model->caret == item) return true;
  NMTREEVIEWW change;
  change.action = action;
  change.itemOld = Describe(*model, model->caret);
  change.itemNew = Describe(*model, item);
  if (NotifyParent(tree, change.hdr, TVN_SELCHANGINGW) != 0) return false;

  // The new caret must be seen: open every collapsed item above it.
  if (model = ModelWith(tree, item); !model) return false;
  std::vector<HTREEITEM> above;
  for (const TreeNode* node = model->Find(item); node && node->parent; node = model->Find(node->parent)) {
    above.insert(above.begin(), node->parent);
  }
  for (HTREEITEM ancestor : above) {
    if (model = ModelWith(tree, ancestor); !model) return false;
    if (!(model->Find(ancestor)->state & TVIS_EXPANDED)) TreeExpand(tree, ancestor, TVE_EXPAND, false);
  }
  if (model = ModelWith(tree, item); !model) return false;

  const HTREEITEM old = model->caret;
  model->caret = item;
  InvalidateRect(tree, nullptr, TRUE);
  change.itemOld = Describe(*model, old);
  change.itemNew = Describe(*model, item);
  NotifyParent(tree, change.hdr, TVN_SELCHANGEDW);
  return true;
}

bool TreeExpand(HWND tree, HTREEITEM item, WPARAM how, bool byUser) {
  TreeModel* model = ModelWith(tree, item);
  if (!model || !item) return false;
  const UINT state = model->Find(item)->state;
  const bool expanded = (state & TVIS_EXPANDED) != 0;
  const WPARAM action = how & TVE_TOGGLE;
  bool expand = action == TVE_EXPAND;
  if (action == TVE_TOGGLE) expand = !expanded;
  else if (action != TVE_EXPAND && action != TVE_COLLAPSE) return false;
  if (expand == expanded) return true;  // already so: nothing to do or tell
  if (expand && model->ChildrenFlag(item) == 0) return false;  // no expand button

  const bool notify = byUser || !(state & TVIS_EXPANDEDONCE);
  NMTREEVIEWW change;
  change.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
  change.itemNew = Describe(*model, item);
  if (notify && NotifyParent(tree, change.hdr, TVN_ITEMEXPANDINGW) != 0) return false;

  if (model = ModelWith(tree, item); !model) return false;
  TreeNode& node = *model->Find(item);
  if (expand) {
    node.state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  } else {
    node.state &= ~TVIS_EXPANDED;
  }
  InvalidateRect(tree, nullptr, TRUE);
  // A caret hidden by the collapse moves up to the collapsed item.
  if (!expand && model->caret && model->caret != item && IsInSubtree(*model, model->caret, item)) {
    TreeSelect(tree, item, TVC_UNKNOWN);
    if (model = ModelWith(tree, item); !model) return true;
  }
  if (notify) {
    change.itemNew = Describe(*model, item);
    NotifyParent(tree, change.hdr, TVN_ITEMEXPANDEDW);
  }
  return true;
}

LRESULT TreeViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_TREEVIEWW)) return -1;
    SetWindowModel(window, std::make_unique<TreeModel>());
    return 0;
  }
  auto* model = GetModel<TreeModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;
  const auto item = reinterpret_cast<HTREEITEM>(lParam);

  switch (message) {
    case TVM_INSERTITEMW: {
      HTREEITEM inserted = InsertTreeItem(*model, reinterpret_cast<const TVINSERTSTRUCTW*>(lParam));
      if (inserted) InvalidateRect(window, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(inserted);
    }
    case TVM_GETITEMW:
      return GetTreeItem(*model, reinterpret_cast<TVITEMW*>(lParam)) ? TRUE : FALSE;
    case TVM_SETITEMW:
      if (!SetTreeItem(*model, reinterpret_cast<const TVITEMW*>(lParam))) return FALSE;
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case TVM_GETNEXTITEM:
      return reinterpret_cast<LRESULT>(NextTreeItem(*model, wParam, item));
    case TVM_SELECTITEM:
      if (wParam != TVGN_CARET) return FALSE;
      return TreeSelect(window, item, TVC_UNKNOWN) ? TRUE : FALSE;
    case TVM_EXPAND:
      return TreeExpand(window, item, wParam, false) ? TRUE : FALSE;
    case TVM_DELETEITEM:
      // A deleted caret leaves nothing selected.
      if (!DeleteTreeItem(*model, item)) return FALSE;
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      TreeKey(window, *model, static_cast<UINT>(wParam));
      return 0;
    case TVM_GETCOUNT:
      return static_cast<LRESULT>(model->nodes.size());
    case TVM_SETIMAGELIST: {
      if (wParam != TVSIL_NORMAL) return 0;
      HIMAGELIST previous = model->normalImages;
      model->normalImages = reinterpret_cast<HIMAGELIST>(lParam);
      InvalidateRect(window, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_GETIMAGELIST:
      return wParam == TVSIL_NORMAL ? reinterpret_cast<LRESULT>(model->normalImages) : 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
