// A lectaria-cli run makes nothing on disk: its session store lives in
// memory, so neither the temporary folder nor the user's configuration is
// touched, and a run that is killed has nothing to leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliRunner.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

bool IsEmptyTree(const fs::path& folder) {
  return fs::recursive_directory_iterator(folder) == fs::recursive_directory_iterator();
}

TEST(CliSessionDisk, ARunMakesNothingOnDisk) {
  const lct::test::TempFolder temp{"lectaria-cli-disk"};
  for (const char* folder : {"scratch", "home", "tmp", "lib/Mod"}) {
    fs::create_directories(temp.path() / folder);
  }
  lct::test::WriteHostFile(temp.path() / "lib/Mod/lectcat.ini",
                           "BibleName=Mod\r\nBible=Y\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
                           "PathName=01.htm\r\nFullName=One\r\nShortName=1\r\nChapterQty=1\r\n");
  lct::test::WriteHostFile(temp.path() / "lib/Mod/01.htm", "<h4>One 1</h4>\r\n<p>1 text\r\n");
  const std::string home = (temp.path() / "home").string();
  const std::string tmp = (temp.path() / "tmp").string();
  const std::vector<EnvChange> env = {{"LECTARIA_DEVICE_ROOT", nullptr},
                                      {"LECTARIA_CONFIG_DIR", nullptr},
                                      {"XDG_CONFIG_HOME", nullptr},
                                      {"HOME", home.c_str()},
                                      {"TMPDIR", tmp.c_str()}};
  const CliRun run =
      RunCli({"read", (temp.path() / "lib/Mod").string(), "0", "1"}, temp.path() / "scratch", env);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("text"), std::string::npos) << run.out;
  EXPECT_TRUE(IsEmptyTree(temp.path() / "home"));
  EXPECT_TRUE(IsEmptyTree(temp.path() / "tmp"));
}

}  // namespace
}  // namespace cli_test
