// Start-up to the first chapter shown, headless: the main window and its
// controls created, 50 modules found below the start folder, then the first
// module tapped and its chain run to the text of its first chapter in View.
// Target: under 200 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppReset.h"
#include "app/MainWindow.h"
#include "shell/AppWindows.h"
#include "platform/core/DevicePath.h"
#include "platform/core/ModulePath.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "bench/BenchDevice.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGroups = 5;
constexpr int kModulesPerGroup = 10;  // 50 modules
constexpr int kBooks = 66;            // catalogue entries per module, as a Bible has
constexpr int kChapters = 50;         // of the first book, as Genesis has
constexpr int kVerses = 30;

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string Catalogue(int module) {
  std::string text = "BibleName = Module " + std::to_string(module) +
                     "\r\nBible = Y\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n";
  for (int book = 1; book <= kBooks; ++book) {
    const std::string name = "Book " + std::to_string(book);
    text += "PathName = " + std::to_string(book) + ".htm\r\nFullName = " + name + "\r\nShortName = " + name +
            "\r\nChapterQty = " + std::to_string(kChapters) + "\r\n";
  }
  return text;
}

std::string FirstBook() {
  std::string text = "<html><body>\r\n";
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    text += "<h4>Chapter " + std::to_string(chapter) + "</h4>\r\n";
    for (int verse = 1; verse <= kVerses; ++verse) {
      text += "<p>" + std::to_string(verse) +
              " And the words of this verse run on for a line, as the verses of a book do.\r\n";
    }
  }
  return text + "</body></html>\r\n";
}

// The start folder: kGroups folders of kModulesPerGroup modules each.
void FillStart(const fs::path& start) {
  const std::string book = FirstBook();
  int module = 0;
  for (int group = 0; group < kGroups; ++group) {
    for (int i = 0; i < kModulesPerGroup; ++i, ++module) {
      const fs::path folder = start / ("Group" + std::to_string(group)) / ("M" + std::to_string(i));
      Write(folder / "lectcat.ini", Catalogue(module));
      Write(folder / "1.htm", book);
    }
  }
}

void BM_StartUpToFirstChapter(benchmark::State& state) {
  const lct::bench::BenchDevice device("lectaria-startup", FillStart);
  for (auto _ : state) {
    lct::ResetApplication();
    lct::RegisterAppResources(lct::ProgramModule());
    plat::SetModuleFileNameOverride(u"\\Start\\lectaria.exe");
    if (!lct::InitInstance(lct::ProgramModule())) {
      state.SkipWithError("no main window");
      break;
    }
    lct::RunQueueEmpty();
    plat::TapComboItem(lct::App().SourceList, 1);
    lct::RunQueueEmpty();
    if (plat::GetWindowTextLengthW(lct::App().View) == 0) {
      state.SkipWithError("no chapter shown");
      break;
    }
  }
  state.SetLabel("50 modules; target under 200 ms");
}
BENCHMARK(BM_StartUpToFirstChapter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
