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

}  // namespace
}  // namespace plat
