// The fixture of the lectaria-cli tests: modules written into a temporary
// folder, and runs that see no user's settings or saved state.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CliRunner.h"
#include "platform/core/CodePage.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace cli_test {

namespace fs = std::filesystem;

inline std::string Ansi(std::u16string_view text, plat::UINT codePage = 1251) {
  plat::SetAnsiCodePage(codePage);
  std::string bytes(text.size() + 1, '\0');
  const int written =
      plat::WideCharToMultiByte(plat::CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  plat::ResetAnsiCodePageForTesting();
  bytes.resize(static_cast<std::size_t>(written > 0 ? written : 0));
  return bytes;
}

class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = temp_.path();
    ASSERT_FALSE(root_.empty());
    for (const char* folder : {"scratch", "home", "tmp", "lib"})
      fs::create_directories(root_ / folder);
  }

  // Every run sees the device root at "/", and a home and a temporary
  // folder of its own, so no user's setting or saved state can reach it or
  // be touched by it.
  CliRun Run(std::vector<std::string> args, bool closedOutput = false) const {
    const std::string home = (root_ / "home").string();
    const std::string temporary = (root_ / "tmp").string();
    return RunCli(args, root_ / "scratch",
                  {{"LECTARIA_DEVICE_ROOT", nullptr},
                   {"LECTARIA_CODEPAGE", nullptr},
                   {"LECTARIA_CONFIG_DIR", nullptr},
                   {"HOME", home.c_str()},
                   {"XDG_CONFIG_HOME", nullptr},
                   {"TMPDIR", temporary.c_str()}},
                  closedOutput);
  }

  void WriteFile(const fs::path& relative, std::string_view bytes) const {
    lct::test::WriteHostFile(root_ / "lib" / relative, bytes);
  }

  std::string Lib(const std::string& relative = "") const {
    return relative.empty() ? (root_ / "lib").string() : (root_ / "lib" / relative).string();
  }

  lct::test::TempFolder temp_{"lectaria-clitest"};
  fs::path root_;
};

}  // namespace cli_test
