#include "shell/reading/ModuleLoad.h"

#include <cstring>
#include <span>

#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/ModuleCodePage.h"
#include "library/RecordResets.h"
#include "platform/core/CodePage.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "shell/Progress.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ViewFont.h"

namespace lct {

namespace {

ModuleInfo gModuleInfo;
bool gLoadBusy = false;

// The book entry being collected. Its keys may come in any order; an entry
// that never becomes complete keeps its keys for the next one.
struct BookEntry {
  char PathName[kCatalogueLineBytes] = {};
  char FullName[kCatalogueLineBytes] = {};
  char ShortName[kCatalogueLineBytes] = {};
  plat::LONG ChapterQty = 0;

  bool Complete() const {
    return PathName[0] != '\0' && FullName[0] != '\0' && ShortName[0] != '\0' && ChapterQty > 0;
  }
};

// Longer values are cut to the field: a marker or face name of more than 255
// bytes is not one a real module uses.
void CopyValue(std::span<char> field, const char* value) {
  std::memset(field.data(), 0, field.size());
  plat::CopyText(field, value);
}

// Converts an 8-bit text with its terminator, in the code page the module
// names so far; the units written, 0 on failure.
int ToWide(const char* text, std::span<char16_t> out) {
  return plat::MultiByteToWideChar(gModuleInfo.CodePage, 0, text, -1, out.data(), static_cast<int>(out.size()));
}

void ListBook(const BookEntry& book) {
  char16_t data[kTextUnits] = {};
  char16_t name[kTextUnits] = {};
  if (ToWide(book.PathName, data) > 0) {
    const std::size_t length = plat::WideTextLength(data);
    plat::wsprintfW(std::span(data).subspan(length), u";%d", book.ChapterQty);
  }
  ToWide(book.FullName, name);
  if (name[0] != u'\0' && data[0] != u'\0') AddBook(name, data, -1);
}

// Takes one catalogue line; the completeness test runs after every line
// handed over, also one that did not split.
void TakeLine(const CatalogueLine& line, BookEntry& book) {
  if (line.Is("ChapterSign")) {
    CopyValue(gModuleInfo.ChapterSign, line.value);
  } else if (line.Is("VerseSign")) {
    CopyValue(gModuleInfo.VerseSign, line.value);
  } else if (line.Is("DesiredFontName")) {
    CopyValue(gModuleInfo.DesiredFontName, line.value);
  } else if (line.Is("ChapterZero")) {
    gModuleInfo.ChapterZero = IsYes(line.value);
  } else if (line.Is("StrongNumbers")) {
    gModuleInfo.StrongNumbers = IsYes(line.value);
  } else if (line.Is(kCodePageKey)) {
    gModuleInfo.CodePage = CodePageOfValue(line.value);
  } else if (line.Is("PathName")) {
    CopyValue(book.PathName, line.value);
  } else if (line.Is("FullName")) {
    CopyValue(book.FullName, line.value);
  } else if (line.Is("ShortName")) {
    CopyValue(book.ShortName, line.value);
  } else if (line.Is("ChapterQty")) {
    book.ChapterQty = plat::TextToLong(line.value);
  }
  if (book.Complete()) {
    ListBook(book);
    book = BookEntry{};
  }
}

void ResetModuleLoad() {
  gModuleInfo = ModuleInfo{};
  gLoadBusy = false;
}
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetModuleLoad);

}  // namespace

const ModuleInfo& CurrentModuleInfo() { return gModuleInfo; }

void LoadModule(const char16_t* folder) {
  if (folder == nullptr || gLoadBusy) return;
  gLoadBusy = true;
  // Cleared before the catalogue is opened, so a module without one is left
  // with no settings at all.
  gModuleInfo = ModuleInfo{};

  BookEntry book;
  bool textSet = false;
  const bool opened = WalkCatalogue(folder, [&](const CatalogueLine& line) {
    if (!textSet) {
      SetProgressText(u"Reading books list");
      textSet = true;
    }
    TakeLine(line, book);
    return CatalogueStep::Continue;
  });
  // An opened catalogue without a line shows the text all the same.
  if (opened && !textSet) SetProgressText(u"Reading books list");
  gLoadBusy = false;
  if (!opened) return;
  SetViewFont(gModuleInfo.DesiredFontName[0] != '\0' ? gModuleInfo.DesiredFontName : nullptr,
              gModuleInfo.CodePage);
}

void FillChapterList(int count) {
  const int first = gModuleInfo.ChapterZero ? 0 : 1;
  if (count == 0 || first > count) return;
  // Either way the list gets `count` items.
  const int last = gModuleInfo.ChapterZero ? count - 1 : count;
  constexpr std::size_t kNumberUnits = 16;
  // A wider counter cannot overflow at INT_MAX; once the list refuses an
  // item it refuses every later one, so the loop ends there.
  for (long long number = first; number <= last; ++number) {
    char16_t text[kNumberUnits] = {};
    plat::wsprintfW(text, u"%d", number);
    if (!AddChapter(text, -1)) break;
  }
}

}  // namespace lct
