// Where a save lands: through a linked store to its file, keeping the
// file's mode; and a store that lives in memory only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "RegistryFixture.h"
#include "platform/core/Registry.h"

namespace plat::testing {
namespace {

using RegistryTargetTest = RegistryFixture;

// lstat describes a link itself instead of its target. A missing path gives 0, which is neither a
// link nor a regular file.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// The flush brings the value to the store before the handle closes. A failed assertion leaves only
// this helper, not the test that called it.
void SaveSource(DWORD value) {
  ScopedKey lct;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, lct.out(), nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(SetDword(lct.get(), u"source", value), ERROR_SUCCESS);
  ASSERT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
}

// A dotfiles folder linked into place, relatively or absolutely, and a link
// to a file not made yet: the link stays, its file takes the save.
TEST_F(RegistryTargetTest, ALinkedStoreIsSavedToItsFile) {
  struct Case {
    const char* label;
    bool absolute;
    bool targetExists;
  };
  const Case cases[] = {{"relative link", false, true},
                        {"absolute link", true, true},
                        {"dangling link", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Clears the link and target of the case before; create_symlink throws if the name is taken.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "dotfiles");
    const std::filesystem::path target = folder_ / "dotfiles" / "lectaria.reg";
    if (c.targetExists) lct::test::WriteHostFile(target, "");
    // A relative link is resolved from the folder that holds it, here folder_, not from the
    // working folder.
    std::filesystem::create_symlink(
        c.absolute ? target : std::filesystem::path("dotfiles/lectaria.reg"), StoreFile());
    ResetRegistryForTesting();
    SaveSource(7);
    // Replacing the store's own path would have turned the link into a regular file.
    EXPECT_TRUE(S_ISLNK(ModeOf(StoreFile())));
    EXPECT_TRUE(S_ISREG(ModeOf(target)));
    EXPECT_NE(lct::test::ReadHostFile(target).find("\"source\"=dword:00000007"), std::string::npos);
    EXPECT_EQ(ReadBackDword(u"source"), 7u);
  }
}

TEST_F(RegistryTargetTest, TheFileKeepsItsMode) {
  // With 0400 even the owner may not write the file, yet the save succeeds: replacing it takes
  // write permission on the folder.
  const mode_t modes[] = {0400, 0644, 0600};
  for (const mode_t mode : modes) {
    SCOPED_TRACE(mode);
    SaveSource(1);
    ASSERT_EQ(::chmod(StoreFile().c_str(), mode), 0);
    ResetRegistryForTesting();
    SaveSource(2);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(ModeOf(StoreFile()) & 07777, mode);
    EXPECT_EQ(ReadBackDword(u"source"), 2u);
  }
  // With no file left there is no mode to carry over, so the default applies.
  std::filesystem::remove(StoreFile());
  ResetRegistryForTesting();
  SaveSource(3);
  EXPECT_EQ(ModeOf(StoreFile()) & 07777, 0600u) << "a new store is the user's alone";
}

TEST_F(RegistryTargetTest, AStoreInMemoryTouchesNoFile) {
  SaveSource(5);
  const std::string before = ReadStoreFile();
  UseRegistryInMemory();
  {
    ScopedKey lct;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, KEY_ALL_ACCESS, lct.out()),
              static_cast<LONG>(ERROR_FILE_NOT_FOUND))
        << "the file is not read";
  }
  // Counting starts before SaveSource, whose key creation and flush would each be a reason to
  // write a store kept in a file.
  ResetFaults();
  SaveSource(9);
  {
    ScopedKey lct;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, KEY_ALL_ACCESS, lct.out()),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(lct.get(), u"source"), 9u);
  }
  EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 0);
  EXPECT_EQ(ReadStoreFile(), before);
}

}  // namespace
}  // namespace plat::testing
