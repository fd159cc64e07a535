// SaveState and LoadState on the registry store.
#include "tests/state/StateFixture.h"

namespace state_test {
namespace {

std::u16string Names(const std::vector<plat::RegistryValue>& values) {
  std::u16string names;
  for (const plat::RegistryValue& value : values) {
    names += value.name;
    names += u' ';
  }
  return names;
}

TEST_F(StateTest, ASaveIntoANewKeyLeavesExactlyTheFourValuesInOrder) {
  EXPECT_EQ(lct::SaveState(3, kNone, 7, 16777218), plat::ERROR_SUCCESS);
  const auto values = StoredValues();
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(Names(*values), u"source book chapter searchmode ");
  for (const plat::RegistryValue& value : *values) {
    EXPECT_EQ(value.type, plat::REG_DWORD);
    EXPECT_EQ(value.data.size(), 4u);
  }
  EXPECT_EQ(ReadSaved(), (Saved{3, kNone, 7, 16777218}));
}

TEST_F(StateTest, LoadFillsOnlyTheSlotsWhoseValuesExist) {
  plat::HKEY key = nullptr;
  ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, nullptr,
                                  plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
            plat::ERROR_SUCCESS);
  const plat::DWORD book = 4;
  plat::RegSetValueExW(key, u"book", 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&book),
                       4);
  plat::RegCloseKey(key);
  plat::ResetRegistryForTesting();

  plat::DWORD slots[4] = {11, 12, 13, 14};
  lct::LoadState(&slots[0], &slots[1], &slots[2], &slots[3]);
  EXPECT_EQ(slots[0], 11u);
  EXPECT_EQ(slots[1], 4u);
  EXPECT_EQ(slots[2], 13u);
  EXPECT_EQ(slots[3], 14u);
}

TEST_F(StateTest, AKeyThatCannotBeCreatedSavesNothingAndLoadsNothing) {
  plat::SetFault(plat::FaultPoint::StoreWrite, 1, true);
  EXPECT_EQ(lct::SaveState(1, 2, 3, 4), static_cast<plat::LONG>(plat::ERROR_CANTWRITE));
  plat::DWORD slots[4] = {5, 6, 7, 8};
  lct::LoadState(&slots[0], &slots[1], &slots[2], &slots[3]);
  EXPECT_EQ(slots[0], 5u);
  EXPECT_EQ(slots[3], 8u);
  plat::ResetFaults();
  EXPECT_FALSE(StoredValues().has_value());
  EXPECT_EQ(ReadSaved(), Saved{});
}

// Fail the nth write of the store during a save over the values of an
// earlier run: the save is one write, so the store read afterwards holds
// the old position or the new one, whole, never a mix.
TEST_F(StateTest, AFailedStoreWriteNeverLeavesABrokenStore) {
  const Saved before{1, 2, 3, 0};
  const Saved after{5, 6, 7, 16777217};
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    WriteSaved(1, 2, 3, 0);
    plat::SetFault(plat::FaultPoint::StoreWrite, n);
    EXPECT_EQ(lct::SaveState(5, 6, 7, 16777217), plat::ERROR_SUCCESS);
    const bool triggered = plat::FaultTriggered(plat::FaultPoint::StoreWrite);
    plat::ResetFaults();

    const auto values = StoredValues();
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->size(), 4u);
    EXPECT_EQ(ReadSaved(), triggered ? before : after);
    // No temporary file is left beside the store.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_ / "config")) ++files;
    EXPECT_EQ(files, 1);
    if (!triggered) break;
    ASSERT_LE(n, 1);
  }
}

// The whole save step under a store whose writes fail from the nth on: the
// program ends normally and the next start reads a sound store.
TEST_F(StateTest, EndingTheRunWhileTheStoreFailsKeepsTheStoreReadable) {
  WriteModules();
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    WriteSaved(1, 0, 0, 0);
    StartRun();
    TapItem(lct::App().SourceList, 3);  // Beta
    plat::SetFault(plat::FaultPoint::StoreWrite, n, true);
    EndRun();  // the reset drops the fault too
    const Saved saved = ReadSaved();
    EXPECT_EQ(saved.source, n <= 1 ? 1u : 3u);
    EXPECT_EQ(saved.book, 0u);
    EXPECT_EQ(saved.chapter, 0u);
    EXPECT_EQ(saved.searchMode, 0u);
    StartRun();
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
    EndRun();
  }
}

}  // namespace
}  // namespace state_test
