// The catalogue file lectcat.ini as any bytes, read by the shared walk and
// by the two real readers that stand on it.
//
// The walk's lines are compared with the file split here by the line
// rules; three readers on the walk mimic the loader's completeness rule,
// the search walk's and the header reader's stop rule; the real LoadModule,
// ReadModuleHeader and SearchModule must list, file and open exactly what
// the mimics count, within the limits of their buffers, and leave nothing
// open behind.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/Limits.h"
#include "library/ModuleHeader.h"
#include "platform/core/CodePage.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "search/BookRange.h"
#include "search/SearchMode.h"
#include "search/SearchModule.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ListHandlers.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ViewFont.h"

namespace {

using namespace lct;
using lct::fuzz::ItemCount;
using lct::fuzz::ItemText;

constexpr const char16_t* kModule = u"\\M";
constexpr const char16_t* kCommentary = u"\\Commentaries\\M";
constexpr std::size_t kLineLimit = kCatalogueLineBytes - 1;
constexpr std::size_t kModuleTextLimit = kModuleTextBytes - 1;
// Group headers before any module is listed.
constexpr int kHeaderCount = 3;

// The lines a reader must get: split at LF, one CR before it dropped, cut to
// 1023 bytes, comments and blank lines left out; as C strings.
std::vector<std::string> ExpectedLines(std::string_view file) {
  std::vector<std::string> lines;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
    if (line.size() > kLineLimit) {
      line = line.substr(0, kLineLimit);
    } else if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.empty()) continue;  // blank: delivered as a lone LF and skipped
    if (line.starts_with("//")) continue;
    lines.emplace_back(fuzz::UpToZero(line));
  }
  return lines;
}

bool IsSpace(char c) { return IsCatalogueSpace(c); }

void CheckLine(const CatalogueLine& line) {
  FUZZ_CHECK(std::strlen(line.text) <= kLineLimit);
  FUZZ_CHECK(std::strlen(line.key) <= kLineLimit);
  FUZZ_CHECK(std::strlen(line.value) <= kLineLimit);
  if (!line.split) return;
  const std::string_view key(line.key);
  const std::string_view value(line.value);
  FUZZ_CHECK(!key.empty());
  for (std::size_t i = 1; i < key.size(); ++i) FUZZ_CHECK(key[i] != '=' && !IsSpace(key[i]));
  FUZZ_CHECK(!IsSpace(key[0]));
  if (!value.empty()) FUZZ_CHECK(!IsSpace(value.front()) && !IsSpace(value.back()));
  FUZZ_CHECK(std::strchr(line.text, '=') != nullptr);
}

// What the three readers' rules make of the catalogue, read through the walk.
struct Mimic {
  std::vector<std::string> lines;
  int loaderBooks = 0;
  int searchBooks = 0;
  int searchOpens = 1;  // the catalogue, then each book whose path fits
  std::string headerName;
  int headerGroup = GroupUndecided;
};

Mimic ReadWithMimics() {
  Mimic mimic;
  struct LoaderEntry {
    std::string path, full, shortName;
    long qty = 0;
  } loader;
  std::string searchPath;
  std::string searchFull;
  int headerFound = 0;
  bool headerStopped = false;

  const bool opened = WalkCatalogue(kModule, [&](const CatalogueLine& line) {
    CheckLine(line);
    mimic.lines.emplace_back(line.text);
    if (line.Is("PathName")) {
      loader.path = line.value;
      searchPath = line.value;
    } else if (line.Is("FullName")) {
      loader.full = line.value;
      searchFull = line.value;
    } else if (line.Is("ShortName")) {
      loader.shortName = line.value;
    } else if (line.Is("ChapterQty")) {
      loader.qty = plat::TextToLong(line.value);
    }
    if (!loader.path.empty() && !loader.full.empty() && !loader.shortName.empty() && loader.qty > 0) {
      ++mimic.loaderBooks;
      loader = LoaderEntry{};
    }
    if (!searchPath.empty() && !searchFull.empty()) {
      ++mimic.searchBooks;
      if (std::u16string_view(kModule).size() + 1 + searchPath.size() <= kTextUnits - 1) ++mimic.searchOpens;
      searchPath.clear();
      searchFull.clear();
    }
    if (!headerStopped) {
      if (line.Is("BibleName")) {
        mimic.headerName = line.value;
        ++headerFound;
      } else if (line.Is("Bible")) {
        ++headerFound;
        if (mimic.headerGroup == GroupUndecided) mimic.headerGroup = IsYes(line.value) ? GroupBible : GroupOtherBooks;
      }
      headerStopped = headerFound >= 2;
    }
    return CatalogueStep::Continue;
  });
  FUZZ_CHECK(opened);
  return mimic;
}

void CheckModuleInfo() {
  const ModuleInfo& info = CurrentModuleInfo();
  for (const char* field : {info.ChapterSign, info.VerseSign, info.DesiredFontName}) {
    FUZZ_CHECK(std::memchr(field, '\0', kModuleTextBytes) != nullptr);
    FUZZ_CHECK(std::strlen(field) <= kModuleTextLimit);
  }
}

void CheckLoader(const Mimic& mimic) {
  ResetBookList();
  ResetChapterList();
  LoadModule(kModule);
  CheckModuleInfo();
  const plat::HWND books = App().BookList;
  FUZZ_CHECK(ItemCount(books) == mimic.loaderBooks);
  for (int i = 0; i < ItemCount(books); ++i) {
    FUZZ_CHECK(!ItemText(books, i).empty());
    FUZZ_CHECK(ItemText(books, i).size() <= kLineLimit);
    char16_t data[kTextUnits + 1] = {};
    data[kTextUnits] = u'\x7F';  // a unit past the buffer the program uses
    FUZZ_CHECK(GetBookData(i, std::span(data, kTextUnits)));
    FUZZ_CHECK(data[kTextUnits] == u'\x7F');
    FUZZ_CHECK(plat::WideTextLength(data) <= kTextUnits - 1);
    FUZZ_CHECK(data[0] != u'\0');
  }
  // The chapter list of the first book, as OnBookSelected fills it.
  if (ItemCount(books) > 0) {
    char16_t data[kTextUnits] = {};
    GetBookData(0, data);
    const char16_t* semicolon = plat::FindWideText(data, u";");
    const plat::LONG count = semicolon ? plat::WideTextToLong(semicolon + 1) : 0;
    // Keep the run fast: a huge count is the limit tests' business.
    if (count > 0 && count <= 2000) {
      FillChapterList(static_cast<int>(count));
      FUZZ_CHECK(ItemCount(App().ChapterList) == count);
    }
  }
  ResetBookList();
  ResetChapterList();
  SetViewFont(nullptr);  // deletes the font the module asked for
}

void CheckHeader(const char16_t* folder, const Mimic& mimic) {
  ResetSourceList();
  FUZZ_CHECK(ReadModuleHeader(folder));
  const plat::HWND sources = App().SourceList;
  const int group = IsCommentaryPath(folder) ? GroupCommentaries : mimic.headerGroup;
  // A name whose first byte is zero is no name; single-byte conversion
  // never fails.
  const bool listed = !fuzz::UpToZero(mimic.headerName).empty() && group != GroupUndecided;
  // A name like a later header standing above it takes that header's place
  // (a prefix match); the module still gets listed below something.
  FUZZ_CHECK(ItemCount(sources) == kHeaderCount + (listed ? 1 : 0));
  if (listed) {
    int found = -1;
    for (int i = 0; i < ItemCount(sources); ++i) {
      char16_t path[kTextUnits] = {};
      if (GetSourcePath(i, path)) {
        FUZZ_CHECK(found < 0);
        FUZZ_CHECK(std::u16string_view(path) == folder);
        found = i;
      }
    }
    FUZZ_CHECK(found > 0);
    FUZZ_CHECK(ItemText(sources, found).size() == fuzz::UpToZero(mimic.headerName).size());
  }
  ResetSourceList();
}

// A search that is never cancelled and shows nothing.
class SilentSearch final : public SearchSink {
 public:
  void BeginBook(const char16_t* /*bookName*/) override {}
  void Place(int /*chapter*/, int /*verse*/) override {}
  void Hit(const char16_t* /*bookName*/, int /*chapter*/, int /*verse*/) override {}
  void BookSearched() override {}
  bool Cancelled() override { return false; }
};

// The real search walk opens the catalogue and every complete entry's book.
void CheckSearchWalk(const Mimic& mimic) {
  plat::ResetFaults();  // counts the opens from here
  SilentSearch sink;
  SearchModule(kModule, "x", SearchExactPhrase, kAllBooks, sink);
  FUZZ_CHECK(plat::FaultCalls(plat::FaultPoint::FileOpen) == mimic.searchOpens);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpReadingWindows();
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  fuzz::WriteDeviceFile("M/lectcat.ini", file);
  fuzz::WriteDeviceFile("Commentaries/M/lectcat.ini", file);
  const fuzz::ResourceCounts before = fuzz::CountResources();

  const Mimic mimic = ReadWithMimics();
  FUZZ_CHECK(mimic.lines == ExpectedLines(file));
  // Each listed book needs a PathName and a FullName since the one before,
  // and those make the search walk count a book too.
  FUZZ_CHECK(mimic.searchBooks >= mimic.loaderBooks);
  CheckLoader(mimic);
  CheckHeader(kModule, mimic);
  CheckHeader(kCommentary, mimic);
  CheckSearchWalk(mimic);

  FUZZ_CHECK(fuzz::CountResources() == before);
  return 0;
}
