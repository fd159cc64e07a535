// The whole program headless: a fresh device root with a start folder for
// the start-up scan, an empty store, and readers for what the user sees.
// Shared by the shell tests and the end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppReset.h"
#include "app/MainWindow.h"
#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/ModulePath.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Script.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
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
#include "tests/support/HeadlessWindows.h"
#include "tests/support/SavedVariable.h"
#include "tests/support/StoredValues.h"
#include "tests/support/TempDevice.h"

namespace app_test {

namespace fs = std::filesystem;

using lct::App;

inline plat::WPARAM Index(int index) { return static_cast<plat::WPARAM>(static_cast<plat::INT_PTR>(index)); }

// A module of the fixture: where it lies below the start folder and what
// its catalogue says before the book entries.
struct BookSpec {
  std::string file;
  std::string name;
  std::vector<std::vector<std::string>> chapters;  // the verses of each chapter
};

using lct::test::SavedVariable;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-app"));
    root_ = device_.root();
    fs::create_directories(root_ / "store");
    device_.UseStoreFolder("store");
    ASSERT_TRUE(plat::SetAnsiCodePage(1251));
    plat::ResetFaults();
    fs::create_directories(root_ / "Start");
    Reset();
  }

  // As a new process: everything forgotten, the start-up scan aimed at the
  // start folder.
  static void Reset() {
    lct::ResetApplication();
    lct::RegisterAppResources(lct::ProgramModule());
    plat::SetModuleFileNameOverride(u"\\Start\\lectaria.exe");
    // A script that runs dry ends the loop with a recorded failure instead
    // of ending the test binary.
    plat::SetScriptFailureMode(plat::ScriptFailureMode::Report);
  }

  void TearDown() override {
    EXPECT_EQ(plat::ScriptFailure(), "");
    lct::ResetApplication();
    plat::ResetFaults();
    plat::ResetAnsiCodePageForTesting();
  }

  // InitInstance, as WinMain runs it, then the queue run empty as the loop
  // would before the user's first tap.
  void Start() {
    ASSERT_TRUE(lct::InitInstance(lct::ProgramModule()));
    lct::RunQueueEmpty();
  }

  void WriteFile(const fs::path& relative, std::string_view bytes) const { device_.WriteFile(relative, bytes); }

  // A module folder below the start folder; `header` holds the module keys
  // (BibleName, Bible). Chapters are marked by <h4>, verses by <p>.
  void WriteModule(const std::string& folder, const std::string& header, const std::vector<BookSpec>& books) const {
    std::string catalogue = header + "ChapterSign = <h4>\r\nVerseSign = <p>\r\n";
    for (const BookSpec& book : books) {
      catalogue += "PathName = " + book.file + "\r\nFullName = " + book.name + "\r\nShortName = " + book.name +
                   "\r\nChapterQty = " + std::to_string(book.chapters.size()) + "\r\n";
      std::string text = "<html>\r\n";
      for (std::size_t c = 0; c < book.chapters.size(); ++c) {
        text += "<h4>Chapter " + std::to_string(c + 1) + "</h4>\r\n";
        for (std::size_t v = 0; v < book.chapters[c].size(); ++v) {
          text += "<p>" + std::to_string(v + 1) + " " + book.chapters[c][v] + "\r\n";
        }
      }
      WriteFile(fs::path("Start") / folder / book.file, text);
    }
    WriteFile(fs::path("Start") / folder / "lectcat.ini", catalogue);
  }

  // A Bible translation (Bible), another book (Book) and a commentary.
  void WriteThreeModules() const {
    WriteModule("Bible", "BibleName = Test Bible\r\nBible = Y\r\n",
                {{"01.htm", "Genesis", {{"In the start.", "Then light."}, {"The garden."}}},
                 {"02.htm", "Exodus", {{"The names."}, {"A child.", "A basket."}, {"A bush."}}}});
    WriteModule("Book", "BibleName = Other Book\r\nBible = N\r\n", {{"01.htm", "Part One", {{"Plain words."}}}});
    WriteModule("Commentaries/Notes", "BibleName = Notes\r\nBible = Y\r\n",
                {{"01.htm", "On Genesis", {{"A note."}}}});
  }

  // How the reader shows a chapter of WriteModule's books.
  static std::u16string Shown(int chapter, const std::vector<std::u16string>& verses) {
    std::u16string text = u"\r\nChapter " + std::u16string(1, static_cast<char16_t>(u'0' + chapter));
    for (std::size_t v = 0; v < verses.size(); ++v) {
      text += u"\r\n\r\n  " + std::u16string(1, static_cast<char16_t>(u'1' + v)) + u" " + verses[v];
    }
    return text;
  }

  static std::vector<std::u16string> Items(plat::HWND list) { return lct::test::ComboTexts(list); }
  static int Selection(plat::HWND list) {
    return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
  }
  static std::u16string SelectedText(plat::HWND list) {
    const int selection = Selection(list);
    const std::vector<std::u16string> items = Items(list);
    return selection >= 0 && selection < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(selection)]
                                                                         : u"";
  }
  static std::u16string Text(plat::HWND window) {
    char16_t text[lct::kTextUnits * 8] = {};
    plat::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
  }
  static std::u16string ViewText() { return Text(App().View); }
  static plat::LRESULT Check(plat::HWND button) { return plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0); }
  static bool Visible(plat::HWND window) { return plat::IsWindowVisible(window) != plat::FALSE; }

  // The messages waiting in the queue, left there.
  static std::vector<plat::MSG> Queued() {
    std::vector<plat::MSG> taken;
    plat::MSG msg;
    while (plat::PeekMessageW(&msg, nullptr, 0, 0, plat::PM_REMOVE)) taken.push_back(msg);
    for (const plat::MSG& m : taken) plat::PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
    return taken;
  }
  // Takes the next message out of the queue and hands it to its window, as
  // one turn of the loop does; returns it.
  static plat::MSG DispatchNext() {
    plat::MSG msg;
    EXPECT_TRUE(plat::PeekMessageW(&msg, nullptr, 0, 0, plat::PM_REMOVE));
    plat::DispatchMessageW(&msg);
    return msg;
  }

  static int ProgressRange() {
    plat::HWND bar = plat::GetDlgItem(lct::ProgressWindow(), lct::IDC_PROGRESSBAR);
    return static_cast<int>(plat::SendMessageW(bar, plat::PBM_GETRANGE, plat::FALSE, 0));
  }

  static std::vector<std::u16string> MessageTexts() {
    std::vector<std::u16string> texts;
    for (const plat::MessageBoxRecord& record : plat::MessageBoxLog()) texts.push_back(record.text);
    return texts;
  }

  lct::test::TempDevice device_;
  fs::path root_;
};

// Whole runs of WinMain, one after another, as a user starts the program
// again: what one run leaves in the store, the next starts from.
class RunsTest : public AppTest {
 protected:
  // One run of WinMain: `taps` while the loop waits, then Exit.
  static void Run(const std::function<void()>& taps) {
    plat::QueueScriptedAction([taps] {
      taps();
      EXPECT_TRUE(plat::ChooseMenuCommand(lct::App().CommandBar, lct::IDM_EXIT));
    });
    EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
    EXPECT_EQ(plat::ScriptedActionsLeft(), 0u);
    Reset();
  }

  static void Tap(plat::HWND control) {
    const lct::AppWindows& a = lct::App();
    const bool option = control == a.OptionSearchExact || control == a.OptionSearchAny ||
                        control == a.OptionSearchAll || control == a.OptionSearchBooks ||
                        control == a.OptionWholeWords || control == a.OptionYoAsYe;
    plat::TapTab(a.Tabs, option ? lct::kOptionsPage : lct::kReadingPage);
    EXPECT_TRUE(plat::TapButton(control));
    lct::RunQueueEmpty();
  }
  static void Pick(plat::HWND list, int index) {
    plat::TapTab(lct::App().Tabs, lct::kReadingPage);
    EXPECT_TRUE(plat::TapComboItem(list, index));
    lct::RunQueueEmpty();
  }

  static std::optional<plat::DWORD> Stored(const char16_t* name) { return lct::test::StoredDword(name); }
};

}  // namespace app_test
