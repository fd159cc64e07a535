// Whole-module search on real Bibles, side by side with grep.
//
// The Bibles are imported at run time with lectaria-import: the King James
// Version from the installed SWORD module, the Russian Synodal text from the
// shared corpus. Each search runs in the real main window, headless, tapped
// as the user would; its time is StartSearch's, the best of several runs.
// The baseline is `LC_ALL=C grep -c -i -F FIRSTWORD` over the same book
// files, timed as a whole process in the same run. Also: the last chapter of
// Psalms shown, and the peak resident size of a whole-Bible search in a
// lectaria-cli child process.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "library/Limits.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "search/SearchMode.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ChapterSelection.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDevice.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The window search, grep and lectaria-cli are each repeated this often, so their best times come
// from equally many tries.
constexpr int kSearchRuns = 5;
constexpr int kChapterRuns = 20;
constexpr double kChapterTargetMs = 5.0;
constexpr long kMemoryTargetKb = 64 * 1024;
constexpr double kGrepTargetRatio = 2.0;

#ifdef LECTARIA_IMPORT_EXE
constexpr const char* kImporter = LECTARIA_IMPORT_EXE;
#else
// Without the importer there are no Bibles to search, so main tests this first and ends with
// status 0.
constexpr const char* kImporter = nullptr;
#endif
#ifdef LECTARIA_CLI_EXE
constexpr const char* kCli = LECTARIA_CLI_EXE;
#else
// Null leaves the process time at 0 in the search lines and makes BenchMemory return at once.
constexpr const char* kCli = nullptr;
#endif

struct Query {
  const char* label;
  int mode;
  const char* text;  // UTF-8
};

struct Bible {
  const char* name;
  // main puts the importer before these and the module folder after them, so {"KJV"} runs as
  // importer, KJV, temp/modules/bible0.
  std::vector<std::string> importArguments;  // the output folder follows
  // Compared for equality with the texts in BookList, so it must be spelled exactly as the
  // imported catalogue spells it.
  const char* psalms;                        // the book's FullName
  std::vector<Query> queries;
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Runs a program with its output thrown away; the wall time and the child's
// resource use.
struct ChildRun {
  // Stays -1 when the child does not start, gives no exit status or dies by a signal, so a test
  // against 0 catches all of these.
  int status = -1;
  double ms = 0;
  long maxRssKb = 0;
};

ChildRun RunChild(const std::vector<std::string>& argv, bool cLocale = false) {
  ChildRun run;
  lct::test::ChildSetup setup;
  setup.out = "/dev/null";
  setup.err = "/dev/null";
  // Makes grep work on bytes: the Russian book files and the pattern are in code page 1251 and
  // would not be valid UTF-8 text.
  if (cLocale) setup.env.emplace_back("LC_ALL", "C");
  // The clock starts before the child does, so creating the process counts in the time.
  const Clock::time_point start = Clock::now();
  const std::unique_ptr<lct::test::Child> child = lct::test::Child::Start(argv, setup);
  if (!child) return run;
  const std::optional<int> status = child->Wait();
  run.ms = Milliseconds(Clock::now() - start);
  if (status && !child->Signalled()) run.status = *status;
  run.maxRssKb = child->PeakRssKb();
  return run;
}

// Returns the shortest run in milliseconds, as longer ones mostly measure other load on the
// machine. The huge first value is replaced by the first run, so runs must be at least 1.
double Best(int runs, const std::function<void()>& step) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    step();
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  return best;
}

std::vector<std::string> BookFiles(const fs::path& module) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(module)) {
    // The catalogue is left out, so that grep and the size totals cover book text only.
    if (entry.path().filename() != "lectcat.ini") files.push_back(entry.path().string());
  }
  // A directory is iterated in no specified order; sorting gives grep the same command line in
  // each run.
  std::sort(files.begin(), files.end());
  return files;
}

std::string FirstWord(const char* text) {
  const std::string all(text);
  const std::size_t start = all.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  // For "gourd jonah" the space is at 5, so 5 - 0 characters give "gourd". With no later space
  // find returns npos, and substr cuts the oversized length to the end of the text.
  return all.substr(start, all.find(' ', start) - start);
}

// The grep pattern in the module's code page, as the files hold it.
std::string Cp1251(const std::string& utf8) {
  // The letters from U+0410 to U+044F lie in one run in both encodings, so an offset converts
  // them: U+0433 becomes 0x433 - 0x410 + 0xC0 = 0xE3. The two forms of io stand outside that run
  // and have their own cases; other characters become a question mark.
  std::string out;
  for (char16_t unit : plat::Utf8ToUtf16Lossy(utf8)) {
    if (unit < 0x80)
      out += static_cast<char>(unit);
    else if (unit >= 0x410 && unit <= 0x44F)
      out += static_cast<char>(unit - 0x410 + 0xC0);
    else if (unit == 0x401)
      out += '\xA8';
    else if (unit == 0x451)
      out += '\xB8';
    else
      out += '?';
  }
  return out;
}

int SearchListCount() {
  return static_cast<int>(plat::SendMessageW(lct::App().SearchList, plat::LB_GETCOUNT, 0, 0));
}

// A mode that is neither any-word nor exact-phrase gets the all-words button.
plat::HWND ModeButton(int mode) {
  const lct::AppWindows& a = lct::App();
  return mode == lct::SearchAnyWord       ? a.OptionSearchAny
         : mode == lct::SearchExactPhrase ? a.OptionSearchExact
                                          : a.OptionSearchAll;
}

// The queue is run dry after the tap, so that what the tap posted is done before the caller
// touches the page.
void Tab(int page) {
  plat::TapTab(lct::App().Tabs, page);
  lct::RunQueueEmpty();
}

// Starts the program headless on a start folder that holds the module, and
// taps the module.
bool OpenModule(const fs::path& temp, const fs::path& module) {
  const fs::path store = temp / "store";
  fs::create_directories(store);
  // Must precede InitInstance, so that the program keeps its saved state in the temporary folder
  // and not in the user's own.
  setenv("LECTARIA_CONFIG_DIR", store.c_str(), 1);
  // The start folder is the parent of the module folder, which the Bibles share. When the second
  // one is opened the first is still there, so the right source has to be looked up by its path.
  if (lct::UseStartFolder(module.parent_path().string()) != lct::StartFolderResult::Ok)
    return false;
  const plat::HINSTANCE instance = lct::ProgramModule();
  lct::RegisterAppResources(instance);
  if (!lct::InitInstance(instance)) return false;
  lct::RunQueueEmpty();
  std::u16string device;
  // The source list holds device paths, so the host path is converted before the two can be
  // compared.
  lct::DeviceFolderOf(module.string(), device);
  const int count =
      static_cast<int>(plat::SendMessageW(lct::App().SourceList, plat::CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char16_t path[lct::kTextUnits] = {};
    if (lct::GetSourcePath(i, path) && device == path) {
      plat::TapComboItem(lct::App().SourceList, i);
      // The tap only starts the loading; the chain it posts must finish before a caller can use
      // the books.
      lct::RunQueueEmpty();
      return true;
    }
  }
  return false;
}

void CloseProgram() {
  // main also calls this after OpenModule failed, when there may be no main window.
  if (plat::IsWindow(lct::App().MainWindow)) {
    plat::PostMessageW(lct::App().MainWindow, plat::WM_CLOSE, 0, 0);
    // The close message is only posted, so it must be handled here, while the window still exists,
    // before the window system is reset for the next Bible.
    lct::RunQueueEmpty();
  }
  plat::ResetWindowSystem();
  lct::ResetAppWindows();
}

// Prints one line per query with three times: the search in the open window, grep, and a
// lectaria-cli process. Needs the module opened by OpenModule. Mode and text are set before the
// clock starts, so the first time covers just the button tap and the messages it leads to.
void BenchSearches(const Bible& bible, const fs::path& module) {
  const std::vector<std::string> files = BookFiles(module);
  const std::string grepPath = lct::test::FindOnPath("grep").value_or("/usr/bin/grep").string();
  for (const Query& q : bible.queries) {
    Tab(lct::kOptionsPage);
    plat::TapButton(ModeButton(q.mode));
    lct::RunQueueEmpty();
    Tab(lct::kSearchPage);
    plat::SetEditTextByUser(lct::App().SearchEntry, plat::Utf8ToUtf16Lossy(q.text));
    const double ms = Best(kSearchRuns, [] {
      plat::TapButton(lct::App().SearchButton);
      lct::RunQueueEmpty();
    });
    const int hits = SearchListCount();

    // Grep gets the first word alone, whatever the mode: "faith hope" is timed against a single
    // pass for "faith". The empty phrase gives an empty pattern, which matches each line.
    std::vector<std::string> grep{grepPath, "-c", "-i", "-F", Cp1251(FirstWord(q.text))};
    grep.insert(grep.end(), files.begin(), files.end());
    double grepMs = 1e300;
    for (int i = 0; i < kSearchRuns; ++i) grepMs = std::min(grepMs, RunChild(grep, true).ms);

    double cliMs = 0;
    if (kCli != nullptr) {
      const char* modeName = q.mode == lct::SearchAnyWord       ? "any"
                             : q.mode == lct::SearchExactPhrase ? "exact"
                                                                : "all";
      std::vector<std::string> cli{kCli, "search", "--mode", modeName, module.string(), q.text};
      cliMs = 1e300;
      for (int i = 0; i < kSearchRuns; ++i) cliMs = std::min(cliMs, RunChild(cli).ms);
    }
    // With a grep time of 5 ms, a search of 10 ms has ratio 2.00 and is ok; one of 12 ms has 2.40
    // and is a MISS.
    std::printf(
        "  %-28s %-22s %6d hits  search %7.2f ms  grep %6.2f ms  ratio %5.2f %s  (lectaria-cli "
        "process %6.2f ms)\n",
        q.label, (std::string("\"") + q.text + "\"").c_str(), hits, ms, grepMs, ms / grepMs,
        ms / grepMs <= kGrepTargetRatio ? "ok  " : "MISS", cliMs);
  }
}

// Times the handler for a chosen chapter on the longest list of chapters. Needs the program open
// with the module loaded.
void BenchPsalms(const Bible& bible) {
  const lct::AppWindows& a = lct::App();
  Tab(lct::kReadingPage);
  const auto* books = plat::GetModel<plat::ComboModel>(a.BookList);
  if (books == nullptr) return;
  int index = -1;
  // The loop does not stop at a match, so of two books with the same name the later is taken.
  for (int i = 0; i < books->Count(); ++i) {
    if (books->items[static_cast<std::size_t>(i)].text == plat::Utf8ToUtf16Lossy(bible.psalms))
      index = i;
  }
  if (index < 0) {
    std::printf("  Psalms not found\n");
    return;
  }
  plat::TapComboItem(a.BookList, index);
  lct::RunQueueEmpty();
  // Valid only once the book's tap has been worked off, as that fills ChapterList. With 150
  // chapters the last index is 149.
  const int last = static_cast<int>(plat::SendMessageW(a.ChapterList, plat::CB_GETCOUNT, 0, 0)) - 1;
  // Setting the selection by message sends no change notification, so the handler is called
  // directly below and nothing else falls into its time.
  plat::SendMessageW(a.ChapterList, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(last), 0);
  const double ms =
      Best(kChapterRuns, [] { lct::OnChapterSelected(lct::App().MainWindow, false); });
  const auto* view = plat::GetModel<plat::TextViewModel>(a.View);
  std::printf(
      "  last chapter of Psalms shown (read, cut, render, view): %.3f ms, %zu characters  %s\n", ms,
      view ? view->text.size() : 0, ms <= kChapterTargetMs ? "ok" : "MISS");
}

// Runs in a child because a peak never falls again: measured in this process, it would include the
// window and the earlier searches.
void BenchMemory(const fs::path& module) {
  if (kCli == nullptr) return;
  const ChildRun run = RunChild({kCli, "search", "--mode", "exact", module.string(), ""});
  std::printf(
      "  peak resident size, lectaria-cli whole-Bible search (empty exact phrase): %.1f MB  %s\n",
      static_cast<double>(run.maxRssKb) / 1024.0, run.maxRssKb <= kMemoryTargetKb ? "ok" : "MISS");
}

fs::path SharedDir() {
  // The environment wins over the folder fixed at build time, even when the variable is set but
  // empty.
  if (const char* dir = std::getenv("LECTARIA_SHARED_DIR")) return dir;
  return LECTARIA_DEFAULT_SHARED_DIR;
}

}  // namespace

// Imports, opens and measures each Bible in turn. The status does not reflect the measurements: a
// MISS or a skipped Bible still ends with 0, and only a missing temporary folder gives 1.
int main() {
  if (kImporter == nullptr) {
    std::printf("search bench skipped: lectaria-import is not built\n");
    return 0;
  }
  const lct::test::TempFolder folder("lectaria-search-bench");
  const fs::path temp = folder.path();
  if (temp.empty()) return 1;
  const std::string rst = (SharedDir() / "corpus" / "russian" / "rst66").string();

  const std::vector<Bible> bibles{
      {"King James Version (sword-text-kjv)",
       {"KJV"},
       "Psalms",
       {{"common word", lct::SearchAllWords, "lord"},
        {"rare word pair (all words)", lct::SearchAllWords, "gourd jonah"},
        {"any word", lct::SearchAnyWord, "faith hope"},
        {"exact phrase", lct::SearchExactPhrase, "only begotten son"},
        {"empty exact phrase", lct::SearchExactPhrase, ""}}},
      {"Russian Synodal (shared corpus rst66)",
       {"--usfm", rst},
       "Псалтирь",
       {{"common word", lct::SearchAllWords, "господь"},
        {"rare word pair (all words)", lct::SearchAllWords, "иона растение"},
        {"any word", lct::SearchAnyWord, "вера надежда"},
        {"exact phrase", lct::SearchExactPhrase, "сына своего единородного"},
        {"empty exact phrase", lct::SearchExactPhrase, ""}}},
  };

  int index = 0;
  for (const Bible& bible : bibles) {
    // The index advances for skipped Bibles too, so no two share a folder.
    const fs::path module = temp / "modules" / ("bible" + std::to_string(index++));
    fs::create_directories(module.parent_path());
    std::vector<std::string> import{kImporter};
    import.insert(import.end(), bible.importArguments.begin(), bible.importArguments.end());
    import.push_back(module.string());
    if (RunChild(import).status != 0) {
      std::printf("%s: skipped, the import failed (package or corpus missing?)\n", bible.name);
      continue;
    }
    std::uintmax_t bytes = 0;
    for (const std::string& file : BookFiles(module)) bytes += fs::file_size(file);
    std::printf("%s: %zu book files, %.2f MB\n", bible.name, BookFiles(module).size(),
                static_cast<double>(bytes) / (1024.0 * 1024.0));
    if (!OpenModule(temp, module)) {
      std::printf("  the module could not be opened\n");
      // OpenModule can fail after the window was created, so the program is closed on this path as
      // well.
      CloseProgram();
      continue;
    }
    BenchSearches(bible, module);
    BenchPsalms(bible);
    CloseProgram();
    BenchMemory(module);
  }
  return 0;
}
