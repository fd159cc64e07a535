// A fresh temporary folder as the device's root for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"

namespace plat::testing {

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "lectaria-core-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ASSERT_TRUE(SetDeviceRoot(root_.string()));
    ResetFaults();
  }

  void TearDown() override {
    ResetFaults();
    ResetDeviceRoot();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // Host path of a relative path below the root.
  std::filesystem::path Host(std::string_view relative) const { return root_ / relative; }

  void MakeFolder(std::string_view relative) const { std::filesystem::create_directories(Host(relative)); }

  void WriteFile(std::string_view relative, std::string_view bytes) const {
    std::filesystem::create_directories(Host(relative).parent_path());
    std::ofstream out(Host(relative), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root_;
};

}  // namespace plat::testing
