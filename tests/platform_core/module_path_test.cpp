/*
 * Checks how the program finds its own file name as a device path, and how an installed copy moves
 * that path into the user's data folder. The name override, the device root and the environment
 * belong to the whole process, so the fixtures and ScopedVariable put them back. The
 * installed-program tests lay out files, set the override and variables, call
 * UseUserDataFolderWhenInstalled and then read the outcome through GetModuleFileNameW.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/ModulePath.h"
#include "platform/core/UserDataFolder.h"
#include "tests/platform_core/DeviceFixture.h"

namespace plat {
namespace {

class ModulePathTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetModuleFileNameOverride(u"");
    ResetDeviceRoot();
  }
};

TEST_F(ModulePathTest, ProgramFileAsDevicePath) {
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  // The root lies two levels above the program, so one folder and the file name remain:
  // /x/build/app/prog with root /x/build gives \app\prog.
  ASSERT_TRUE(SetDeviceRoot(exe.parent_path().parent_path().string()));
  std::array<WCHAR, 1024> path{};
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  const std::u16string expected = u"\\" + exe.parent_path().filename().u16string() + u"\\" + exe.filename().u16string();
  EXPECT_EQ(std::u16string(path.data()), expected);
  EXPECT_EQ(length, expected.size());

  // A program outside the root has no device path.
  ASSERT_TRUE(SetDeviceRoot((exe.parent_path() / "elsewhere").string()));
  EXPECT_EQ(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), 0u);
  // The buffer still held the path from the first call, so this shows that a failure empties it.
  EXPECT_EQ(path[0], u'\0');
}

TEST_F(ModulePathTest, OverrideAndTruncation) {
  SetModuleFileNameOverride(u"\\Program Files\\Lectaria\\lectaria.exe");
  std::array<WCHAR, 1024> path{};
  // The length leaves out the terminator.
  EXPECT_EQ(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), 36u);
  EXPECT_EQ(std::u16string(path.data()), u"\\Program Files\\Lectaria\\lectaria.exe");
  std::array<WCHAR, 9> small{};
  // A cut path returns the buffer's size, not the text's length: 9 here, while "\Program" has 8
  // units and the terminator. A result equal to the size therefore means truncation.
  EXPECT_EQ(GetModuleFileNameW(nullptr, small.data(), static_cast<DWORD>(small.size())), 9u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string(small.data()), u"\\Program");
  EXPECT_EQ(GetModuleFileNameW(nullptr, small.data(), 0), 0u);
  SetModuleFileNameOverride(u"");
  ResetDeviceRoot();
  // The environment may set another root, below which the program need not lie, so the check runs
  // only for the plain root.
  if (GetDeviceRoot() == "/") {
    EXPECT_GT(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), 0u);
    EXPECT_EQ(path[0], u'\\');
  }
}

// Sets an environment variable for one test, or unsets it (nullopt).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // The value is copied because setenv or unsetenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Keeps unset apart from empty: a variable that did not exist before is removed again, not set
  // to an empty value.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a value set since.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// Only the returned text is compared, so /data and /home/u need not exist on the host.
TEST(UserDataFolderTest, XdgDataHomeThenHome) {
  const struct {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  } cases[] = {
      {"/data", "/home/u", "/data/lectaria"},
      {std::nullopt, "/home/u", "/home/u/.local/share/lectaria"},
      {"", "/home/u", "/home/u/.local/share/lectaria"},
      // A relative XDG_DATA_HOME does not count.
      {"relative/data", "/home/u", "/home/u/.local/share/lectaria"},
  };
  for (const auto& c : cases) {
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(UserDataFolder("lectaria"), c.expected) << c.xdg.value_or("(unset)");
  }
}

// Works below the fixture's device root, so data folders land in the test's own tree, not in the
// user's real home.
class InstalledProgramTest : public testing::DeviceFixture {
 protected:
  void TearDown() override {
    SetModuleFileNameOverride(u"");
    // The override above replaces the base class's TearDown, so that has to be called by hand.
    DeviceFixture::TearDown();
  }

  // The returned length is ignored; the array starts zeroed, so a failed call gives text that
  // doesn't match the expected path.
  std::u16string ProgramPath() const {
    std::array<WCHAR, 1024> path{};
    GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return path.data();
  }
};

TEST_F(InstalledProgramTest, BuildTreeKeepsTheProgramsFolder) {
  WriteFile("build/app/lectaria", "program");
  // This marker beside the program is what makes it count as running from a build tree; the
  // installed tests lack it.
  WriteFile("build/app/lectaria.build-tree", "");
  SetModuleFileNameOverride(u"\\build\\app\\lectaria");
  ScopedVariable xdg("XDG_DATA_HOME", Host("data").string());
  EXPECT_FALSE(UseUserDataFolderWhenInstalled("lectaria", "lectaria.build-tree",
                                              Host("build/app/lectaria").string()));
  EXPECT_EQ(ProgramPath(), u"\\build\\app\\lectaria");
  EXPECT_FALSE(std::filesystem::exists(Host("data")));
}

TEST_F(InstalledProgramTest, InstalledProgramUsesTheUsersDataFolder) {
  WriteFile("usr/bin/lectaria", "program");
  // The expected path is the data folder plus the program's file name, hence the doubled
  // "lectaria". Extra slashes at the end of the variable must not show up in it.
  const struct {
    std::optional<std::string> xdg;
    std::string home;
    std::u16string expected;
  } cases[] = {
      {Host("data").string(), Host("home").string(), u"\\data\\lectaria\\lectaria"},
      {Host("data").string() + "//", Host("home").string(), u"\\data\\lectaria\\lectaria"},
      {std::nullopt, Host("home").string(), u"\\home\\.local\\share\\lectaria\\lectaria"},
  };
  for (const auto& c : cases) {
    // The first two cases expect the same path, so one left over from the turn before could pass
    // for a new result.
    SetModuleFileNameOverride(u"");
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    ScopedVariable home("HOME", c.home);
    EXPECT_TRUE(UseUserDataFolderWhenInstalled("lectaria", "lectaria.build-tree",
                                               Host("usr/bin/lectaria").string()));
    EXPECT_EQ(ProgramPath(), c.expected);
    // Made on first start.
    std::optional<std::string> folder =
        DeviceToHostPath(c.expected.substr(0, c.expected.rfind(u'\\')));
    // Cutting at the last backslash turns \data\lectaria\lectaria into \data\lectaria, which is
    // mapped to the host because the file system check needs a host path.
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder)) << *folder;
  }
}

TEST_F(InstalledProgramTest, UnusableDataFolderLeavesThePath) {
  WriteFile("usr/bin/lectaria", "program");
  // A file where the folder should be, and a folder outside the device root.
  WriteFile("blocked", "not a folder");
  for (const std::string& xdg : {Host("blocked").string(), std::string("/proc/lectaria-nowhere")}) {
    // Set before the call, so that a path left alone can be told from one that was changed.
    SetModuleFileNameOverride(u"\\usr\\bin\\lectaria");
    ScopedVariable variable("XDG_DATA_HOME", xdg);
    // The result says that the program counts as installed, not that its path was moved, so it is
    // true even here.
    EXPECT_TRUE(UseUserDataFolderWhenInstalled("lectaria", "lectaria.build-tree",
                                               Host("usr/bin/lectaria").string()));
    EXPECT_EQ(ProgramPath(), u"\\usr\\bin\\lectaria") << xdg;
  }
}

}  // namespace
}  // namespace plat
