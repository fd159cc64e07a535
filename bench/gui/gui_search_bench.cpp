// The GUI back end's cost to a search: the same whole-module searches run
// through the real main window headless and then with the GUI back end on
// the display (run it under xvfb-run when there is no desktop). The search
// updates its progress label at every verse and the result list at every
// hit; painting is coalesced, so the GUI should add at most a fifth.
//
//   lectaria_bench_gui_search [--repeat N]
//
// Prints both times (best of N), their ratio and the target, for a
// generated Bible-sized module and, when the build's sample modules hold
// it, the King James Version.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppReset.h"
#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "shell/AppWindows.h"
#include "platform/core/Utf8.h"
#include "platform/gui/GuiBackend.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "tests/support/TempDevice.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultRepeats = 5;
constexpr double kTargetRatio = 1.2;
constexpr int kBooks = 66;
constexpr int kVersesPerBook = 470;  // about 31,000 verses, as a Bible has
constexpr int kVersesPerChapter = 25;
constexpr int kWordsPerVerse = 26;  // about 4.5 MB in all
constexpr unsigned kFirstState = 12345;
constexpr int kLongCopies = 10;  // the long module: ten Bibles in one
constexpr std::size_t kTextUnits = 1024;

const char* const kWords[] = {"the",   "of",     "that",   "shall", "unto", "he",   "his",
                              "they",  "for",    "which",  "them",  "was",  "with", "not",
                              "house", "people", "son",    "came",  "land", "day",  "went",
                              "king",  "hand",   "before", "spake", "said", "upon"};

struct Search {
  std::string module;  // its name in the source list
  std::u16string text;
};

// A module of invented verses: "and" in most of them, "lord" in a fifth,
// "zebra" in none; `copies` Bibles' worth of books.
fs::path WriteGeneratedModule(const fs::path& folder, const std::string& name, int copies) {
  fs::create_directories(folder);
  std::string catalogue =
      "BibleName = " + name + "\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n";
  unsigned state = kFirstState;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  const int chapters = kVersesPerBook / kVersesPerChapter;
  for (int book = 1; book <= kBooks * copies; ++book) {
    const std::string bookName = "Book " + std::to_string(book);
    catalogue += "\r\nPathName = " + std::to_string(book) + ".htm\r\nFullName = " + bookName +
                 "\r\nShortName = " + bookName + "\r\nChapterQty = " + std::to_string(chapters) +
                 "\r\n";
    std::string text = "<html><body>\r\n";
    for (int chapter = 1; chapter <= chapters; ++chapter) {
      text += "<h4>Chapter " + std::to_string(chapter) + "</h4>\r\n";
      for (int verse = 1; verse <= kVersesPerChapter; ++verse) {
        text += "<p>" + std::to_string(verse);
        for (int word = 0; word < kWordsPerVerse; ++word) {
          const unsigned roll = next();
          text += ' ';
          text += word == 3 && roll % 5 != 0   ? "and"
                  : word == 7 && roll % 5 == 0 ? "Lord"
                                               : kWords[roll % std::size(kWords)];
        }
        text += ".\r\n";
      }
    }
    text += "</body></html>\r\n";
    std::ofstream(folder / (std::to_string(book) + ".htm"), std::ios::binary) << text;
  }
  std::ofstream(folder / "lectcat.ini", std::ios::binary) << catalogue;
  return folder;
}

int ItemNamed(plat::HWND combo, const std::string& name) {
  const int count = static_cast<int>(plat::SendMessageW(combo, plat::CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char16_t text[kTextUnits] = {};
    plat::SendMessageW(combo, plat::CB_GETLBTEXT, static_cast<plat::WPARAM>(i),
                       reinterpret_cast<plat::LPARAM>(text));
    if (plat::Utf16ToUtf8Lossy(text) == name) return i;
  }
  return -1;
}

struct Timing {
  double bestMs = 0;       // the search button's handler
  double bestShownMs = 0;  // and the screen brought up to date after it
  int hits = 0;
  int paints = 0;  // frames drawn while the search ran (GUI)
};

// Starts the program on `start`, picks the module and runs the search
// `repeats` times; the best time of the search button's handler.
std::optional<Timing> TimeSearch(const fs::path& start, const Search& search, int repeats,
                                 plat::gui::GuiBackend* gui) {
  lct::ResetApplication();  // which puts the headless back end back
  if (gui != nullptr) {
    plat::SetBackend(gui);
    gui->PaintNow();  // the windows of the run before are gone from the screen too
  }
  lct::RegisterAppResources(lct::ProgramModule());
  if (lct::UseStartFolder(start.string()) != lct::StartFolderResult::Ok) return std::nullopt;
  if (!lct::InitInstance(lct::ProgramModule())) return std::nullopt;
  lct::RunQueueEmpty();
  const lct::AppWindows& app = lct::App();
  const int source = ItemNamed(app.SourceList, search.module);
  if (source < 0 || !plat::TapComboItem(app.SourceList, source)) return std::nullopt;
  lct::RunQueueEmpty();
  plat::TapTab(app.Tabs, 1);  // the search page, where the button can be tapped
  lct::RunQueueEmpty();
  plat::SetWindowTextW(app.SearchEntry, search.text.c_str());
  Timing timing;
  for (int run = 0; run < repeats; ++run) {
    // Each run starts from an empty list on the screen, as the first does.
    plat::SendMessageW(app.SearchList, plat::LB_RESETCONTENT, 0, 0);
    plat::UpdateWindow(app.SearchList);
    if (gui != nullptr) gui->PaintNow();
    const int paintsBefore = gui != nullptr ? gui->Pacer().Paints() : 0;
    const auto began = Clock::now();
    plat::TapButton(app.SearchButton);  // the whole search runs inside
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    timing.paints = gui != nullptr ? gui->Pacer().Paints() - paintsBefore : 0;
    if (gui != nullptr) gui->PaintNow();  // every result line into the list, drawn
    const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    lct::RunQueueEmpty();
    timing.bestMs = run == 0 ? ms : std::min(timing.bestMs, ms);
    timing.bestShownMs = run == 0 ? shownMs : std::min(timing.bestShownMs, shownMs);
    timing.hits = static_cast<int>(plat::SendMessageW(app.SearchList, plat::LB_GETCOUNT, 0, 0));
  }
  lct::ResetApplication();
  return timing;
}

void Report(const char* what, const std::optional<Timing>& headless,
            const std::optional<Timing>& gui) {
  if (!headless) {
    std::printf("%-44s could not be run\n", what);
    return;
  }
  std::printf("%-40s %7d hits  headless %7.1f ms", what, headless->hits, headless->bestMs);
  if (gui) {
    const double ratio = gui->bestMs / std::max(headless->bestMs, 0.001);
    const double shownRatio = gui->bestShownMs / std::max(headless->bestMs, 0.001);
    std::printf("  GUI %7.1f ms (%d frames)  ratio %.2f%s  shown %7.1f ms  ratio %.2f", gui->bestMs,
                gui->paints, ratio, ratio <= kTargetRatio ? "" : " MISSED", gui->bestShownMs,
                shownRatio);
    if (gui->hits != headless->hits) std::printf("  (hits differ: %d)", gui->hits);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = kDefaultRepeats;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--repeat") == 0) repeats = std::max(1, std::atoi(argv[i + 1]));
  }
  const lct::test::TempFolder folder("lectaria-gui-bench");
  const fs::path root = folder.path();
  if (root.empty()) return 1;
  fs::create_directories(root / "store");
  ::setenv("LECTARIA_CONFIG_DIR", (root / "store").c_str(),
           1);  // the user's saved state stays untouched
  WriteGeneratedModule(root / "Start" / "Generated", "Generated Bible", 1);
  WriteGeneratedModule(root / "Start" / "Long", "Ten generated Bibles", kLongCopies);

  struct Case {
    const char* what;
    fs::path start;
    Search search;
  };
  std::vector<Case> cases = {
      {"generated Bible, \"and\" (most verses)", root / "Start", {"Generated Bible", u"and"}},
      {"generated Bible, \"lord\" (a fifth)", root / "Start", {"Generated Bible", u"lord"}},
      {"generated Bible, \"zebra\" (none)", root / "Start", {"Generated Bible", u"zebra"}},
      {"ten generated Bibles, \"and\"", root / "Start", {"Ten generated Bibles", u"and"}},
      {"ten generated Bibles, \"zebra\"", root / "Start", {"Ten generated Bibles", u"zebra"}},
  };
  const fs::path samples = LECTARIA_SAMPLES_DIR;
  if (!samples.empty() && fs::exists(samples / "KJV" / "lectcat.ini")) {
    cases.push_back({"King James Version, \"and\"", samples, {"King James Version", u"and"}});
    cases.push_back({"King James Version, \"lord\"", samples, {"King James Version", u"lord"}});
  }

  std::vector<std::optional<Timing>> headless;
  for (const Case& c : cases) headless.push_back(TimeSearch(c.start, c.search, repeats, nullptr));

  std::vector<std::optional<Timing>> gui(cases.size());
  const std::string problem = plat::gui::DisplayProblem();
  if (problem.empty()) {
    plat::gui::GuiBackend backend{plat::gui::ScreenOptions{}};
    for (std::size_t i = 0; i < cases.size(); ++i)
      gui[i] = TimeSearch(cases[i].start, cases[i].search, repeats, &backend);
    plat::SetBackend(nullptr);
  }

  std::printf(
      "Whole-module searches through the main window, best of %d (target: GUI <= %.1f x headless;\n"
      "\"shown\" adds the paint that puts the last results on the screen):\n",
      repeats, kTargetRatio);
  for (std::size_t i = 0; i < cases.size(); ++i) Report(cases[i].what, headless[i], gui[i]);
  if (!problem.empty())
    std::printf("GUI not measured: %s (try: xvfb-run -a %s)\n", problem.c_str(), argv[0]);

  return 0;
}
