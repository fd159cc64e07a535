// The search of a UTF-8 module beside the same text in code page 1251.
//
// The Russian Synodal text of the shared corpus is imported twice at run
// time with lectaria-import (--codepage 1251 and --codepage 65001), and each
// query is searched in both through the search core (SearchModule with a
// sink that counts, and the words' matcher for "Whole words only"), the
// best of several runs. Target: UTF-8 within 1.5x
// of 1251.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Utf8.h"
#include "search/BookRange.h"
#include "search/SearchMode.h"
#include "search/SearchModule.h"
#include "search/TextFold.h"
#include "search/WordMatcher.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDevice.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;
constexpr double kTargetRatio = 1.5;
constexpr std::size_t kTextBytes = 1024;

#ifdef LECTARIA_IMPORT_EXE
constexpr const char* kImporter = LECTARIA_IMPORT_EXE;
#else
constexpr const char* kImporter = nullptr;
#endif

class CountingSink : public lct::SearchSink {
 public:
  void BeginBook(const char16_t*) override {}
  void Place(int, int) override {}
  void Hit(const char16_t*, int, int) override { ++hits; }
  void BookSearched() override {}
  bool Cancelled() override { return false; }
  int hits = 0;
};

struct Query {
  const char* label;
  int mode;
  const char* text;  // UTF-8
  bool wholeWords = false;
};

constexpr Query kQueries[] = {
    {"one word", lct::SearchAllWords, "Господь"},
    {"all words", lct::SearchAllWords, "бог свет"},
    {"any word", lct::SearchAnyWord, "Иисус Моисей"},
    {"exact phrase", lct::SearchExactPhrase, "и сказал бог"},
    {"latin letters", lct::SearchAllWords, "amen"},
    {"whole words", lct::SearchAllWords, "свет", true},
};

// The search text as StartSearch makes it for a module of that code page.
std::string SearchText(const char* utf8, plat::UINT codePage) {
  const std::u16string wide = plat::Utf8ToUtf16Lossy(utf8);
  char text[kTextBytes] = {};
  plat::WideCharToMultiByte(codePage, 0, wide.c_str(), -1, text, kTextBytes, nullptr, nullptr);
  lct::TextFold::ForCodePage(codePage).Fold(text);
  return text;
}

// The best time of kRuns searches in milliseconds, and the hits.
std::pair<double, int> Time(const char16_t* module, const Query& query, plat::UINT codePage) {
  const std::string text = SearchText(query.text, codePage);
  // The option takes the words' matcher, as StartSearch gives it.
  const lct::WordMatcher matcher(text, {}, query.mode, {.wholeWords = query.wholeWords}, codePage);
  const lct::LineMatcher* lineMatcher = query.wholeWords ? &matcher : nullptr;
  double best = 1e300;
  int hits = 0;
  for (int run = 0; run < kRuns; ++run) {
    CountingSink sink;
    const Clock::time_point start = Clock::now();
    lct::SearchModule(module, text.c_str(), query.mode, lct::kAllBooks, sink, lineMatcher,
                      codePage);
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    hits = sink.hits;
  }
  return {best, hits};
}

fs::path SharedFolder() {
  if (const char* shared = std::getenv("LECTARIA_SHARED_DIR")) return shared;
  return LECTARIA_DEFAULT_SHARED_DIR;
}

}  // namespace

int main() {
  const fs::path source = SharedFolder() / "corpus" / "russian" / "rst66";
  if (kImporter == nullptr || !fs::is_directory(source)) {
    std::printf("skipped: needs lectaria-import and %s (LECTARIA_SHARED_DIR)\n", source.c_str());
    return 0;
  }
  const lct::test::TempFolder folder("lectaria-codepage-bench");
  for (const char* codePage : {"1251", "65001"}) {
    const lct::test::ProgramRun import = lct::test::RunProgram(
        kImporter,
        {"--usfm", "--codepage", codePage, source.string(), (folder.path() / codePage).string()},
        folder.path());
    if (import.status != 0) {
      std::printf("the import in code page %s failed: %s\n", codePage, import.err.c_str());
      return 1;
    }
  }
  plat::SetDeviceRoot(folder.path().string());
  std::printf(
      "Russian Synodal text, whole-module search through the search core, best of %d runs\n",
      kRuns);
  std::printf("%-14s %10s %10s %7s %8s\n", "query", "1251 ms", "UTF-8 ms", "ratio", "hits");
  double worst = 0;
  for (const Query& query : kQueries) {
    const auto [cp1251, hits1251] = Time(u"\\1251", query, 1251);
    const auto [utf8, hitsUtf8] = Time(u"\\65001", query, plat::CP_UTF8);
    const double ratio = utf8 / cp1251;
    worst = std::max(worst, ratio);
    std::printf("%-14s %10.2f %10.2f %6.2fx %8d%s\n", query.label, cp1251, utf8, ratio, hitsUtf8,
                hits1251 == hitsUtf8 ? "" : " (1251 found another number)");
  }
  std::printf("worst ratio %.2fx, target at most %.1fx: %s\n", worst, kTargetRatio,
              worst <= kTargetRatio ? "met" : "missed");
  return 0;
}
