// A stand-in main window with the twelve controls and the dispatch of the
// search, the jump and the selection chain, on a fresh device root per test.
// Tests work it by taps, as a user would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/AppWindows.h"
#include "app/base/Pages.h"
#include "app/base/Progress.h"
#include "library/Discovery.h"
#include "library/ItemStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Script.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "reading/Reading.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "search/JumpToResult.h"
#include "search/SearchOptions.h"
#include "search/SearchRun.h"
#include "tests/support/Cp1251.h"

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

inline void PostToSelf(plat::HWND window, plat::UINT message) {
  plat::PostMessageW(window, message, 0, 0);
}

// The main window's dispatch as far as these tests need it.
inline plat::LRESULT MainProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  using namespace plat;
  if (Hook()) Hook()(window, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const bool selected = HIWORD(wParam) == CBN_SELCHANGE;
      if (id == lct::IDC_SEARCHBUTTON) {
        lct::StartSearch(window);
      } else if (id >= lct::IDC_OPTSEARCHALL && id <= lct::IDC_OPTSEARCHBOOKS) {
        lct::OnSearchOption(id);
      } else if (selected && id == lct::IDC_SOURCELIST) {
        PostToSelf(window, lct::UM_SOURCE_SELECTED);
      } else if (selected && id == lct::IDC_BOOKLIST) {
        PostToSelf(window, lct::UM_BOOK_SELECTED);
      } else if (selected && id == lct::IDC_CHAPTERLIST) {
        PostToSelf(window, lct::UM_CHAPTER_SELECTED);
      } else if (selected && id == lct::IDC_SEARCHLIST) {
        PostToSelf(window, lct::UM_RESULT_SELECTED);
      }
      return 0;
    }
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) lct::ShowPage();
      return 0;
    case lct::UM_SOURCE_SELECTED:
      lct::OnSourceSelected(window, true);
      return 0;
    case lct::UM_BOOK_SELECTED:
      lct::OnBookSelected(window, true);
      return 0;
    case lct::UM_CHAPTER_SELECTED:
      lct::OnChapterSelected(window, true);
      return 0;
    case lct::UM_RESULT_SELECTED:
      lct::GoToSearchResult();
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// UTF-16 of a UTF-8 literal, for expectations.
inline std::u16string U16(std::string_view utf8) {
  return plat::Utf8ToUtf16Lossy(utf8);
}

inline void ResetAll() {
  plat::ResetFaults();
  plat::ResetWindowSystem();
  plat::ResetControlTestSwitches();
  plat::ResetScript();
  lct::ResetAppWindows();
  lct::ResetItemStores();
  lct::ResetProgress();
  lct::ResetDiscovery();
  lct::ResetReadingState();
  Hook() = nullptr;
  AfterInsert() = nullptr;
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lectaria-search-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ASSERT_TRUE(plat::SetDeviceRoot(root_.string()));
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
    ResetAll();
    plat::SetScriptFailureMode(plat::ScriptFailureMode::Report);
    lct::RegisterAppResources(nullptr);

    plat::WNDCLASSW wndClass;
    wndClass.lpfnWndProc = MainProc;
    wndClass.lpszClassName = kMainClass;
    ASSERT_NE(plat::RegisterClassW(&wndClass), 0);
    main_ = plat::CreateWindowExW(0, kMainClass, u"Lectaria", plat::WS_VISIBLE, plat::CW_USEDEFAULT,
                                  plat::CW_USEDEFAULT, plat::CW_USEDEFAULT, plat::CW_USEDEFAULT,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(main_, nullptr);
    MakeControls();
    lct::ResetSourceList();  // the three group headers
  }

  void TearDown() override {
    lct::CloseProgress();
    ResetAll();
    plat::ResetDeviceRoot();
    plat::ResetAnsiCodePageForTesting();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  plat::HWND Child(const char16_t* className, int id, plat::DWORD style) const {
    return plat::CreateWindowExW(
        0, className, u"", plat::WS_CHILD | plat::WS_VISIBLE | style, 10, 30, 100, 20, main_,
        reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  }

  // The controls as start-up leaves them: the reading page shown, the mode
  // "all words" checked, the range option not.
  void MakeControls() {
    using namespace plat;
    lct::AppWindows& a = lct::App();
    a.MainWindow = main_;
    a.Tabs = Child(WC_TABCONTROLW, 0, 0);
    for (int tab = 0; tab < 3; ++tab) {
      TCITEMW item;
      item.mask = TCIF_IMAGE;
      item.iImage = tab;
      SendMessageW(a.Tabs, TCM_INSERTITEMW, static_cast<WPARAM>(tab),
                   reinterpret_cast<LPARAM>(&item));
    }
    a.SourceList = Child(WC_COMBOBOXW, lct::IDC_SOURCELIST, CBS_DROPDOWNLIST);
    a.BookList = Child(WC_COMBOBOXW, lct::IDC_BOOKLIST, CBS_DROPDOWNLIST);
    a.ChapterList = Child(WC_COMBOBOXW, lct::IDC_CHAPTERLIST, CBS_DROPDOWNLIST);
    a.View = Child(WC_RICHINKW, 0, ES_READONLY);
    a.SearchEntry = Child(WC_EDITW, lct::IDC_SEARCHENTRY, ES_AUTOHSCROLL);
    a.SearchButton = Child(WC_BUTTONW, lct::IDC_SEARCHBUTTON, BS_PUSHBUTTON);
    a.SearchList = Child(WC_LISTBOXW, lct::IDC_SEARCHLIST, LBS_NOTIFY);
    ListProc() = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(a.SearchList, GWLP_WNDPROC));
    SetWindowLongPtrW(a.SearchList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchedListProc));
    a.OptionSearchAll = Child(WC_BUTTONW, lct::IDC_OPTSEARCHALL, BS_RADIOBUTTON);
    a.OptionSearchAny = Child(WC_BUTTONW, lct::IDC_OPTSEARCHANY, BS_RADIOBUTTON);
    a.OptionSearchExact = Child(WC_BUTTONW, lct::IDC_OPTSEARCHEXACT, BS_RADIOBUTTON);
    a.OptionSearchBooks = Child(WC_BUTTONW, lct::IDC_OPTSEARCHBOOKS, BS_CHECKBOX);
    SendMessageW(a.OptionSearchAll, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(a.Tabs, TCM_SETCURSEL, 0, 0);
    lct::ShowPage();
  }

  void WriteFile(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Both take UTF-8 and write code page 1251.
  void WriteCatalogue(std::string_view utf8) const {
    WriteFile(std::string(kModuleHost) + "/lectcat.ini", lct::test::Cp1251(utf8));
  }
  void WriteBook(std::string_view name, std::string_view utf8) const {
    WriteFile(std::string(kModuleHost) + "/" + std::string(name), lct::test::Cp1251(utf8));
  }

  // Dispatches what is waiting, as the message loop would.
  static void RunQueue() {
    plat::MSG msg;
    while (plat::PeekMessageW(&msg, nullptr, 0, 0, plat::PM_REMOVE)) plat::DispatchMessageW(&msg);
  }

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

  static std::vector<std::u16string> Items(plat::HWND list) {
    std::vector<std::u16string> texts;
    if (const auto* model = plat::GetModel<plat::ItemListModel>(list)) {
      for (const plat::ListItem& item : model->items) texts.push_back(item.text);
    }
    return texts;
  }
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
  static std::u16string ViewText() {
    const auto* model = plat::GetModel<plat::TextViewModel>(lct::App().View);
    return model ? model->text : u"";
  }
  static int CurrentTab() {
    return static_cast<int>(plat::SendMessageW(lct::App().Tabs, plat::TCM_GETCURSEL, 0, 0));
  }
  static bool Enabled(plat::HWND control) { return plat::IsWindowEnabled(control) != plat::FALSE; }

  std::filesystem::path root_;
  plat::HWND main_ = nullptr;
};

}  // namespace search_test
