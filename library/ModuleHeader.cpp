#include "library/ModuleHeader.h"

#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/ModuleCodePage.h"
#include "platform/core/CodePage.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

constexpr const char16_t* kCommentaryMark = u"Commentaries";
constexpr const char* kNameKey = "BibleName";
constexpr const char* kBibleKey = "Bible";
// A header is read no further once both keys (or one of them twice) were seen.
constexpr int kHeaderKeysWanted = 2;

}  // namespace

bool IsCommentaryPath(const char16_t* folder) {
  return folder != nullptr && plat::FindWideText(folder, kCommentaryMark) != nullptr;
}

bool ReadModuleHeader(const char16_t* folder, ModuleHeader& header) {
  header = ModuleHeader{};
  if (folder == nullptr) return false;
  int group = IsCommentaryPath(folder) ? GroupCommentaries : GroupUndecided;
  char name[kCatalogueLineBytes] = {};
  int found = 0;
  // Only a CodePage before the stop names the code page of the name.
  plat::UINT codePage = plat::CP_ACP;

  const bool opened = WalkCatalogue(folder, [&](const CatalogueLine& line) {
    if (line.Is(kCodePageKey)) {
      codePage = CodePageOfValue(line.value);
    } else if (line.Is(kNameKey)) {
      plat::CopyText(name, line.value);
      ++found;
    } else if (line.Is(kBibleKey)) {
      ++found;
      if (group == GroupUndecided) group = IsYes(line.value) ? GroupBible : GroupOtherBooks;
    }
    return found >= kHeaderKeysWanted ? CatalogueStep::Stop : CatalogueStep::Continue;
  });
  if (!opened) return false;

  header.group = group;
  if (name[0] != '\0') {
    // At most one unit per byte, in any code page; a failed conversion
    // leaves no name.
    if (plat::MultiByteToWideChar(codePage, 0, name, -1, header.name, static_cast<int>(kCatalogueLineBytes)) <= 0) {
      header.name[0] = u'\0';
    }
  }
  return true;
}

}  // namespace lct
