// Runs of a stand-in program for the saved-state tests: each run creates the
// main window with its controls, scans \Texts and ends its creation with the
// restore step; destroying the window saves. Between runs every record of
// the window system, the shell and the registry is dropped, as a new process
// would start, while the store's folder and the device's files stay.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryFormat.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Script.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "search/BookRange.h"
#include "search/MatchLine.h"
#include "search/SearchMode.h"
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
#include "shell/search/RangeDialog.h"
#include "shell/search/SearchOptions.h"
#include "shell/search/SearchResult.h"
#include "shell/search/StartSearch.h"
#include "shell/state/SavedState.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/HostFiles.h"
#include "tests/support/ShellRecords.h"
#include "tests/support/StandInMain.h"
#include "tests/support/StoredValues.h"
#include "tests/support/TempDevice.h"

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

// The stand-in main window's dispatch; destroying the window saves.
inline plat::LRESULT MainProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  if (message == plat::WM_DESTROY) {
    lct::SaveCurrentState();
    return 0;
  }
  return lct::test::StandInMainProc(window, message, wParam, lParam);
}

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-state", "device"));
    folder_ = device_.folder();
    device_.UseStoreFolder("config");
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
    ResetProcess();
  }

  void TearDown() override {
    if (plat::IsWindow(main_)) plat::DestroyWindow(main_);
    ResetProcess();
    plat::ResetAnsiCodePageForTesting();
  }

  // Every record a new process would start without.
  static void ResetProcess() { lct::test::ResetShellRecords(); }

  // One start: the window, its controls as creation leaves them, the
  // scan, the restore step, then the loop until the queue is empty.
  void StartRun() {
    ResetProcess();
    main_ = lct::test::MakeStandInMain(kMainClass, MainProc);
    ASSERT_NE(main_, nullptr);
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

  void MakeControls() const { lct::test::MakeStartUpControls(main_); }

  static void RunQueue() { lct::test::RunQueue(); }

  void WriteFile(std::string_view relative, std::string_view bytes) const { device_.WriteFile(relative, bytes); }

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
  static std::u16string ViewText() { return lct::test::ViewText(); }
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
  std::string StoreText() const { return lct::test::ReadHostFile(StoreFile()); }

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
    using lct::test::StoredDword;
    return {StoredDword(u"source"), StoredDword(u"book"), StoredDword(u"chapter"), StoredDword(u"searchmode")};
  }

  // Writes the four values as an earlier run would have saved them.
  // The four values alone, as a run that kept nothing beside them left them:
  // what a run of this fixture saved beside them goes with the store file.
  void WriteSaved(plat::DWORD source, plat::DWORD book, plat::DWORD chapter, plat::DWORD searchMode) const {
    plat::ResetRegistryForTesting();
    std::error_code ignored;
    fs::remove(folder_ / "config" / "registry.txt", ignored);
    ASSERT_EQ(lct::SaveState(source, book, chapter, searchMode), plat::ERROR_SUCCESS);
    plat::ResetRegistryForTesting();
  }

  lct::test::TempDevice device_;
  fs::path folder_;
  plat::HWND main_ = nullptr;
};

}  // namespace state_test
