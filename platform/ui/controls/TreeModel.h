// The tree view's item operations, shared by its procedure and the
// simulated input. Private to the controls.
#pragma once

#include <vector>

#include "platform/ui/Controls.h"

namespace plat::controls {

UINT StateOf(const TreeModel& model, HTREEITEM item);
HTREEITEM InsertTreeItem(TreeModel& model, const TVINSERTSTRUCTW* insert);
bool GetTreeItem(const TreeModel& model, TVITEMW* item);
bool SetTreeItem(TreeModel& model, const TVITEMW* item);
HTREEITEM NextTreeItem(const TreeModel& model, WPARAM relation, HTREEITEM item);
// The item and everything below it; none or TVI_ROOT empties the tree.
bool DeleteTreeItem(TreeModel& model, HTREEITEM item);
// The item is `top` or lies below it.
bool IsInSubtree(const TreeModel& model, HTREEITEM item, HTREEITEM top);
// The items a user sees, top to bottom: every top-level item, and below an
// expanded one its children.
std::vector<HTREEITEM> ShownRows(const TreeModel& model);

}  // namespace plat::controls
