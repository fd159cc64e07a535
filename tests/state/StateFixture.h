// Runs of a stand-in program for the saved-state tests: each run creates the
// main window with its controls, scans \Texts and ends its creation with the
// restore step; destroying the window saves. Between runs every record of
// the window system, the shell and the registry is dropped, as a new process
// would start, while the store's folder and the device's files stay.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
#include "platform/core/Registry.h"
#include "platform/core/RegistryFormat.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Script.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "reading/Reading.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "search/SearchMode.h"
#include "search/SearchOptions.h"
#include "state/SavedState.h"

namespace state_test {

namespace fs = std::filesystem;

inline constexpr const char16_t* kMainClass = u"StateTestMain";
inline constexpr const char16_t* kModulesFolder = u"\\Texts";
inline constexpr plat::DWORD kNone = 0xFFFFFFFFu;

// The four saved values, as read back from the store.
struct Saved {
  std::optional<plat::DWORD> source, book, chapter, searchMode;
  friend bool operator==(const Saved&, const Saved&) = default;
};

inline void PostToSelf(plat::HWND window, plat::UINT message) {
  plat::PostMessageW(window, message, 0, 0);
}

// The main window's dispatch as far as the saved state needs it.
inline plat::LRESULT MainProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  using namespace plat;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const bool selected = HIWORD(wParam) == CBN_SELCHANGE;
      if (id >= lct::IDC_OPTSEARCHALL && id <= lct::IDC_OPTSEARCHBOOKS) {
        lct::OnSearchOption(id);
      } else if (selected && id == lct::IDC_SOURCELIST) {
        PostToSelf(window, lct::UM_SOURCE_SELECTED);
      } else if (selected && id == lct::IDC_BOOKLIST) {
        PostToSelf(window, lct::UM_BOOK_SELECTED);
      } else if (selected && id == lct::IDC_CHAPTERLIST) {
        PostToSelf(window, lct::UM_CHAPTER_SELECTED);
      }
      return 0;
    }
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) lct::ShowPage();
      return 0;
    case WM_DESTROY:
      lct::SaveCurrentState();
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
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lectaria-state-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directories(folder_ / "device");
    ASSERT_TRUE(plat::SetDeviceRoot((folder_ / "device").string()));
    if (const char* old = std::getenv("LECTARIA_CONFIG_DIR")) savedConfig_ = old;
    setenv("LECTARIA_CONFIG_DIR", (folder_ / "config").c_str(), 1);
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
    ResetProcess();
  }

  void TearDown() override {
    if (plat::IsWindow(main_)) plat::DestroyWindow(main_);
    ResetProcess();
    if (savedConfig_) {
      setenv("LECTARIA_CONFIG_DIR", savedConfig_->c_str(), 1);
    } else {
      unsetenv("LECTARIA_CONFIG_DIR");
    }
    plat::ResetDeviceRoot();
    plat::ResetAnsiCodePageForTesting();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Every record a new process would start without.
  static void ResetProcess() {
    plat::ResetFaults();
    plat::ResetRegistryForTesting();
    plat::ResetWindowSystem();
    plat::ResetControlTestSwitches();
    plat::ResetScript();
    lct::ResetAppWindows();
    lct::ResetItemStores();
    lct::ResetProgress();
    lct::ResetDiscovery();
    lct::ResetReadingState();
  }

  // One start: the window, its controls as creation leaves them, the
  // scan, the restore step, then the loop until the queue is empty.
  void StartRun() {
    ResetProcess();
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
    lct::OpenProgress(5);
    lct::ScanFolder(kModulesFolder);
    lct::RestoreSavedState(main_);
    RunQueue();
  }

  // The end of a run: destroying the main window saves.
  void EndRun() {
    plat::DestroyWindow(main_);
    main_ = nullptr;
    ResetProcess();
  }

  plat::HWND Child(const char16_t* className, int id, plat::DWORD style) const {
    return plat::CreateWindowExW(
        0, className, u"", plat::WS_CHILD | plat::WS_VISIBLE | style, 10, 30, 100, 20, main_,
        reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  }

  void MakeControls() const {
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
    a.OptionSearchAll = Child(WC_BUTTONW, lct::IDC_OPTSEARCHALL, BS_RADIOBUTTON);
    a.OptionSearchAny = Child(WC_BUTTONW, lct::IDC_OPTSEARCHANY, BS_RADIOBUTTON);
    a.OptionSearchExact = Child(WC_BUTTONW, lct::IDC_OPTSEARCHEXACT, BS_RADIOBUTTON);
    a.OptionSearchBooks = Child(WC_BUTTONW, lct::IDC_OPTSEARCHBOOKS, BS_CHECKBOX);
    SendMessageW(a.OptionSearchAll, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(a.Tabs, TCM_SETCURSEL, 0, 0);
    lct::ShowPage();
  }

  static void RunQueue() {
    plat::MSG msg;
    while (plat::PeekMessageW(&msg, nullptr, 0, 0, plat::PM_REMOVE)) plat::DispatchMessageW(&msg);
  }

  void WriteFile(std::string_view relative, std::string_view bytes) const {
    const fs::path path = folder_ / "device" / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // \Texts\Alpha, a Bible of two books with three and two chapters, and
  // \Texts\Beta, another book of one: SourceList then reads header, Alpha,
  // header, Beta, header.
  void WriteModules() const {
    WriteFile("Texts/Alpha/lectcat.ini",
              "BibleName=Alpha\nBible=Y\nChapterSign=<h4>\n"
              "PathName=gen.htm\nFullName=Genesis\nShortName=Gen\nChapterQty=3\n"
              "PathName=exo.htm\nFullName=Exodus\nShortName=Exo\nChapterQty=2\n");
    WriteFile("Texts/Alpha/gen.htm", "<h4>1\ngen one\n<h4>2\ngen two\n<h4>3\ngen three\n");
    WriteFile("Texts/Alpha/exo.htm", "<h4>1\nexo one\n<h4>2\nexo two\n");
    WriteFile("Texts/Beta/lectcat.ini",
              "BibleName=Beta\nBible=N\nChapterSign=<h4>\n"
              "PathName=b.htm\nFullName=Only\nShortName=O\nChapterQty=1\n");
    WriteFile("Texts/Beta/b.htm", "<h4>1\nbeta one\n");
  }

  static int Selection(plat::HWND list) {
    return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
  }
  static int Count(plat::HWND list) {
    return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0));
  }
  static bool Checked(plat::HWND button) {
    return plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0) == plat::BST_CHECKED;
  }
  static std::u16string ViewText() {
    const auto* model = plat::GetModel<plat::TextViewModel>(lct::App().View);
    return model ? model->text : u"";
  }
  static bool Shows(std::u16string_view text) {
    return ViewText().find(text) != std::u16string::npos;
  }

  // The checked mode buttons as a SearchMode, -1 unless exactly one is.
  static int CheckedMode() {
    const lct::AppWindows& a = lct::App();
    const bool all = Checked(a.OptionSearchAll);
    const bool any = Checked(a.OptionSearchAny);
    const bool exact = Checked(a.OptionSearchExact);
    if (all + any + exact != 1) return -1;
    return any ? lct::SearchAnyWord : exact ? lct::SearchExactPhrase : lct::SearchAllWords;
  }

  // Taps on the options page and the lists, as the user would.
  static void TapOption(plat::HWND button) {
    ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kOptionsPage));
    ASSERT_TRUE(plat::TapButton(button));
    RunQueue();
  }
  static void ChooseMode(int mode) {
    const lct::AppWindows& a = lct::App();
    TapOption(mode == lct::SearchAnyWord       ? a.OptionSearchAny
              : mode == lct::SearchExactPhrase ? a.OptionSearchExact
                                               : a.OptionSearchAll);
  }
  static void TapItem(plat::HWND list, int index) {
    ASSERT_TRUE(plat::TapTab(lct::App().Tabs, lct::kReadingPage));
    ASSERT_TRUE(plat::TapComboItem(list, index));
    RunQueue();
  }

  fs::path StoreFile() const { return folder_ / "config" / "registry.txt"; }
  std::string StoreText() const {
    std::ifstream in(StoreFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // HKEY_CURRENT_USER\SOFTWARE\LCT as the store's file holds it, or none.
  std::optional<std::vector<plat::RegistryValue>> StoredValues() const {
    plat::RegistryKey root{std::u16string(plat::kRegistryRootName)};
    plat::ParseRegistryText(StoreText(), root);
    const plat::RegistryKey* software = root.FindChild(plat::kRegistrySoftwareName);
    const plat::RegistryKey* lct = software ? software->FindChild(u"LCT") : nullptr;
    if (lct == nullptr) return std::nullopt;
    return lct->values();
  }

  // The four values as a new process reads them.
  static Saved ReadSaved() {
    plat::ResetRegistryForTesting();
    Saved saved;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, plat::KEY_ALL_ACCESS,
                            &key) != plat::ERROR_SUCCESS) {
      return saved;
    }
    auto query = [key](const char16_t* name) -> std::optional<plat::DWORD> {
      plat::DWORD value = 0;
      plat::DWORD type = 0;
      plat::DWORD size = sizeof value;
      if (plat::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<plat::BYTE*>(&value),
                                 &size) != plat::ERROR_SUCCESS ||
          type != plat::REG_DWORD || size != sizeof value) {
        return std::nullopt;
      }
      return value;
    };
    saved = {query(u"source"), query(u"book"), query(u"chapter"), query(u"searchmode")};
    plat::RegCloseKey(key);
    plat::ResetRegistryForTesting();
    return saved;
  }

  // Writes the four values as an earlier run would have saved them.
  static void WriteSaved(plat::DWORD source, plat::DWORD book, plat::DWORD chapter,
                         plat::DWORD searchMode) {
    plat::ResetRegistryForTesting();
    ASSERT_EQ(lct::SaveState(source, book, chapter, searchMode), plat::ERROR_SUCCESS);
    plat::ResetRegistryForTesting();
  }

  fs::path folder_;
  plat::HWND main_ = nullptr;
  std::optional<std::string> savedConfig_;
};

}  // namespace state_test
