// The state of each built-in control, as its window procedure keeps it.
//
// A back end reads these to draw (GetModel<ComboModel>(hwnd) and so on) and
// changes them only through messages or SimInput.h, so every change sends
// the notifications the control sends. Window text, style, visibility and
// enabled state stay with the window itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/TextMarks.h"
#include "platform/ui/Window.h"

namespace plat {

// Classic defaults: what a user may type before EM_LIMITTEXT, and the most
// any limit can be (EM_LIMITTEXT 0 asks for it).
inline constexpr std::size_t kDefaultTextLimit = 32767;
inline constexpr std::size_t kMaxTextLimit = 0x7FFFFFFE;
// Beyond this many items an insertion fails with CB_ERRSPACE/LB_ERRSPACE.
inline constexpr int kMaxListItems = 1'000'000;

struct ControlModel : WindowModel {
  HFONT font = nullptr;  // WM_SETFONT; none means the back end's default
};

// A selection in UTF-16 units: anchor where it started, caret where it ends.
struct TextSelection {
  std::size_t anchor = 0;
  std::size_t caret = 0;
  std::size_t Start() const { return anchor < caret ? anchor : caret; }
  std::size_t End() const { return anchor < caret ? caret : anchor; }
  bool Empty() const { return anchor == caret; }
};

struct ListItem {
  std::u16string text;
  LPARAM data = 0;
};

// The items of a drop-down list or list box, in their order, and the
// selected index (-1 for none). Insertions before the selection move it
// along, so the same item stays selected.
struct ItemListModel : ControlModel {
  // A deque: items are often inserted near the front (below a group's
  // header), which a vector pays for by moving every item after it.
  std::deque<ListItem> items;
  int selection = -1;
  // Counts every change to the items but an append at the end, so a view
  // that saw this count last has to add only the items after its own.
  std::uint64_t reshapes = 0;

  int Count() const { return static_cast<int>(items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  // index -1 appends. Returns the new index, -1 for a bad index, -2 when full.
  int Insert(int index, std::u16string_view text);
  // Before the first item that compares greater, letter case ignored.
  int InsertSorted(std::u16string_view text);
  // Returns the number of items left, or -1 for a bad index.
  int Erase(int index);
  void Clear();
  // Prefix match ignoring letter case, starting after `start` and wrapping
  // round to it; start -1 (or any index that does not exist) searches from
  // the first item. Returns the index found or -1.
  int FindPrefix(int start, std::u16string_view prefix) const;
};

struct ComboModel : ItemListModel {
  int droppedWidth = 0;  // 0: as wide as the control
  bool droppedDown = false;
  int hot = -1;  // the item the keys point at in the open list
};

struct ListBoxModel : ItemListModel {
  int topIndex = 0;
};

struct ButtonModel : ControlModel {
  WPARAM check = BST_UNCHECKED;
  bool pushed = false;  // BM_SETSTATE highlight
};

struct EditModel : ControlModel {
  std::u16string text;
  std::size_t limit = kDefaultTextLimit;
  TextSelection selection;
};

struct StaticModel : ControlModel {
  HICON icon = nullptr;  // STM_SETICON
  // SS_ICON statics name their icon in the window text: a resource id or a name.
  int iconId = 0;
  std::u16string iconName;
};

// The bar counts from low to high. PBM_STEPIT stops at the end of the range
// rather than starting over, so a bar stepped past its range shows full.
struct ProgressModel : ControlModel {
  int low = 0;
  int high = 100;
  int position = 0;
  int step = 10;
};

struct TabItem {
  std::u16string text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

struct TabModel : ControlModel {
  std::vector<TabItem> items;
  int selection = -1;  // no tab is selected until one is tapped or set
  HIMAGELIST images = nullptr;
};

struct TreeNode {
  HTREEITEM parent = nullptr;  // none for a top-level item
  std::vector<HTREEITEM> children;
  std::u16string text;
  int image = 0;
  int selectedImage = 0;
  // The children flag as given with TVIF_CHILDREN; until then it follows
  // whether the item has children.
  bool childrenGiven = false;
  int childrenFlag = 0;
  UINT state = 0;  // TVIS_EXPANDED, TVIS_EXPANDEDONCE; selection is the caret
  LPARAM param = 0;
};

// Item handles are tokens that are never reused, so a stale handle finds
// nothing.
struct TreeModel : ControlModel {
  std::unordered_map<HTREEITEM, TreeNode> nodes;
  std::vector<HTREEITEM> roots;
  HTREEITEM caret = nullptr;
  HIMAGELIST normalImages = nullptr;

  TreeNode* Find(HTREEITEM item);
  const TreeNode* Find(HTREEITEM item) const;
  // The children flag the tree shows (an expand button when nonzero).
  int ChildrenFlag(HTREEITEM item) const;
  // All ancestors expanded, so the item can be seen and tapped.
  bool IsShown(HTREEITEM item) const;
  std::vector<HTREEITEM>& SiblingsOf(HTREEITEM parent);
};

// The read-only text view. WM_SETTEXT beyond the limit keeps only what fits;
// callers raise the limit first. A line ends at CR LF (or a lone CR or LF).
struct TextViewModel : ControlModel {
  TextMarks marks;
  std::u16string text;
  std::size_t limit = kDefaultTextLimit;
  TextSelection selection;
  bool wrapToWindow = false;  // EM_SETVIEW_WRAP with wParam 1
  int topLine = 0;
  // As the back end laid the text out (SetTextViewLayout); -1 and 0 until
  // then, when the view counts for itself.
  int layoutLines = -1;
  int layoutPage = 0;

  std::vector<std::u16string_view> Lines() const;
};

}  // namespace plat
