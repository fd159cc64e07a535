// The scan passes over the kernel's virtual file systems, whatever the
// folder is called.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LibraryFixture.h"

namespace lct {
namespace {

using testing::LibraryFixture;
namespace fs = std::filesystem;

class VirtualFoldersTest : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    ResetSourceList();
    if (!fs::is_directory("/proc/self") || !fs::is_directory("/sys/kernel"))
      GTEST_SKIP() << "no /proc or /sys";
  }
};

// /proc/self/root leads back to the host's root, so a walk into it would
// read the whole host and every process's folders.
TEST_F(VirtualFoldersTest, LinksToProcAndSysAreNotEntered) {
  MakeBook("Card/Texts/A", "A");
  Link("Card/Texts/proc", "/proc");
  Link("Card/Texts/A/sys", "/sys");
  Link("Card/kernel", "/sys/kernel");
  EXPECT_EQ(ScanFolder(u"\\Card"), 1);
  EXPECT_EQ(SourcePaths(), (std::vector<std::u16string>{u"-", u"\\Card\\Texts\\A", u"-", u"-"}));
}

TEST_F(VirtualFoldersTest, AScanStartingOnAVirtualFolderFindsNothing) {
  Link("proc", "/proc");
  EXPECT_EQ(ScanFolder(u"\\proc"), 0);
  EXPECT_EQ(ScanFolder(u"\\proc\\self"), 0);
}

}  // namespace
}  // namespace lct
