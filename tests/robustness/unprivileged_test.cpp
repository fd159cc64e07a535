// Files and folders the program may not read, and a store folder it may not
// write. Permissions do not hold for root, so under root the cases run in a
// child process of this test program as the user nobody (setpriv); run by
// any other user they run directly.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "RobustnessFixture.h"
#include "app/MainWindow.h"
#include "shell/Progress.h"
#include "platform/ui/Script.h"
#include "tests/support/Files.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr fs::perms kNone = fs::perms::none;
constexpr fs::perms kTraverseOnly = fs::perms::owner_write | fs::perms::owner_exec;  // no listing
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

class UnprivilegedTest : public RobustnessTest {
 protected:
  void SetUp() override {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads everything; TheCasesRunAsNobody runs these as nobody";
    RobustnessTest::SetUp();
  }
  void TearDown() override {
    // Give everything back to its owner so the folder can be removed.
    for (const fs::path& path : locked_) fs::permissions(path, fs::perms::owner_all);
    RobustnessTest::TearDown();
  }

  void Lock(const fs::path& relative, fs::perms perms) {
    const fs::path path = root_ / relative;
    fs::permissions(path, perms);
    locked_.push_back(path);
  }

  std::vector<fs::path> locked_;
};

TEST_F(UnprivilegedTest, UnreadableFilesAndFoldersAreMissingModulesBooksAndChapters) {
  WriteModule("Good", "BibleName = Good\r\nBible = Y\r\n", {{"01.htm", "Genesis", {{"The start."}}}});
  WriteModule("Locked", "BibleName = Locked\r\nBible = Y\r\n", {{"01.htm", "Genesis", {{"The start."}}}});
  WriteModule("Shut/Inner", "BibleName = Shut in\r\nBible = Y\r\n", {{"01.htm", "Genesis", {{"The start."}}}});
  WriteModule("Blind", "BibleName = Blind\r\nBible = N\r\n", {{"01.htm", "Genesis", {{"The start."}}}});
  WriteModule("Blind/Inner", "BibleName = Unlisted\r\nBible = N\r\n", {{"01.htm", "Genesis", {{"The start."}}}});
  WriteModule("Unread", "BibleName = Unread\r\nBible = Y\r\n",
              {{"01.htm", "Exodus", {{"The names."}}}, {"02.htm", "Numbers", {{"The count."}}}});
  Lock("Start/Locked/lectcat.ini", kNone);
  Lock("Start/Shut", kNone);
  Lock("Start/Blind", kTraverseOnly);  // its own catalogue opens, its folders cannot be listed
  Lock("Start/Unread/01.htm", kNone);

  Start();
  EXPECT_EQ(Items(App().SourceList),
            (std::vector<std::u16string>{u"-------ПЕРЕВОДЫ БИБЛИИ-------", u"Unread", u"Good",
                                         u"-------ДРУГИЕ КНИГИ-------", u"Blind", u"-------КОМЕНТАРИИ-------"}));

  // The book that cannot be read shows nothing; the one beside it shows.
  ASSERT_TRUE(Pick(App().SourceList, 1));
  EXPECT_EQ(Items(App().BookList), (std::vector<std::u16string>{u"Exodus", u"Numbers"}));
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  ASSERT_TRUE(Pick(App().BookList, 1));
  EXPECT_EQ(ViewText(), Shown(1, {u"The count."}));

  Search(u"the");
  EXPECT_EQ(ListBoxItems(App().SearchList), std::vector<std::u16string>{u"Numbers 1:1"});
  EXPECT_EQ(CountResources().files, 0u);
}

TEST_F(UnprivilegedTest, AReadOnlyStoreFolderKeepsItsFileAndTheRunEnds) {
  WriteThreeModules();
  const fs::path store = root_ / "store" / "registry.txt";
  lct::test::WriteHostFile(store, "[HKEY_CURRENT_USER\\SOFTWARE\\LCT]\n\"source\"=dword:00000001\n");
  const auto read = [&] { return lct::test::ReadHostFile(store); };
  const std::string before = read();
  Lock("store", kReadOnlyFolder);

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(RunAndPickTheOtherBook(), u"Test Bible");
    EXPECT_EQ(read(), before);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "store"), fs::directory_iterator()), 1);
}

// Under root: the cases above, in a child of this program running as nobody.
TEST(Unprivileged, TheCasesRunAsNobody) {
  if (::geteuid() != 0) GTEST_SKIP() << "not root: the cases run directly";
  if (::access(kSetpriv, X_OK) != 0) GTEST_SKIP() << kSetpriv << " is missing";
  const fs::path self = fs::read_symlink("/proc/self/exe");
  // The child makes its folders below /tmp, which every user may write.
  const std::string command = std::string(kSetpriv) +
                              " --reuid=nobody --regid=nogroup --clear-groups env TMPDIR=/tmp '" + self.string() +
                              "' --gtest_filter='UnprivilegedTest.*' 2>&1";
  FILE* child = ::popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  std::array<char, 4096> chunk{};
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), child) != nullptr) output += chunk.data();
  const int status = ::pclose(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 2 tests."), std::string::npos) << output;
}

}  // namespace
}  // namespace robustness_test
