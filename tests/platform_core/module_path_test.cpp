#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/ModulePath.h"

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
  ASSERT_TRUE(SetDeviceRoot(exe.parent_path().parent_path().string()));
  std::array<WCHAR, 1024> path{};
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  const std::u16string expected = u"\\" + exe.parent_path().filename().u16string() + u"\\" + exe.filename().u16string();
  EXPECT_EQ(std::u16string(path.data()), expected);
  EXPECT_EQ(length, expected.size());

  // A program outside the root has no device path.
  ASSERT_TRUE(SetDeviceRoot((exe.parent_path() / "elsewhere").string()));
  EXPECT_EQ(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), 0u);
  EXPECT_EQ(path[0], u'\0');
}

TEST_F(ModulePathTest, OverrideAndTruncation) {
  SetModuleFileNameOverride(u"\\Program Files\\Lectaria\\lectaria.exe");
  std::array<WCHAR, 1024> path{};
  EXPECT_EQ(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), 36u);
  EXPECT_EQ(std::u16string(path.data()), u"\\Program Files\\Lectaria\\lectaria.exe");
  std::array<WCHAR, 9> small{};
  EXPECT_EQ(GetModuleFileNameW(nullptr, small.data(), static_cast<DWORD>(small.size())), 9u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string(small.data()), u"\\Program");
  EXPECT_EQ(GetModuleFileNameW(nullptr, small.data(), 0), 0u);
  SetModuleFileNameOverride(u"");
  ResetDeviceRoot();
  if (GetDeviceRoot() == "/") {
    EXPECT_GT(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), 0u);
    EXPECT_EQ(path[0], u'\\');
  }
}

}  // namespace
}  // namespace plat
