// A headless parent window with the reading controls in the shell's
// record, and a fresh temporary folder as the device's root.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "library/Limits.h"
#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/ModulePath.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/ShellRecords.h"
#include "tests/support/TempDevice.h"

namespace lct::testing {

namespace fs = std::filesystem;

inline plat::WPARAM Index(int index) { return static_cast<plat::WPARAM>(static_cast<plat::INT_PTR>(index)); }

class LibraryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    ASSERT_TRUE(device_.Create("lectaria-library"));
    RegisterAppResources(nullptr);  // the progress window's template
    parent_ = test::MakeReadingWindows();
    ASSERT_NE(parent_, nullptr);
  }

  void TearDown() override { ResetAll(); }

  static void ResetAll() {
    test::ResetShellRecords();
    plat::ResetResources();
    plat::SetModuleFileNameOverride(u"");
  }

  plat::HWND MakeCombo(int id) const {
    return test::MakeChild(parent_, plat::WC_COMBOBOXW, id, false, plat::CBS_DROPDOWNLIST);
  }

  // Every item text of a drop-down list, in list order.
  static std::vector<std::u16string> Items(plat::HWND list) { return test::ComboTexts(list); }

  // The source path of every SourceList item; "-" for an item without one.
  static std::vector<std::u16string> SourcePaths() {
    std::vector<std::u16string> paths;
    const auto count = plat::SendMessageW(App().SourceList, plat::CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      char16_t path[kTextUnits] = {u'-'};
      GetSourcePath(i, path);
      paths.emplace_back(path);
    }
    return paths;
  }

  fs::path Host(std::string_view relative) const { return device_.Host(relative); }

  void MakeFolder(std::string_view relative) const { fs::create_directories(Host(relative)); }

  // A module folder with a catalogue of these bytes (code page 1251).
  void MakeModule(std::string_view relative, std::string_view catalogue) const {
    device_.WriteFile(fs::path(relative) / "lectcat.ini", catalogue);
  }

  // A Bible translation, or another book when `bible` is false.
  void MakeBook(std::string_view relative, std::string_view name, bool bible = true) const {
    MakeModule(relative, "BibleName = " + std::string(name) + "\r\nBible = " + (bible ? "Y" : "N") + "\r\n");
  }

  void Link(std::string_view relative, const fs::path& target) const {
    fs::create_directories(Host(relative).parent_path());
    fs::create_directory_symlink(target, Host(relative));
  }

  test::TempDevice device_;
  plat::HWND parent_ = nullptr;
};

}  // namespace lct::testing
