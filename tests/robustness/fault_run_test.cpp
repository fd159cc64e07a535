// Whole runs of the program (start-up scan, restore, a module, a chapter, a
// search, Exit and its save) while the nth file open, read, size query,
// heap allocation, heap creation or store write fails. Every n ends the
// run normally, releases everything it held, and leaves a store that reads
// back cleanly, each value either the one saved before or the one this run
// saved.
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "RobustnessFixture.h"
#include "app/MainWindow.h"
#include "platform/core/Registry.h"
#include "platform/ui/Script.h"
#include "shell/search/SearchOptions.h"
#include "tests/support/HostFiles.h"
#include "tests/support/StoredValues.h"
#include "tests/support/TempDevice.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char16_t*, 4> kValueNames = {u"source", u"book", u"chapter", u"searchmode"};
using Values = std::array<plat::DWORD, 4>;

class RunFaults : public RobustnessTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    RobustnessTest::SetUp();
    WriteThreeModules();
    // Every run saves, and a save waits for the disk: keep the store in
    // memory where the host has such a folder, so thousands of runs stay fast.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : root_;
    store_ = storeFolder_.emplace("lectaria-store", base).path();
    ASSERT_FALSE(store_.empty());
    ::setenv("LECTARIA_CONFIG_DIR", store_.c_str(), 1);
    Reset();
  }

  fs::path StoreFile() const { return store_ / "registry.txt"; }

  std::string ReadStore() const { return lct::test::ReadHostFile(StoreFile()); }
  void WriteStore(const std::string& bytes) const { lct::test::WriteHostFile(StoreFile(), bytes); }

  // The four saved values as a new process reads them; a value that is
  // missing reads as 0xFFFFFFFE, which no run saves.
  static Values Stored() {
    Values values{};
    for (std::size_t i = 0; i < kValueNames.size(); ++i) {
      values[i] = lct::test::StoredDword(kValueNames[i]).value_or(0xFFFFFFFEu);
    }
    return values;
  }

  // The selections and options as the save step reads them.
  static Values Selections() {
    const lct::AppWindows& app = App();
    const auto selection = [](plat::HWND list) {
      return static_cast<plat::DWORD>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
    };
    const auto range = static_cast<plat::DWORD>(plat::SendMessageW(app.OptionSearchBooks, plat::BM_GETCHECK, 0, 0));
    return {selection(app.SourceList), selection(app.BookList), selection(app.ChapterList),
            (range << 24) | static_cast<plat::DWORD>(lct::GetSearchMode())};
  }

  static bool Checked(plat::HWND button) {
    return plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0) == plat::BST_CHECKED;
  }
  static void SetRangeOption(bool checked) {
    plat::TapTab(App().Tabs, lct::kOptionsPage);
    if (Checked(App().OptionSearchBooks) != checked) plat::TapButton(App().OptionSearchBooks);
    lct::RunQueueEmpty();
  }

  // One run of WinMain that picks its way to a chapter, searches all books,
  // then chooses a mode and the range option, and exits; returns what it
  // left selected. Taps that find nothing to tap are simply not made.
  static Values Run(int book, int chapter, plat::HWND (*mode)(), bool range) {
    Values atExit{};
    plat::QueueScriptedAction([&] {
      Pick(App().SourceList, 1);
      Pick(App().BookList, book);
      Pick(App().ChapterList, chapter);
      SetRangeOption(false);
      Search(u"the");
      plat::TapTab(App().Tabs, lct::kOptionsPage);
      plat::TapButton(mode());
      SetRangeOption(range);
      atExit = Selections();
      plat::ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT);
    });
    EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
    EXPECT_EQ(plat::ScriptedActionsLeft(), 0u);
    EXPECT_EQ(plat::ScriptFailure(), "");
    Reset();
    return atExit;
  }
  static plat::HWND AnyWord() { return App().OptionSearchAny; }
  static plat::HWND ExactPhrase() { return App().OptionSearchExact; }

  std::optional<lct::test::TempFolder> storeFolder_;
  fs::path store_;

  // The store as the writer writes it: reading it and writing it out again
  // gives the same bytes, and no temporary file is left beside it.
  void ExpectWholeStore() const {
    ExpectWrittenWhole(ReadStore());
    for (const fs::directory_entry& entry : fs::directory_iterator(store_)) {
      EXPECT_EQ(entry.path().filename(), "registry.txt");
    }
  }
};

TEST_P(RunFaults, EveryRunEndsCleanlyAndKeepsTheStoreWhole) {
  // The first run saves the values the faulty runs start from.
  const ResourceCounts before = CountResources();
  const Values old = Run(0, 0, AnyWord, false);
  ASSERT_EQ(Stored(), old);
  const ResourceCounts after = CountResources();
  EXPECT_EQ(after, before) << "a clean run leaves something behind";
  const std::string oldStore = ReadStore();

  Values saved{};
  RunFaultLoop(
      GetParam(),
      [&] {
        WriteStore(oldStore);
        plat::ResetRegistryForTesting();
        saved = Run(1, 1, ExactPhrase, true);
      },
      [&](int, bool triggered) {
        ExpectWholeStore();
        const Values stored = Stored();
        for (std::size_t i = 0; i < stored.size(); ++i) {
          SCOPED_TRACE(i);
          EXPECT_TRUE(stored[i] == old[i] || stored[i] == saved[i]) << stored[i];
          if (!triggered) {
            EXPECT_EQ(stored[i], saved[i]);
          }
        }
        EXPECT_EQ(CountResources(), after);
      });
}

INSTANTIATE_TEST_SUITE_P(EveryService, RunFaults, ::testing::ValuesIn(AllFaultCases()), CaseName);

}  // namespace
}  // namespace robustness_test
