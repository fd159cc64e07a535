// The reading controls on a headless parent, a fresh device root per test,
// and readers for what the lists, the view and the progress window hold.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/core/FaultInjection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ShowChapter.h"
#include "shell/reading/ViewFont.h"
#include "shell/reading/ViewText.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/ShellRecords.h"
#include "tests/support/TempDevice.h"

namespace reading_test {

// Device folder of the module the tests write.
inline constexpr const char16_t* kModule = u"\\Texts\\Bible";
// The same folder as kModule, written the way the host sees it. Change both together.
inline constexpr std::string_view kModuleHost = "Texts/Bible";

// Bytes as UTF-16 units one for one: enough for ASCII expectations.
inline std::u16string Wide(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

// Tests call the handlers themselves: selecting an item by message does not notify the parent, so
// nothing runs behind a test's back.
class ReadingTest : public ::testing::Test {
 protected:
  // The windows must exist before ResetSourceList, which fills one of them. The code page is
  // global, so TearDown has to put it back.
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-reading"));
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
    lct::test::ResetShellRecords();
    lct::RegisterAppResources(nullptr);
    parent_ = lct::test::MakeReadingWindows();
    ASSERT_NE(parent_, nullptr);
    lct::ResetSourceList();  // the three group headers
  }

  void TearDown() override {
    // A test may end with the progress window still open, so it is closed here.
    lct::CloseProgress();
    lct::test::ResetShellRecords();
    plat::ResetAnsiCodePageForTesting();
  }

  void WriteFile(std::string_view relative, std::string_view bytes) const { device_.WriteFile(relative, bytes); }

  void WriteCatalogue(std::string_view text) const {
    WriteFile(std::string(kModuleHost) + "/lectcat.ini", text);
  }
  void WriteBook(std::string_view name, std::string_view text) const {
    WriteFile(std::string(kModuleHost) + "/" + std::string(name), text);
  }

  // Lists the module under the first group header and selects it.
  void AddModule() const {
    // The first header has index 0, so the module goes in at 1 and is selected there. A failed
    // check leaves only this helper; the calling test goes on.
    ASSERT_TRUE(lct::AddSource(u"Bible", kModule, 1));
    SelectItem(lct::App().SourceList, 1);
  }

  // An index of -1 clears the selection.
  static void SelectItem(plat::HWND list, int index) {
    plat::SendMessageW(list, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(index), 0);
  }
  static int Selection(plat::HWND list) {
    return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
  }

  static std::vector<std::u16string> Items(plat::HWND list) { return lct::test::ListTexts(list); }

  static std::u16string BookData(int index) {
    // Starts zeroed, so the result is an empty string if nothing is written.
    char16_t data[lct::kTextUnits] = {};
    lct::GetBookData(index, data);
    return data;
  }

  // The reference points into the window's own model and is valid only while View keeps it. If
  // there is no model the test fails, but the caller still gets an empty one to read.
  static const plat::TextViewModel& ViewModel() {
    const auto* model = plat::GetModel<plat::TextViewModel>(lct::App().View);
    EXPECT_NE(model, nullptr);
    static const plat::TextViewModel none;
    return model ? *model : none;
  }
  static std::u16string ViewText() { return ViewModel().text; }
  static plat::HGDIOBJ ViewFont() {
    return reinterpret_cast<plat::HGDIOBJ>(plat::SendMessageW(lct::App().View, plat::WM_GETFONT, 0, 0));
  }
  static plat::HGDIOBJ SystemFont() { return plat::GetStockObject(plat::SYSTEM_FONT); }

  // Takes every message posted to the parent out of the queue.
  std::vector<plat::MSG> Posted() const {
    // Removes what it returns, so a second call sees only messages posted since the first.
    std::vector<plat::MSG> messages;
    plat::MSG msg;
    while (plat::PeekMessageW(&msg, parent_, 0, 0, plat::PM_REMOVE)) messages.push_back(msg);
    return messages;
  }

  // The progress window's bar and label.
  static plat::HWND ProgressBar() {
    // Null when no progress window is open; the readers below then give 0 or an empty text.
    return plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSBAR);
  }
  static int ProgressHigh() {
    // With FALSE the bar answers with the upper limit of its range, with TRUE it would be the
    // lower one.
    return static_cast<int>(plat::SendMessageW(ProgressBar(), plat::PBM_GETRANGE, plat::FALSE, 0));
  }
  static int ProgressPosition() {
    return static_cast<int>(plat::SendMessageW(ProgressBar(), plat::PBM_GETPOS, 0, 0));
  }
  static std::u16string ProgressText() {
    char16_t text[256] = {};
    plat::GetWindowTextW(plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSTEXT), text, 256);
    return text;
  }

  // Holds the files of one test; the helpers above write into it by relative path.
  lct::test::TempDevice device_;
  plat::HWND parent_ = nullptr;
};

}  // namespace reading_test
