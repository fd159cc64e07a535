/*
 * Tests the store that attaches a hidden text, such as a path, to the rows of a combo box. Texts
 * lie one after another in a heap buffer that grows in steps, each closed by a colon, and a row's
 * item data tells which entry is its own. The row therefore has to exist before its text is
 * appended, and a lookup goes from row to item data to buffer. Some tests call the store directly
 * with a store of their own, others go through the functions that add sources, books and chapters.
 * Injected heap faults check that a failure leaves earlier entries readable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "platform/core/Heap.h"

namespace lct {
namespace {

using testing::Index;
using testing::LibraryFixture;

// The buffer grows by this many bytes, which is 5120 UTF-16 units.
constexpr plat::SIZE_T kStepBytes = 10240;

// A store of the test's own, freed whatever the test does.
struct LocalStore {
  ItemStore store;
  LocalStore() = default;
  // Copying is barred because two copies would hold the same heap and both destructors would free
  // it.
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;
  ~LocalStore() { StoreFree(store); }

  // The size of the allocated block, not of the text in it, so growth shows up as a whole step.
  plat::SIZE_T CapacityBytes() const { return plat::HeapSize(store.heap, 0, store.buffer); }
  // The content up to and including its terminator.
  std::u16string Content() const { return std::u16string(store.buffer) + u'\0'; }
};

class ItemStoreTest : public LibraryFixture {
 protected:
  plat::HWND List() const { return App().BookList; }

  // An index of -1 inserts at the end.
  int Insert(const char16_t* text, int index = -1) const { return InsertComboItem(List(), text, index); }

  // A failed lookup gives "(none)", so that it cannot be confused with an entry that is empty.
  std::u16string Lookup(const ItemStore& store, int index) const {
    char16_t buffer[kTextUnits] = {u'#'};
    if (!StoreLookup(List(), store, index, buffer)) return u"(none)";
    return buffer;
  }
};

TEST_F(ItemStoreTest, FirstAppendCreatesOneZeroedStepAndEntriesCloseWithAColon) {
  LocalStore local;
  ASSERT_EQ(local.store.heap, nullptr);
  ASSERT_EQ(Insert(u"a"), 0);
  ASSERT_TRUE(StoreAppend(List(), local.store, u"A", 0));
  ASSERT_NE(local.store.heap, nullptr);
  EXPECT_EQ(local.CapacityBytes(), kStepBytes);
  // Units 0 to 2 hold "A", the colon and the terminator. Everything from unit 3 on must be zero.
  for (std::size_t unit = 3; unit < kStepBytes / 2; ++unit) ASSERT_EQ(local.store.buffer[unit], u'\0') << unit;

  ASSERT_EQ(Insert(u"b"), 1);
  ASSERT_TRUE(StoreAppend(List(), local.store, u"B", 1));
  // The explicit length of 5 keeps the terminator in the expected string, which would otherwise
  // end before it.
  EXPECT_EQ(local.Content(), std::u16string(u"A:B:\0", 5));
  EXPECT_EQ(Lookup(local.store, 0), u"A");
  EXPECT_EQ(Lookup(local.store, 1), u"B");
}

TEST_F(ItemStoreTest, GrowthPastOneStepKeepsEveryBinding) {
  constexpr int kEntries = 30;
  constexpr std::size_t kUnits = 200;
  LocalStore local;
  std::vector<std::u16string> texts;
  for (int i = 0; i < kEntries; ++i) {
    // Each text repeats a character of its own, so a binding that slipped to a neighbouring entry
    // would be noticed.
    std::u16string text(kUnits, static_cast<char16_t>(u'A' + i));
    text[0] = static_cast<char16_t>(u'0' + i % 10);
    texts.push_back(text);
    ASSERT_EQ(Insert(u"book"), i);
    ASSERT_TRUE(StoreAppend(List(), local.store, text.c_str(), i)) << i;
  }
  // 30 entries of 201 units need 12060 bytes and the terminator: two steps.
  EXPECT_EQ(local.CapacityBytes(), 2 * kStepBytes);
  // Read back after the growth, because entries bound before it must still be found in the
  // enlarged buffer.
  for (int i = 0; i < kEntries; ++i) EXPECT_EQ(Lookup(local.store, i), texts[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ItemStoreTest, EntryFillingTheStepExactlyGrowsOnlyWhenNeeded) {
  LocalStore local;
  // 5 entries of 1023 units and their colons take 5120 units: the terminator
  // of the fifth no longer fits one step.
  const std::u16string text(kTextUnits - 1, u'x');
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(Insert(u"i"), i);
    ASSERT_TRUE(StoreAppend(List(), local.store, text.c_str(), i));
  }
  // Four entries with their colons take 4 * 1024 = 4096 units, and with the terminator 4097 of the
  // 5120 in one step.
  EXPECT_EQ(local.CapacityBytes(), kStepBytes);
  ASSERT_EQ(Insert(u"i"), 4);
  ASSERT_TRUE(StoreAppend(List(), local.store, text.c_str(), 4));
  EXPECT_EQ(local.CapacityBytes(), 2 * kStepBytes);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Lookup(local.store, i), text) << i;
}

TEST_F(ItemStoreTest, TextLongerThanALookupBufferIsRefused) {
  LocalStore local;
  ASSERT_EQ(Insert(u"i"), 0);
  // With its terminator this needs one unit more than a lookup buffer holds. Refusing it on append
  // avoids an entry that could not be read back.
  const std::u16string tooLong(kTextUnits, u'x');
  EXPECT_FALSE(StoreAppend(List(), local.store, tooLong.c_str(), 0));
  EXPECT_EQ(Lookup(local.store, 0), u"(none)");
}

TEST_F(ItemStoreTest, LookupReturnsExactlyTheTextAppendedColonsIncluded) {
  // The colon also closes entries, so a lookup that stopped at the first one would return
  // "\Card\a" for "\Card\a:b". The entries that follow such texts must be found at their right
  // start too.
  const std::vector<std::u16string> texts = {
      u"\\Card\\Texts\\KJV", u"\\Card\\a:b", u"x:y:z", u":", u"::", u"ends:", u"", u"01.htm;50",
  };
  for (const std::u16string& text : texts) ASSERT_TRUE(AddBook(u"b", text.c_str(), -1)) << "append";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    char16_t buffer[kTextUnits] = {u'#', u'#'};
    ASSERT_TRUE(GetBookData(static_cast<int>(i), buffer)) << i;
    EXPECT_EQ(std::u16string(buffer), texts[i]) << i;
  }
}

TEST_F(ItemStoreTest, EmptyEntryReadsBackEmptyWithTrue) {
  ASSERT_TRUE(AddBook(u"b", u"", -1));
  char16_t buffer[kTextUnits] = {u'#', u'#'};
  // True with an empty text means that the entry exists; a row without an entry gives false and
  // leaves the buffer alone.
  ASSERT_TRUE(GetBookData(0, buffer));
  EXPECT_EQ(buffer[0], u'\0');
}

TEST_F(ItemStoreTest, ItemInsertedBetweenTwoOthersKeepsItsOwnEntry) {
  ASSERT_TRUE(AddSource(u"A", u"\\a", -1));
  ASSERT_TRUE(AddSource(u"C", u"\\c", -1));
  // B is appended to the store last but stands in row 1. Its path is found through the item data,
  // so store order and row order may differ.
  ASSERT_TRUE(AddSource(u"B", u"\\b", 1));
  EXPECT_EQ(Items(App().SourceList), (std::vector<std::u16string>{u"A", u"B", u"C"}));
  EXPECT_EQ(SourcePaths(), (std::vector<std::u16string>{u"\\a", u"\\b", u"\\c"}));
}

TEST_F(ItemStoreTest, ResetSourceListLeavesTheThreeHeadersWithoutPaths) {
  ASSERT_TRUE(AddSource(u"M", u"\\m", -1));
  ResetSourceList();
  // A null path is allowed for a source: the row is added without an entry and the call still
  // succeeds.
  ASSERT_TRUE(AddSource(u"N", nullptr, -1));
  ResetSourceList();
  EXPECT_EQ(Items(App().SourceList), (std::vector<std::u16string>{u"-------ПЕРЕВОДЫ БИБЛИИ-------",
                                                                  u"-------ДРУГИЕ КНИГИ-------",
                                                                  u"-------КОМЕНТАРИИ-------"}));
  for (int i = 0; i < 3; ++i) {
    char16_t buffer[kTextUnits] = {u'#'};
    EXPECT_FALSE(GetSourcePath(i, buffer)) << i;
    EXPECT_EQ(buffer[0], u'#') << "untouched";
  }
  // The next append creates the store anew and binds from its start.
  ASSERT_TRUE(AddSource(u"M", u"\\again", 1));
  EXPECT_EQ(SourcePaths()[1], u"\\again");
}

TEST_F(ItemStoreTest, ResetBookListEmptiesListAndStore) {
  ASSERT_TRUE(AddBook(u"Genesis", u"01.htm;50", -1));
  ResetBookList();
  EXPECT_EQ(plat::SendMessageW(App().BookList, plat::CB_GETCOUNT, 0, 0), 0);
  // An item put back by hand with the old item data still finds no store.
  ASSERT_EQ(InsertComboItem(App().BookList, u"Genesis", -1), 0);
  plat::SendMessageW(App().BookList, plat::CB_SETITEMDATA, 0, 1);
  char16_t buffer[kTextUnits] = {u'#'};
  EXPECT_FALSE(GetBookData(0, buffer));
  // The marker is still there, so a failed lookup writes nothing, not even a terminator.
  EXPECT_EQ(buffer[0], u'#');
}

TEST_F(ItemStoreTest, ResetChapterListEmptiesIt) {
  ASSERT_TRUE(AddChapter(u"1", -1));
  ASSERT_TRUE(AddChapter(u"2", -1));
  ResetChapterList();
  EXPECT_EQ(plat::SendMessageW(App().ChapterList, plat::CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ItemStoreTest, ItemsWithoutEntriesLookUpFalseAndLeaveTheBuffer) {
  ASSERT_TRUE(AddSource(u"header", nullptr, -1));
  ASSERT_TRUE(AddSource(u"M", u"\\m", -1));
  struct Case {
    int index;
    std::size_t bufferUnits;
  };
  const Case cases[] = {
      {0, kTextUnits},  // no entry
      {2, kTextUnits},  // no item
      {-1, kTextUnits},
      {1, 2},           // "\m" and its terminator do not fit
  };
  for (const Case& c : cases) {
    // Filled with markers throughout, so that a partial copy into the two-unit buffer would also
    // be detected.
    std::vector<char16_t> buffer(c.bufferUnits, u'#');
    EXPECT_FALSE(GetSourcePath(c.index, buffer)) << c.index;
    EXPECT_EQ(buffer, std::vector<char16_t>(c.bufferUnits, u'#')) << c.index;
  }
  // The smallest buffer that works for "\m": two units and the terminator.
  char16_t exact[3] = {};
  EXPECT_TRUE(GetSourcePath(1, exact));
  EXPECT_EQ(std::u16string(exact), u"\\m");
}

TEST_F(ItemStoreTest, InsertComboItemFailures) {
  // Created and destroyed at once to obtain a handle that no longer refers to a window.
  const plat::HWND dead = MakeCombo(120);
  ASSERT_TRUE(plat::DestroyWindow(dead));
  ASSERT_EQ(Insert(u"one"), 0);
  struct Case {
    const char* what;
    plat::HWND list;
    const char16_t* text;
    int index;
  };
  // The list holds one row, so 0, 1 and -1 are the valid positions and 2 is past the end. Once
  // "zero" has been added below, 2 is the end and is accepted.
  const Case cases[] = {
      {"no control", nullptr, u"x", -1},
      {"destroyed control", dead, u"x", -1},
      {"no text", List(), nullptr, -1},
      {"index past the end", List(), u"x", 2},
      {"index below -1", List(), u"x", -2},
  };
  for (const Case& c : cases) EXPECT_EQ(InsertComboItem(c.list, c.text, c.index), -1) << c.what;
  EXPECT_EQ(Items(List()), std::vector<std::u16string>{u"one"});
  EXPECT_EQ(Insert(u"zero", 0), 0);
  EXPECT_EQ(Insert(u"end", 2), 2);
}

TEST_F(ItemStoreTest, FailedInsertAppendsNothing) {
  // The list is empty, so index 5 is past its end. The row comes first, and without it no text is
  // stored.
  EXPECT_FALSE(AddSource(u"M", u"\\m", 5));
  EXPECT_FALSE(AddSource(nullptr, u"\\m", -1));
  EXPECT_FALSE(AddBook(u"Genesis", u"01.htm;50", 3));
  EXPECT_FALSE(AddChapter(u"1", 3));
  EXPECT_FALSE(AddChapter(nullptr, -1));
  EXPECT_EQ(plat::SendMessageW(App().SourceList, plat::CB_GETCOUNT, 0, 0), 0);
  ASSERT_TRUE(AddBook(u"Genesis", u"01.htm;50", -1));
  char16_t buffer[kTextUnits] = {};
  ASSERT_TRUE(GetBookData(0, buffer));
  EXPECT_EQ(std::u16string(buffer), u"01.htm;50");
}

TEST_F(ItemStoreTest, AddBookWithoutDataLeavesTheItemUnbound) {
  // Unlike a source without a path, a book without data reports failure, although its row stays in
  // the list.
  EXPECT_FALSE(AddBook(u"Genesis", nullptr, -1));
  EXPECT_EQ(Items(App().BookList), std::vector<std::u16string>{u"Genesis"});
  char16_t buffer[kTextUnits] = {u'#'};
  EXPECT_FALSE(GetBookData(0, buffer));
}

TEST_F(ItemStoreTest, StoreThatCannotBeCreatedLeavesTheItemWithoutEntry) {
  for (plat::FaultPoint point : {plat::FaultPoint::HeapCreate, plat::FaultPoint::HeapAlloc}) {
    // Each round needs an absent store, because the heap and its first block are requested when
    // the store is created.
    ResetBookList();
    plat::SetFault(point, 1);
    EXPECT_FALSE(AddBook(u"Genesis", u"01.htm;50", -1));
    // Confirms that the append failed because of the injected fault and not for some other reason.
    EXPECT_TRUE(plat::FaultTriggered(point));
    EXPECT_EQ(Items(App().BookList), std::vector<std::u16string>{u"Genesis"});
    char16_t buffer[kTextUnits] = {u'#'};
    EXPECT_FALSE(GetBookData(0, buffer));
    plat::ResetFaults();
    // The store was left absent, so the next append creates it.
    EXPECT_TRUE(AddBook(u"Exodus", u"02.htm;40", -1));
    // Genesis keeps row 0 without an entry, so Exodus is row 1.
    ASSERT_TRUE(GetBookData(1, buffer));
    EXPECT_EQ(std::u16string(buffer), u"02.htm;40");
  }
}

TEST_F(ItemStoreTest, StoreThatCannotGrowStaysAsItWas) {
  LocalStore local;
  const std::u16string text(kTextUnits - 1, u'x');
  // Four entries still fit one step. The fifth needs a second one, so the fault set below strikes
  // during growth.
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(Insert(u"i"), i);
    ASSERT_TRUE(StoreAppend(List(), local.store, text.c_str(), i));
  }
  const std::u16string before = local.Content();
  ASSERT_EQ(Insert(u"i"), 4);
  plat::SetFault(plat::FaultPoint::HeapAlloc, 1);
  EXPECT_FALSE(StoreAppend(List(), local.store, text.c_str(), 4));
  ASSERT_TRUE(plat::FaultTriggered(plat::FaultPoint::HeapAlloc));
  plat::ResetFaults();
  EXPECT_EQ(local.CapacityBytes(), kStepBytes);
  // The old buffer must survive until the new one is secured, so its content is compared whole,
  // terminator included.
  EXPECT_EQ(local.Content(), before);
  EXPECT_EQ(Lookup(local.store, 4), u"(none)");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Lookup(local.store, i), text) << i;
}

TEST_F(ItemStoreTest, AppendToAnItemThatDoesNotExistBindsNothing) {
  LocalStore local;
  // There is no row 0 yet to carry the item data, so the append fails and its text must not remain
  // in the buffer.
  EXPECT_FALSE(StoreAppend(List(), local.store, u"\\lost", 0));
  ASSERT_EQ(Insert(u"i"), 0);
  ASSERT_TRUE(StoreAppend(List(), local.store, u"\\kept", 0));
  // The kept text begins at the very start, with nothing of "\lost" before it: five units, the
  // colon and the terminator make 7.
  EXPECT_EQ(local.Content(), std::u16string(u"\\kept:\0", 7));
}

TEST_F(ItemStoreTest, StoreFreeDestroysTheHeapAndIgnoresAnAbsentStore) {
  LocalStore local;
  StoreFree(local.store);  // absent: nothing happens
  ASSERT_EQ(Insert(u"i"), 0);
  ASSERT_TRUE(StoreAppend(List(), local.store, u"A", 0));
  // Kept aside because StoreFree clears the field, and the handle is needed afterwards to ask for
  // the block count.
  const plat::HANDLE heap = local.store.heap;
  ASSERT_EQ(plat::HeapBlockCount(heap), 1u);
  StoreFree(local.store);
  EXPECT_EQ(local.store.heap, nullptr);
  EXPECT_EQ(local.store.buffer, nullptr);
  EXPECT_EQ(plat::HeapBlockCount(heap), 0u);
  // The row still has its old item data, but with the store gone the lookup must fail instead of
  // reading freed memory.
  EXPECT_EQ(Lookup(local.store, 0), u"(none)");
}

}  // namespace
}  // namespace lct
