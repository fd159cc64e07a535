// A headless parent window with SourceList, BookList and ChapterList in the
// shell's record, and a fresh temporary folder as the device's root.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/AppWindows.h"
#include "app/base/Progress.h"
#include "library/Discovery.h"
#include "library/ItemStore.h"
#include "library/Limits.h"
#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/ModulePath.h"
#include "resources/AppResources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"

namespace lct::testing {

namespace fs = std::filesystem;

inline constexpr int kSourceListId = 110;
inline constexpr int kBookListId = 111;
inline constexpr int kChapterListId = 112;

inline plat::WPARAM Index(int index) { return static_cast<plat::WPARAM>(static_cast<plat::INT_PTR>(index)); }

class LibraryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    std::string pattern = (fs::temp_directory_path() / "lectaria-library-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ASSERT_TRUE(plat::SetDeviceRoot(root_.string()));
    RegisterAppResources(nullptr);  // the progress window's template

    plat::WNDCLASSW wndClass;
    wndClass.lpfnWndProc = plat::DefWindowProcW;
    wndClass.lpszClassName = u"LibraryTestParent";
    ASSERT_NE(plat::RegisterClassW(&wndClass), 0);
    parent_ = plat::CreateWindowExW(0, u"LibraryTestParent", u"Parent", plat::WS_OVERLAPPED, 0, 0, 240, 320,
                                    nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    App().MainWindow = parent_;
    App().SourceList = MakeCombo(kSourceListId);
    App().BookList = MakeCombo(kBookListId);
    App().ChapterList = MakeCombo(kChapterListId);
    ASSERT_NE(App().SourceList, nullptr);
    ASSERT_NE(App().BookList, nullptr);
    ASSERT_NE(App().ChapterList, nullptr);
  }

  void TearDown() override {
    ResetAll();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  static void ResetAll() {
    ResetItemStores();
    ResetDiscovery();
    ResetProgress();
    ResetAppWindows();
    plat::ResetWindowSystem();
    plat::ResetResources();
    plat::ResetControlTestSwitches();
    plat::ResetFaults();
    plat::ResetDeviceRoot();
    plat::SetModuleFileNameOverride(u"");
  }

  plat::HWND MakeCombo(int id) const {
    return plat::CreateWindowExW(0, plat::WC_COMBOBOXW, u"", plat::WS_CHILD | plat::CBS_DROPDOWNLIST, 0, 0, 100,
                                 20, parent_, reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)),
                                 nullptr, nullptr);
  }

  // Every item text of a drop-down list, in list order.
  static std::vector<std::u16string> Items(plat::HWND list) {
    std::vector<std::u16string> items;
    const auto count = plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      const auto length = plat::SendMessageW(list, plat::CB_GETLBTEXTLEN, Index(i), 0);
      std::u16string text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, u'\0');
      plat::SendMessageW(list, plat::CB_GETLBTEXT, Index(i), reinterpret_cast<plat::LPARAM>(text.data()));
      text.resize(text.find(u'\0'));
      items.push_back(text);
    }
    return items;
  }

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

  fs::path Host(std::string_view relative) const { return root_ / relative; }

  void MakeFolder(std::string_view relative) const { fs::create_directories(Host(relative)); }

  // A module folder with a catalogue of these bytes (code page 1251).
  void MakeModule(std::string_view relative, std::string_view catalogue) const {
    MakeFolder(relative);
    std::ofstream out(Host(relative) / "lectcat.ini", std::ios::binary);
    out.write(catalogue.data(), static_cast<std::streamsize>(catalogue.size()));
  }

  // A Bible translation, or another book when `bible` is false.
  void MakeBook(std::string_view relative, std::string_view name, bool bible = true) const {
    MakeModule(relative, "BibleName = " + std::string(name) + "\r\nBible = " + (bible ? "Y" : "N") + "\r\n");
  }

  void Link(std::string_view relative, const fs::path& target) const {
    fs::create_directories(Host(relative).parent_path());
    fs::create_directory_symlink(target, Host(relative));
  }

  fs::path root_;
  plat::HWND parent_ = nullptr;
};

}  // namespace lct::testing
