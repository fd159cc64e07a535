// Limits and load, in the real main window, headless: the last chapter of a
// 100 MB book, a catalogue of 100,000 books, start-up with 10,000 module
// folders and with a tree 200 levels deep, and a long run (1,000 chapters,
// 100 searches) whose heap, handles and graphics objects must not grow.
// Each reports its time and the peak resident size of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/AppReset.h"
#include "app/MainWindow.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "platform/core/DevicePath.h"
#include "platform/core/HandleTable.h"
#include "platform/core/Heap.h"
#include "platform/core/ModulePath.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "bench/BenchDevice.h"

namespace {

namespace fs = std::filesystem;

// The shift gives 104,857,600 bytes, which still fits a 32-bit unsigned int before it widens to
// size_t.
constexpr std::size_t kBigBookBytes = 100u << 20;
constexpr int kVersesPerChapter = 100;
constexpr int kCatalogueBooks = 100000;
constexpr int kManyModules = 10000;
constexpr int kTreeLevels = 200;
constexpr int kLongRunChapters = 1000;
constexpr int kLongRunSearches = 100;

// These keys and Chapter must agree: the catalogue names <h4> and <p> as the signs that open a
// chapter and a verse, and the generated text uses exactly those tags.
const std::string kModuleKeys = "BibleName = M\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n";

// The parent folder has to exist first, because an ofstream creates a file but no folders. Callers
// can therefore name a file several levels down.
void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string BookEntry(const std::string& file, const std::string& name, int chapters) {
  return "PathName = " + file + "\r\nFullName = " + name + "\r\nShortName = " + name +
         "\r\nChapterQty = " + std::to_string(chapters) + "\r\n";
}

// Yields about 6.8 kB: 100 verse lines of 67 to 69 bytes each and a heading. Each verse holds both
// "words" and "verse", the terms the long run searches for.
std::string Chapter(int number) {
  std::string text = "<h4>Chapter " + std::to_string(number) + "</h4>\r\n";
  for (int verse = 1; verse <= kVersesPerChapter; ++verse) {
    text += "<p>" + std::to_string(verse) + " And the words of this verse run on for a line, as verses do.\r\n";
  }
  return text;
}

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a benchmark run
// after a larger one in the same process reports at least the larger one's peak.
double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Can be called repeatedly, as the reset comes before each start. The override must precede
// InitInstance: it places the program in \Start, the device folder that the benchmarks fill with
// modules.
bool StartProgram() {
  lct::ResetApplication();
  lct::RegisterAppResources(lct::ProgramModule());
  plat::SetModuleFileNameOverride(u"\\Start\\lectaria.exe");
  if (!lct::InitInstance(lct::ProgramModule())) return false;
  lct::RunQueueEmpty();
  return true;
}

// Goes to the reading page first, since a search leaves the search page in front. The queue is
// drained before returning so that callers can check the outcome at once.
void Pick(plat::HWND list, int index) {
  plat::TapTab(lct::App().Tabs, lct::kReadingPage);
  plat::TapComboItem(list, index);
  lct::RunQueueEmpty();
}

int Count(plat::HWND list) { return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0)); }

void Report(benchmark::State& state, const char* label) {
  state.counters["peak_rss_mb"] = PeakResidentMegabytes();
  state.SetLabel(label);
}

// The book: 100 MB of chapters of 100 verses; the last one shown.
void BM_LastChapterOf100MegabyteBook(benchmark::State& state) {
  // Set by the lambda below, which the device's constructor calls before it returns, so the final
  // count is known by the time the lists are checked.
  int chapters = 0;
  const lct::bench::BenchDevice device("lectaria-limits", [&](const fs::path& start) {
    fs::create_directories(start / "Big");
    std::ofstream out(start / "Big" / "01.htm", std::ios::binary);
    std::size_t written = 0;
    // The size is tested before each chapter, so the book ends on a whole chapter and passes the
    // limit by less than one: roughly 15,400 chapters.
    while (written < kBigBookBytes) {
      const std::string text = Chapter(++chapters);
      out << text;
      written += text.size();
    }
    out.close();
    // Written after the book because ChapterQty is known only when the loop has ended.
    Write(start / "Big" / "lectcat.ini", kModuleKeys + BookEntry("01.htm", "Big", chapters));
  });
  if (!StartProgram()) return state.SkipWithError("no main window");
  // The module is loaded ahead of the timed loop, which leaves only the display of the chapter to
  // be measured.
  Pick(lct::App().SourceList, 1);
  if (Count(lct::App().ChapterList) != chapters) return state.SkipWithError("chapters not listed");
  for (auto _ : state) {
    // List indexes start at 0, so the last chapter is at chapters - 1.
    Pick(lct::App().ChapterList, chapters - 1);
    if (plat::GetWindowTextLengthW(lct::App().View) == 0) return state.SkipWithError("nothing shown");
  }
  state.counters["chapters"] = chapters;
  Report(state, "last chapter of a 100 MB book");
}
BENCHMARK(BM_LastChapterOf100MegabyteBook)->Unit(benchmark::kMillisecond)->Iterations(5);

// One module of 100,000 books, picked: the whole chain to its first chapter.
void BM_ModuleWith100000Books(benchmark::State& state) {
  const lct::bench::BenchDevice device("lectaria-limits", [](const fs::path& start) {
    std::string catalogue = kModuleKeys;
    for (int book = 1; book <= kCatalogueBooks; ++book) {
      catalogue += BookEntry(std::to_string(book) + ".htm", "Book " + std::to_string(book), 1);
    }
    Write(start / "Wide" / "lectcat.ini", catalogue);
    // Only the first book gets a file. The other 99,999 are catalogue entries alone, which is
    // enough because picking the module opens just the first chapter.
    Write(start / "Wide" / "1.htm", Chapter(1));
  });
  if (!StartProgram()) return state.SkipWithError("no main window");
  for (auto _ : state) {
    Pick(lct::App().SourceList, 1);
    if (Count(lct::App().BookList) != kCatalogueBooks) return state.SkipWithError("books missing");
  }
  Report(state, "catalogue of 100,000 book entries, loaded");
}
BENCHMARK(BM_ModuleWith100000Books)->Unit(benchmark::kMillisecond)->Iterations(3);

void StartUp(benchmark::State& state, int modules) {
  // Each pass times the reset of the previous run together with the new start.
  for (auto _ : state) {
    if (!StartProgram()) return state.SkipWithError("no main window");
    // The source list has three entries besides the modules, so 10,000 folders must give 10,003.
    if (Count(lct::App().SourceList) != modules + 3) return state.SkipWithError("modules missing");
  }
}

void BM_StartUpWith10000Modules(benchmark::State& state) {
  const lct::bench::BenchDevice device("lectaria-limits", [](const fs::path& start) {
    for (int module = 0; module < kManyModules; ++module) {
      Write(start / ("M" + std::to_string(module)) / "lectcat.ini",
            "BibleName = Module " + std::to_string(module) + "\r\nBible = Y\r\n");
    }
  });
  StartUp(state, kManyModules);
  Report(state, "10,000 module folders");
}
BENCHMARK(BM_StartUpWith10000Modules)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartUpWith200LevelTree(benchmark::State& state) {
  const lct::bench::BenchDevice device("lectaria-limits", [](const fs::path& start) {
    fs::path folder = start;
    for (int level = 1; level <= kTreeLevels; ++level) {
      // The path grows with each pass: d, d/d, d/d/d and so on. Every folder but the deepest holds
      // both a module and a subfolder, so the scan has to descend past modules it has found.
      folder /= "d";
      Write(folder / "lectcat.ini", "BibleName = Level " + std::to_string(level) + "\r\nBible = Y\r\n");
    }
  });
  StartUp(state, kTreeLevels);
  Report(state, "a module at each of 200 levels");
}
BENCHMARK(BM_StartUpWith200LevelTree)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a leak would grow.
struct Held {
  // Benchmark counters are doubles. Whole numbers of this size are exact in a double, so the
  // counts can be compared with ==.
  double blocks = 0;
  double handles = 0;
  double graphics = 0;
  double windows = 0;
};
// Counts objects, not bytes, so a longer chapter on show does not by itself count as growth.
Held HeldNow() {
  const plat::HANDLE processHeap = plat::GetProcessHeap();
  return {static_cast<double>(plat::HeapBlockCount(processHeap)),
          static_cast<double>(plat::CountHandles(plat::HandleKind::File) + plat::CountHandles(plat::HandleKind::Find) +
                              plat::CountHandles(plat::HandleKind::Heap)),
          static_cast<double>(plat::GetGdiCounts().Alive()), static_cast<double>(plat::WindowCount())};
}

// Open, read 1,000 chapters, search 100 times: what is held after the first
// chapter and search is what is held at the end.
void BM_LongRunHoldsNoMore(benchmark::State& state) {
  constexpr int kBooks = 10;
  constexpr int kChapters = 20;
  const lct::bench::BenchDevice device("lectaria-limits", [](const fs::path& start) {
    std::string catalogue = kModuleKeys;
    std::string book;
    for (int chapter = 1; chapter <= kChapters; ++chapter) book += Chapter(chapter);
    for (int b = 1; b <= kBooks; ++b) {
      catalogue += BookEntry(std::to_string(b) + ".htm", "Book " + std::to_string(b), kChapters);
      Write(start / "Long" / (std::to_string(b) + ".htm"), book);
    }
    Write(start / "Long" / "lectcat.ini", catalogue);
  });
  // Only the reference is taken here; the window handles are read through it after StartProgram
  // has run.
  const lct::AppWindows& app = lct::App();
  for (auto _ : state) {
    if (!StartProgram()) return state.SkipWithError("no main window");
    Pick(app.SourceList, 1);
    const auto search = [&] {
      plat::TapTab(app.Tabs, lct::kSearchPage);
      plat::SetEditTextByUser(app.SearchEntry, u"words verse");
      plat::TapButton(app.SearchButton);
      lct::RunQueueEmpty();
    };
    search();
    // Taken after one pick and one search, so that whatever the program sets up on first use is
    // part of the baseline.
    const Held start = HeldNow();
    const double rssStart = PeakResidentMegabytes();
    for (int read = 0; read < kLongRunChapters; ++read) {
      // A new book is picked every 20 chapters and the ten books repeat: read 20 opens book index
      // 1, read 200 index 0 again. The 1,000 reads pass through the module five times.
      if (read % kChapters == 0) Pick(app.BookList, (read / kChapters) % kBooks);
      Pick(app.ChapterList, read % kChapters);
    }
    // Starts at 1 because the search before the baseline was the first of the 100.
    for (int run = 1; run < kLongRunSearches; ++run) search();
    const Held end = HeldNow();
    state.counters["block_growth"] = end.blocks - start.blocks;
    state.counters["handle_growth"] = end.handles - start.handles;
    state.counters["graphics_growth"] = end.graphics - start.graphics;
    state.counters["window_growth"] = end.windows - start.windows;
    state.counters["peak_rss_growth_mb"] = PeakResidentMegabytes() - rssStart;
    // A fall in a count fails as well as a rise. The growth in resident size is reported but not
    // judged.
    if (end.blocks != start.blocks || end.handles != start.handles || end.graphics != start.graphics ||
        end.windows != start.windows) {
      state.SkipWithError("something grew");
    }
    plat::ChooseMenuCommand(app.CommandBar, lct::IDM_EXIT);
    lct::RunQueueEmpty();
  }
  Report(state, "1,000 chapters and 100 searches; every growth must be 0");
}
// One iteration is already the whole long run.
BENCHMARK(BM_LongRunHoldsNoMore)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
