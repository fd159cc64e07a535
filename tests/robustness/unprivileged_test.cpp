// Files and folders the program may not read, and a store folder it may not
// write. Permissions do not hold for root, so under root the cases run in a
// child process of this test program as the user nobody (setpriv); run by
// any other user they run directly.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "RobustnessFixture.h"
#include "app/MainWindow.h"
#include "platform/ui/Script.h"
#include "shell/Progress.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;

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
// The child runs a copy of this program in a folder nobody can enter (the
// checkout may lie in one only its owner enters) and reports in a file.
constexpr const char* kNobody = "nobody";
constexpr const char* kCasesAsNobody = "UnprivilegedTest.*";
constexpr fs::perms kReachable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;

// True when every folder from the root down to `folder` lets others pass.
bool OthersCanEnter(const fs::path& folder) {
  for (fs::path step = folder;; step = step.parent_path()) {
    struct stat info {};
    if (::stat(step.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
    if (step == step.root_path() || step.empty()) return true;
  }
}

// The value of `attribute` in the first element `<element ...>` of an XML
// report; -1 when it is not there.
long XmlCount(const std::string& xml, const std::string& element, const std::string& attribute) {
  const std::size_t open = xml.find("<" + element + " ");
  if (open == std::string::npos) return -1;
  const std::size_t close = xml.find('>', open);
  const std::size_t at = xml.find(" " + attribute + "=\"", open);
  if (at == std::string::npos || at > close) return -1;
  return std::strtol(xml.c_str() + at + attribute.size() + 3, nullptr, 10);
}

long CountSkipped(const std::string& xml) {
  long skipped = 0;
  for (std::size_t at = xml.find("result=\"skipped\""); at != std::string::npos;
       at = xml.find("result=\"skipped\"", at + 1)) {
    ++skipped;
  }
  return skipped;
}

// The leak checker's options with a suppression file copied to `folder`,
// which the child can read where the original may lie out of its reach.
std::string ReachableLeakOptions(const fs::path& folder) {
  const char* options = std::getenv("LSAN_OPTIONS");
  if (options == nullptr) return {};
  std::string out;
  std::string_view rest = options;
  constexpr std::string_view kSuppressions = "suppressions=";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    std::string option(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (option.starts_with(kSuppressions)) {
      const fs::path copy = folder / "lsan.supp";
      std::error_code error;
      fs::copy_file(option.substr(kSuppressions.size()), copy, fs::copy_options::overwrite_existing, error);
      fs::permissions(copy, kReachable, error);
      option = std::string(kSuppressions) + copy.string();
    }
    if (!out.empty()) out += ':';
    out += option;
  }
  return out;
}

int CasesToRunAsNobody() {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    if (std::string_view(suite.name()) == "UnprivilegedTest") return suite.total_test_count();
  }
  return 0;
}

TEST(Unprivileged, TheCasesRunAsNobody) {
  if (::geteuid() != 0) GTEST_SKIP() << "not root: the cases run directly";
  const std::optional<fs::path> setpriv = lct::test::FindOnPath("setpriv");
  if (!setpriv) GTEST_SKIP() << "setpriv is not on PATH";
  const passwd* nobody = ::getpwnam(kNobody);
  if (nobody == nullptr) GTEST_SKIP() << "the system has no user " << kNobody;
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;

  // The child makes its folders below /tmp, which every user may write.
  const lct::test::TempFolder folder("lectaria-nobody", "/tmp");
  ASSERT_FALSE(folder.path().empty());
  fs::permissions(folder.path(), kReachable);
  if (!OthersCanEnter(folder.path())) GTEST_SKIP() << kNobody << " cannot enter " << folder.path();
  const fs::path program = folder.path() / "robustness_tests";
  fs::copy_file(fs::read_symlink("/proc/self/exe"), program);
  fs::permissions(program, kReachable);
  const fs::path reports = folder.path() / "reports";
  fs::create_directory(reports);
  ASSERT_EQ(::chown(reports.c_str(), uid, gid), 0);
  const fs::path report = reports / "report.xml";
  const fs::path scratch = folder.path() / "scratch";
  fs::create_directory(scratch);

  const std::string leakOptions = ReachableLeakOptions(folder.path());
  std::vector<lct::test::EnvChange> env{{"TMPDIR", "/tmp"}};
  if (!leakOptions.empty()) env.push_back({"LSAN_OPTIONS", leakOptions.c_str()});
  const lct::test::ProgramRun run =
      lct::test::RunProgram(setpriv->string(),
                            {"--reuid=" + std::to_string(uid), "--regid=" + std::to_string(gid), "--clear-groups",
                             program.string(), std::string("--gtest_filter=") + kCasesAsNobody,
                             "--gtest_output=xml:" + report.string()},
                            scratch, env);
  const std::string output = run.out + run.err;
  const group* nobodyGroup = ::getgrgid(gid);
  SCOPED_TRACE(std::string("as ") + kNobody + ":" + (nobodyGroup != nullptr ? nobodyGroup->gr_name : "?"));
  EXPECT_EQ(run.status, 0) << output;
  const std::string xml = lct::test::ReadHostFile(report);
  ASSERT_FALSE(xml.empty()) << "no report from the child\n" << output;
  EXPECT_EQ(XmlCount(xml, "testsuites", "tests"), CasesToRunAsNobody()) << xml;
  EXPECT_EQ(XmlCount(xml, "testsuites", "failures"), 0) << xml;
  EXPECT_EQ(XmlCount(xml, "testsuites", "errors"), 0) << xml;
  EXPECT_EQ(CountSkipped(xml), 0) << xml;
}

}  // namespace
}  // namespace robustness_test
