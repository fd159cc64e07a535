// A fresh temporary folder as the device's root for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/core/FaultInjection.h"
#include "tests/support/TempDevice.h"

namespace plat::testing {

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-core"));
    root_ = device_.root();
    ResetFaults();
  }

  void TearDown() override { ResetFaults(); }

  // Host path of a relative path below the root.
  std::filesystem::path Host(std::string_view relative) const { return device_.Host(relative); }

  void MakeFolder(std::string_view relative) const { std::filesystem::create_directories(Host(relative)); }

  void WriteFile(std::string_view relative, std::string_view bytes) const { device_.WriteFile(relative, bytes); }

  lct::test::TempDevice device_;
  std::filesystem::path root_;
};

}  // namespace plat::testing
