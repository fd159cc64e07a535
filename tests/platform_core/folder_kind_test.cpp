/*
 * Checks how folders are classed as virtual or remote, using the host's real mounts. One test
 * builds a temporary device tree with links into /proc and /sys; the others make the host's own
 * root the device root and ask about the folders there. Hosts differ in what they mount, so some
 * expectations are guarded by a look at the mount table or skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DeviceFixture.h"
#include "platform/core/DevicePath.h"
#include "platform/core/FolderKind.h"

namespace plat {
namespace {

using FolderKindTest = testing::DeviceFixture;

// The type field in mountinfo follows a lone hyphen, so the search text " - tmpfs " can't match
// inside devtmpfs. A table that can't be opened yields no lines and so false.
bool Mounted(const std::string& type) {
  std::ifstream table("/proc/self/mountinfo");
  std::string line;
  while (std::getline(table, line)) {
    if (line.find(" - " + type + " ") != std::string::npos) return true;
  }
  return false;
}

TEST_F(FolderKindTest, KernelFileSystemsAreKnownByTheirTypeUnderAnyName) {
  if (!std::filesystem::is_directory("/proc/self") ||
      !std::filesystem::is_directory("/sys/kernel")) {
    GTEST_SKIP() << "no /proc or /sys on this host";
  }
  MakeFolder("Card/Texts");
  std::filesystem::create_directory_symlink("/proc", Host("Card/books"));
  std::filesystem::create_directory_symlink("/sys/kernel", Host("Card/Texts/kernel"));
  // Being a link must not count by itself: this one leads back to an ordinary folder and is judged
  // by its target, just as books and kernel are.
  std::filesystem::create_directory_symlink(root_ / "Card/Texts", Host("Card/plain"));
  EXPECT_TRUE(IsVirtualOrRemoteFolder(u"\\Card\\books"));
  EXPECT_TRUE(IsVirtualOrRemoteFolder(u"\\Card\\books\\self"));
  EXPECT_TRUE(IsVirtualOrRemoteFolder(u"\\Card\\Texts\\kernel"));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(u"\\Card\\Texts"));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(u"\\Card\\plain"));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(u"\\"));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(u""));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(u"\\Card\\missing"));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(nullptr));
}

// /dev shares its magic number with tmpfs; only the mount's type name says
// which is which.
TEST_F(FolderKindTest, TheDeviceFolderIsKnownWhileOtherTmpfsFoldersAreNot) {
  ASSERT_TRUE(SetDeviceRoot("/"));
  if (Mounted("devtmpfs")) {
    EXPECT_TRUE(IsVirtualOrRemoteFolder(u"\\dev"));
  }
  if (Mounted("tmpfs") && std::filesystem::is_directory("/dev/shm") && !Mounted("devtmpfs")) {
    EXPECT_FALSE(IsVirtualOrRemoteFolder(u"\\dev\\shm"));
  }
  EXPECT_TRUE(IsVirtualOrRemoteFolder(u"\\proc"));
  EXPECT_FALSE(IsVirtualOrRemoteFolder(u"\\"));
}

// One FolderKinds for a whole walk keeps its answers per file system: asked
// again and again, by path or with the folder's identity, in any order, it
// answers as the lone question does.
TEST_F(FolderKindTest, AWalksFolderKindsAnswerAsTheLoneQuestion) {
  ASSERT_TRUE(SetDeviceRoot("/"));
  // \dev and \dev\shm come up again after other folders, so an answer kept for one file system and
  // wrongly given for another would show.
  const char16_t* const folders[] = {u"\\dev",      u"\\dev\\shm", u"\\proc", u"\\proc\\self",
                                     u"\\",         u"\\tmp",      u"\\sys",  u"\\no-such-folder",
                                     u"\\dev\\shm", u"\\dev"};
  FolderKinds kinds;
  for (int round = 0; round < 2; ++round) {
    for (const char16_t* folder : folders) {
      SCOPED_TRACE(std::filesystem::path(std::u16string(folder)).string());
      const bool alone = IsVirtualOrRemoteFolder(folder);
      FolderId id;
      // The first round asks by path alone; the second passes the identity where GetFolderId finds
      // one and otherwise falls back to the path.
      if (round == 1 && GetFolderId(folder, &id)) {
        EXPECT_EQ(kinds.IsVirtualOrRemote(folder, id), alone);
      } else {
        EXPECT_EQ(kinds.IsVirtualOrRemote(folder), alone);
      }
    }
  }
}

}  // namespace
}  // namespace plat
