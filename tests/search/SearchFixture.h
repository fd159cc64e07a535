// A stand-in main window with the twelve controls and the dispatch of the
// search, the jump and the selection chain, on a fresh device root per test.
// Tests work it by taps, as a user would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Script.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "search/BookRange.h"
#include "search/MatchLine.h"
#include "search/SearchModule.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "shell/Progress.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ShowChapter.h"
#include "shell/reading/ViewFont.h"
#include "shell/reading/ViewText.h"
#include "shell/search/JumpToResult.h"
#include "shell/search/RangeDialog.h"
#include "shell/search/SearchOptions.h"
#include "shell/search/SearchResult.h"
#include "shell/search/StartSearch.h"
#include "tests/support/Cp1251.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/ShellRecords.h"
#include "tests/support/StandInMain.h"
#include "tests/support/TempDevice.h"

namespace search_test {

inline constexpr const char16_t* kModule = u"\\Texts\\Bible";
inline constexpr std::string_view kModuleHost = "Texts/Bible";
inline constexpr const char16_t* kMainClass = u"SearchTestMain";

// Runs first for every message of the main window; a test may set it.
using MainHook = std::function<void(plat::HWND, plat::UINT, plat::WPARAM, plat::LPARAM)>;
inline MainHook& Hook() {
  static MainHook hook;
  return hook;
}

// Runs after every line that SearchList takes, with the number of lines it
// holds then, as the user's next tap would follow a line shown.
using InsertHook = std::function<void(int count)>;
inline InsertHook& AfterInsert() {
  static InsertHook hook;
  return hook;
}
inline plat::WNDPROC& ListProc() {
  static plat::WNDPROC proc = nullptr;
  return proc;
}
inline plat::LRESULT WatchedListProc(plat::HWND list, plat::UINT message, plat::WPARAM wParam,
                                     plat::LPARAM lParam) {
  const plat::LRESULT result = plat::CallWindowProcW(ListProc(), list, message, wParam, lParam);
  if (message == plat::LB_INSERTSTRING && result >= 0 && AfterInsert()) {
    AfterInsert()(static_cast<int>(plat::SendMessageW(list, plat::LB_GETCOUNT, 0, 0)));
  }
  return result;
}

// The stand-in main window's dispatch, after the test's hook.
inline plat::LRESULT MainProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  if (Hook()) Hook()(window, message, wParam, lParam);
  return lct::test::StandInMainProc(window, message, wParam, lParam);
}

// UTF-16 of a UTF-8 literal, for expectations.
inline std::u16string U16(std::string_view utf8) {
  return plat::Utf8ToUtf16Lossy(utf8);
}

inline void ResetAll() {
  lct::test::ResetShellRecords();
  Hook() = nullptr;
  AfterInsert() = nullptr;
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-search"));
    root_ = device_.root();
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
    ResetAll();
    main_ = lct::test::MakeStandInMain(kMainClass, MainProc);
    ASSERT_NE(main_, nullptr);
    WatchSearchList();
  }

  void TearDown() override {
    lct::CloseProgress();
    ResetAll();
    plat::ResetAnsiCodePageForTesting();
  }

  // SearchList watched, for AfterInsert.
  static void WatchSearchList() {
    using namespace plat;
    const HWND list = lct::App().SearchList;
    ListProc() = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(list, GWLP_WNDPROC));
    SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchedListProc));
  }

  void WriteFile(std::string_view relative, std::string_view bytes) const { device_.WriteFile(relative, bytes); }
  // Both take UTF-8 and write code page 1251.
  void WriteCatalogue(std::string_view utf8) const {
    WriteFile(std::string(kModuleHost) + "/lectcat.ini", lct::test::Cp1251(utf8));
  }
  void WriteBook(std::string_view name, std::string_view utf8) const {
    WriteFile(std::string(kModuleHost) + "/" + std::string(name), lct::test::Cp1251(utf8));
  }

  // Dispatches what is waiting, as the message loop would.
  static void RunQueue() { lct::test::RunQueue(); }

  // Lists the module under the first group header and taps it: the chain
  // loads it and shows its first chapter.
  void OpenModule() const {
    ASSERT_TRUE(lct::AddSource(u"Bible", kModule, 1));
    plat::TapTab(lct::App().Tabs, lct::kReadingPage);
    ASSERT_TRUE(plat::TapComboItem(lct::App().SourceList, 1));
    RunQueue();
  }

  // Taps the option buttons of the options page.
  static void TapOption(plat::HWND button) {
    ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kOptionsPage));
    ASSERT_TRUE(plat::TapButton(button));
  }
  static void ChooseMode(int mode) {
    const lct::AppWindows& a = lct::App();
    TapOption(mode == lct::SearchAnyWord       ? a.OptionSearchAny
              : mode == lct::SearchExactPhrase ? a.OptionSearchExact
                                               : a.OptionSearchAll);
  }

  // Types the text (UTF-8) on the search page and taps GO.
  static void Search(std::string_view utf8) {
    const lct::AppWindows& a = lct::App();
    ASSERT_TRUE(plat::TapTab(a.Tabs, lct::kSearchPage));
    ASSERT_TRUE(plat::SetEditTextByUser(a.SearchEntry, U16(utf8)));
    ASSERT_TRUE(plat::TapButton(a.SearchButton));
    RunQueue();
  }

  static std::vector<std::u16string> Items(plat::HWND list) { return lct::test::ListTexts(list); }
  static std::vector<std::u16string> Results() { return Items(lct::App().SearchList); }
  static std::vector<std::u16string> Lines(std::initializer_list<std::string_view> utf8) {
    std::vector<std::u16string> lines;
    for (std::string_view line : utf8) lines.push_back(U16(line));
    return lines;
  }

  static int Selection(plat::HWND list) {
    return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
  }
  static std::u16string SelectedText(plat::HWND list) {
    const int index = Selection(list);
    const std::vector<std::u16string> items = Items(list);
    return index >= 0 && index < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(index)]
               : u"";
  }
  static std::u16string ViewText() { return lct::test::ViewText(); }
  static int CurrentTab() {
    return static_cast<int>(plat::SendMessageW(lct::App().Tabs, plat::TCM_GETCURSEL, 0, 0));
  }
  static bool Enabled(plat::HWND control) { return plat::IsWindowEnabled(control) != plat::FALSE; }

  lct::test::TempDevice device_;
  std::filesystem::path root_;
  plat::HWND main_ = nullptr;
};

}  // namespace search_test
