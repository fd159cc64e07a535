// The tree view as the folder chooser uses it.
#include <array>
#include <string>

#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Checks the tree view through the messages a folder chooser sends: building and walking the
// hierarchy, reading text, expanding, selecting and deleting. The fixture wraps the usual message
// sequences in small helpers that work on one tree, and the parent window records every
// notification for Codes and Notes to show. Expanding and selecting are tried both by message and
// as a user's action, because the two differ in what the parent is told. Tests call Forget between
// phases so that a later check sees only its own notifications.
constexpr int kFolderTreeId = 1009;

class TreeTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    tree_ = Make(WC_TREEVIEWW, WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                 kFolderTreeId, u"Tree1", 200, 200);
    ASSERT_NE(tree_, nullptr);
  }
  // As the folder chooser inserts: last under the parent, children flag 0,
  // and the parent's flag set to 1 by hand.
  HTREEITEM Add(const char16_t* name, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) {
    if (parent != TVI_ROOT) {
      TVITEMW item;
      item.mask = TVIF_HANDLE | TVIF_CHILDREN;
      item.hItem = parent;
      // The item is read before it is written back, with only cChildren changed. The flag is set
      // before the child is inserted, so a parent that already has an explicit 0 from its own
      // insertion still becomes expandable.
      SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
      item.cChildren = 1;
      SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    insert.item.pszText = const_cast<LPWSTR>(name);
    insert.item.iImage = 0;
    insert.item.iSelectedImage = 1;
    // An explicit 0 is stored as given and does not follow later insertions, which is why the code
    // above has to raise the parent's flag.
    insert.item.cChildren = 0;
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }
  // The default null item suits relations that start from no item, such as TVGN_ROOT and
  // TVGN_CARET.
  HTREEITEM Next(WPARAM relation, HTREEITEM item = nullptr) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  }
  int ChildrenFlag(HTREEITEM handle) {
    TVITEMW item;
    item.mask = TVIF_HANDLE | TVIF_CHILDREN;
    item.hItem = handle;
    // 99 is neither of the flag values the tests expect, so a read that fails to fill the field
    // shows up instead of passing for 0.
    item.cChildren = 99;
    SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item.cChildren;
  }
  UINT State(HTREEITEM handle) {
    TVITEMW item;
    item.mask = TVIF_HANDLE | TVIF_STATE;
    item.hItem = handle;
    // The mask asks for every state bit, and callers pick out the ones they need.
    item.stateMask = ~0u;
    SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item.state;
  }
  // Reduces the recorded notifications to their codes, in order of arrival, so a test can compare
  // a whole sequence at once.
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const Note& note : Notes()) codes.push_back(note.code);
    return codes;
  }
  HWND tree_ = nullptr;
};

TEST_F(TreeTest, ItemsStandInInsertionOrderAndTheWalkFollowsThem) {
  HTREEITEM card = Add(u"Card");
  HTREEITEM windows = Add(u"Windows");
  HTREEITEM first = Add(u"AAA first", TVI_ROOT, TVI_FIRST);
  HTREEITEM texts = Add(u"Texts", card);
  HTREEITEM more = Add(u"More", card);
  // Inserting after a given sibling puts the item between Texts and More, although it was added
  // last.
  HTREEITEM between = Add(u"Between", card, texts);
  ASSERT_TRUE(card && windows && first && texts && more && between);
  EXPECT_EQ(SendMessageW(tree_, TVM_GETCOUNT, 0, 0), 6);
  EXPECT_EQ(Next(TVGN_ROOT), first);
  EXPECT_EQ(Next(TVGN_CHILD, TVI_ROOT), first);
  EXPECT_EQ(Next(TVGN_NEXT, first), card);
  EXPECT_EQ(Next(TVGN_NEXT, card), windows);
  EXPECT_EQ(Next(TVGN_NEXT, windows), nullptr);
  EXPECT_EQ(Next(TVGN_PREVIOUS, card), first);
  EXPECT_EQ(Next(TVGN_CHILD, card), texts);
  EXPECT_EQ(Next(TVGN_NEXT, texts), between);
  EXPECT_EQ(Next(TVGN_NEXT, between), more);
  EXPECT_EQ(Next(TVGN_PARENT, more), card);
  EXPECT_EQ(Next(TVGN_PARENT, card), nullptr);
  EXPECT_EQ(Next(TVGN_CHILD, windows), nullptr);
  // Unlike a tab control, the tree selects nothing when its first item is inserted.
  EXPECT_EQ(Next(TVGN_CARET), nullptr);
}

TEST_F(TreeTest, InsertUnderAMissingParentFails) {
  HTREEITEM item = Add(u"gone");
  SendMessageW(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
  TVINSERTSTRUCTW insert;
  // The handle was valid until the deletion just above. A dead parent yields a null item rather
  // than one placed at the root.
  insert.hParent = item;
  insert.hInsertAfter = TVI_LAST;
  EXPECT_EQ(SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)), 0);
  EXPECT_EQ(SendMessageW(tree_, TVM_INSERTITEMW, 0, 0), 0);
}

TEST_F(TreeTest, TextIsCutToCchTextMaxTerminatorIncluded) {
  HTREEITEM item = Add(u"Texts");
  struct Case {
    int cchTextMax;
    std::u16string expected;
  };
  // The size counts the terminator, so 3 leaves room for "Te", 5 for "Text", and 6 is the first
  // that holds all of "Texts".
  const Case cases[] = {{1, u""}, {3, u"Te"}, {5, u"Text"}, {6, u"Texts"}, {10, u"Texts"}};
  for (const Case& c : cases) {
    std::array<char16_t, 12> buffer;
    buffer.fill(u'#');
    TVITEMW read;
    read.mask = TVIF_HANDLE | TVIF_TEXT;
    read.hItem = item;
    read.pszText = buffer.data();
    read.cchTextMax = c.cchTextMax;
    ASSERT_EQ(SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)), TRUE);
    EXPECT_EQ(std::u16string(buffer.data()), c.expected) << c.cchTextMax;
    // Units from cchTextMax onward must keep their filler, which shows that nothing was written
    // past the size given.
    for (std::size_t i = static_cast<std::size_t>(c.cchTextMax); i < buffer.size(); ++i) {
      EXPECT_EQ(buffer[i], u'#') << "written past cchTextMax " << c.cchTextMax;
    }
  }
}

TEST_F(TreeTest, AFolderPathIsCollectedIntoTheFreeEndOfOneBuffer) {
  HTREEITEM card = Add(u"Card");
  HTREEITEM texts = Add(u"Texts", card);
  constexpr int kUnits = 1024;
  std::array<char16_t, kUnits> work{};
  int used = 0;
  // Walks from the folder up to the root, where TVGN_PARENT gives null and ends the loop. The path
  // therefore comes out with the deepest folder first.
  for (HTREEITEM item = texts; item; item = Next(TVGN_PARENT, item)) {
    TVITEMW read;
    read.mask = TVIF_HANDLE | TVIF_TEXT;
    read.hItem = item;
    read.pszText = work.data() + used;
    // The size shrinks with the space already used, so each read is bounded by what is left: 1024
    // for Texts, then 1018 for Card.
    read.cchTextMax = kUnits - used;
    SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
    used += static_cast<int>(std::u16string(work.data() + used).size());
    // The backslash replaces the terminator of the name just read, and the next name starts right
    // after it. Texts takes used from 0 to 6 and Card takes it to 11, the length of the finished
    // path.
    work[static_cast<std::size_t>(used++)] = u'\\';
  }
  EXPECT_EQ(std::u16string(work.data(), static_cast<std::size_t>(used)), u"Texts\\Card\\");
}

TEST_F(TreeTest, TheChildrenFlagIsWhatWasGivenOrElseWhetherChildrenExist) {
  HTREEITEM card = Add(u"Card");
  EXPECT_EQ(ChildrenFlag(card), 0);
  HTREEITEM texts = Add(u"Texts", card);  // sets Card's flag to 1
  EXPECT_EQ(ChildrenFlag(card), 1);
  EXPECT_EQ(ChildrenFlag(texts), 0);

  TVINSERTSTRUCTW insert;  // no TVIF_CHILDREN: the flag follows the children
  insert.hParent = TVI_ROOT;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<LPWSTR>(u"auto");
  auto automatic = reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  EXPECT_EQ(ChildrenFlag(automatic), 0);
  insert.hParent = automatic;
  SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
  // The first insertion gave no flag, so the answer changes from 0 to 1 as soon as a child exists,
  // without any TVM_SETITEMW.
  EXPECT_EQ(ChildrenFlag(automatic), 1);
}

TEST_F(TreeTest, AFirstExpandByProgramAsksTheParentBeforehandSoChildrenCanBeFilledLazily) {
  HTREEITEM card = Add(u"Card");
  TVITEMW flag;
  flag.mask = TVIF_HANDLE | TVIF_CHILDREN;
  flag.hItem = card;
  // Claims children that do not exist yet. Without this the item would count as a leaf, and the
  // expansion would fail before the parent was asked.
  flag.cChildren = 1;
  SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&flag));
  Record().hook = [this, card](const Note& note, WPARAM, LPARAM) -> LRESULT {
    // The child is inserted from inside the notification, while TVM_EXPAND is still running, so
    // the tree has to cope with being changed at that point. The Next check fills the folder only
    // while it is empty, and returning 0 lets the expansion go on.
    if (note.code == TVN_ITEMEXPANDINGW && note.item == card && !Next(TVGN_CHILD, card)) Add(u"Texts", card);
    return 0;
  };
  ASSERT_EQ(SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(card)), TRUE);
  EXPECT_EQ(Codes(), (std::vector<int>{TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}));
  EXPECT_EQ(Notes()[0].action, TVE_EXPAND);
  EXPECT_EQ(Notes()[0].from, tree_);
  EXPECT_EQ(Notes()[0].id, kFolderTreeId);
  ASSERT_NE(Next(TVGN_CHILD, card), nullptr);
  // TVIS_EXPANDED tells whether the item is open now, while TVIS_EXPANDEDONCE records that it has
  // been open before. The second is what keeps later expansions by message silent.
  EXPECT_EQ(State(card) & (TVIS_EXPANDED | TVIS_EXPANDEDONCE), TVIS_EXPANDED | TVIS_EXPANDEDONCE);

  Forget();
  SendMessageW(tree_, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(card));
  // The item was just collapsed, so the toggle opens it again, ready for the user's collapse
  // below.
  SendMessageW(tree_, TVM_EXPAND, TVE_TOGGLE, reinterpret_cast<LPARAM>(card));
  EXPECT_TRUE(Notes().empty());  // later program expansions are silent
  EXPECT_NE(State(card) & TVIS_EXPANDED, 0u);

  ASSERT_TRUE(CollapseTreeItem(tree_, card));  // the user's always notify
  ASSERT_TRUE(ExpandTreeItem(tree_, card));
  // One pair of notifications for the collapse and one for the expansion. Both use the same codes,
  // and only the action field tells them apart.
  EXPECT_EQ(Codes(), (std::vector<int>{TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW, TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}));
  EXPECT_EQ(Notes()[0].action, TVE_COLLAPSE);
  EXPECT_FALSE(ExpandTreeItem(tree_, card));  // already open
}

TEST_F(TreeTest, AnItemWithoutTheFlagDoesNotExpandAndTheParentMayRefuse) {
  HTREEITEM leaf = Add(u"leaf");
  // Add gave the leaf a flag of 0, so neither the message nor the user can open it, and the parent
  // is not even asked.
  EXPECT_EQ(SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(leaf)), FALSE);
  EXPECT_FALSE(ExpandTreeItem(tree_, leaf));
  EXPECT_TRUE(Notes().empty());

  HTREEITEM card = Add(u"Card");
  Add(u"Texts", card);
  // Answering TVN_ITEMEXPANDINGW with nonzero refuses the expansion, so the item stays closed
  // although it has a child.
  Record().hook = [](const Note& note, WPARAM, LPARAM) -> LRESULT { return note.code == TVN_ITEMEXPANDINGW; };
  EXPECT_FALSE(ExpandTreeItem(tree_, card));
  EXPECT_EQ(State(card) & TVIS_EXPANDED, 0u);
}

TEST_F(TreeTest, SelectionByProgramAndByTap) {
  HTREEITEM card = Add(u"Card");
  HTREEITEM texts = Add(u"Texts", card);
  EXPECT_FALSE(TapTreeItem(tree_, texts));  // its parent is collapsed: not to be seen
  ASSERT_TRUE(ExpandTreeItem(tree_, card));
  // Drops the two notifications of the expansion, leaving only those of the tap to be counted.
  Forget();
  ASSERT_TRUE(TapTreeItem(tree_, texts));
  EXPECT_EQ(Next(TVGN_CARET), texts);
  EXPECT_EQ(State(texts) & TVIS_SELECTED, TVIS_SELECTED);
  EXPECT_EQ(Codes(), (std::vector<int>{TVN_SELCHANGINGW, TVN_SELCHANGEDW}));
  EXPECT_EQ(Notes()[1].action, TVC_BYMOUSE);
  EXPECT_EQ(Notes()[1].item, texts);
  // Nothing was selected before the tap, so there is no old item to report.
  EXPECT_EQ(Notes()[1].oldItem, nullptr);
  EXPECT_EQ(GetFocus(), tree_);

  ASSERT_EQ(SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(card)), TRUE);
  EXPECT_EQ(Next(TVGN_CARET), card);
  // Only one item is selected at a time: moving the caret to Card takes the selected state from
  // Texts.
  EXPECT_EQ(State(texts) & TVIS_SELECTED, 0u);
  // Selecting a null item clears the caret.
  SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, 0);
  EXPECT_EQ(Next(TVGN_CARET), nullptr);
}

TEST_F(TreeTest, SelectingAHiddenItemOpensItsAncestors) {
  HTREEITEM card = Add(u"Card");
  HTREEITEM texts = Add(u"Texts", card);
  HTREEITEM deep = Add(u"Deep", texts);
  // Deep lies two levels down with both levels closed, so every ancestor has to open for it to be
  // seen, not just its direct parent.
  SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(deep));
  EXPECT_NE(State(card) & TVIS_EXPANDED, 0u);
  EXPECT_NE(State(texts) & TVIS_EXPANDED, 0u);
  // Collapsing above the caret moves the caret up to the collapsed item.
  SendMessageW(tree_, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(card));
  EXPECT_EQ(Next(TVGN_CARET), card);
}

TEST_F(TreeTest, DeletingRemovesTheSubtreeAndHandlesAreNeverReused) {
  HTREEITEM card = Add(u"Card");
  HTREEITEM texts = Add(u"Texts", card);
  Add(u"Windows");
  // Puts the caret on the child, so that deleting its parent also has to clear the selection.
  SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(texts));
  ASSERT_EQ(SendMessageW(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(card)), TRUE);
  // Card takes Texts with it, leaving Windows as the only item.
  EXPECT_EQ(SendMessageW(tree_, TVM_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(Next(TVGN_CARET), nullptr);
  TVITEMW read;
  read.mask = TVIF_HANDLE | TVIF_CHILDREN;
  read.hItem = texts;
  EXPECT_EQ(SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)), FALSE);
  EXPECT_EQ(SendMessageW(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(card)), FALSE);
  HTREEITEM again = Add(u"Card");
  // The old handles still in hand must stay invalid. If a new item got one of them, stale code
  // would silently act on the wrong folder.
  EXPECT_NE(again, card);
  EXPECT_NE(again, texts);
  // TVI_ROOT stands for the whole tree here, so deleting it empties the control.
  SendMessageW(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  EXPECT_EQ(SendMessageW(tree_, TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeTest, ParamAndImagesRoundTripAndTheImageListIsKept) {
  HTREEITEM item = Add(u"Card");
  TVITEMW change;
  // The mask decides which fields are written. TVIF_SELECTEDIMAGE is left out, so the selected
  // image keeps the 1 that Add gave it, as the read below confirms.
  change.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_IMAGE;
  change.hItem = item;
  change.lParam = 4242;
  change.iImage = 3;
  ASSERT_EQ(SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change)), TRUE);
  TVITEMW read;
  read.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  read.hItem = item;
  SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
  EXPECT_EQ(read.lParam, 4242);
  EXPECT_EQ(read.iImage, 3);
  EXPECT_EQ(read.iSelectedImage, 1);
  auto* images = reinterpret_cast<HIMAGELIST>(std::uintptr_t{0x99});
  // Setting an image list returns the previous one, and none had been set. The handle is a made-up
  // value that is only stored and handed back.
  EXPECT_EQ(SendMessageW(tree_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images)), 0);
  EXPECT_EQ(SendMessageW(tree_, TVM_GETIMAGELIST, TVSIL_NORMAL, 0), reinterpret_cast<LRESULT>(images));
}

}  // namespace
}  // namespace controls_test
