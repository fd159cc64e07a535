// A module's name and group from its catalogue, and its place in SourceList.
#include "app/base/AppWindows.h"
#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "library/Discovery.h"
#include "library/ItemStore.h"
#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/core/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace lct {

namespace {

constexpr const char16_t* kCommentaryMark = u"Commentaries";
constexpr const char* kNameKey = "BibleName";
constexpr const char* kBibleKey = "Bible";
// A header is read no further once both keys (or one of them twice) were seen.
constexpr int kHeaderKeysWanted = 2;

const char16_t* HeaderOf(int group) {
  switch (group) {
    case GroupBible:
      return kHeaderBible;
    case GroupOtherBooks:
      return kHeaderOtherBooks;
    case GroupCommentaries:
      return kHeaderCommentaries;
    default:
      return nullptr;
  }
}

}  // namespace

bool IsCommentaryPath(const char16_t* folder) {
  return folder != nullptr && plat::FindWideText(folder, kCommentaryMark) != nullptr;
}

bool ReadModuleHeader(const char16_t* folder) {
  if (folder == nullptr) return false;
  int group = IsCommentaryPath(folder) ? GroupCommentaries : GroupUndecided;
  char name[kCatalogueLineBytes] = {};
  int found = 0;

  const bool opened = WalkCatalogue(folder, [&](const CatalogueLine& line) {
    if (line.Is(kNameKey)) {
      plat::CopyText(name, line.value);
      ++found;
    } else if (line.Is(kBibleKey)) {
      ++found;
      if (group == GroupUndecided) group = IsYes(line.value) ? GroupBible : GroupOtherBooks;
    }
    return found >= kHeaderKeysWanted ? CatalogueStep::Stop : CatalogueStep::Continue;
  });
  if (!opened) return false;

  if (name[0] != '\0') {
    // One unit per byte on the device's single-byte code page.
    char16_t wideName[kCatalogueLineBytes] = {};
    if (plat::MultiByteToWideChar(plat::CP_ACP, 0, name, -1, wideName, static_cast<int>(kCatalogueLineBytes)) > 0) {
      AddSourceToGroup(wideName, folder, group);
    }
  }
  return true;
}

void AddSourceToGroup(const char16_t* name, const char16_t* folder, int group) {
  const plat::HWND list = App().SourceList;
  if (list == nullptr || group == GroupUndecided || name == nullptr || folder == nullptr) return;
  const char16_t* header = HeaderOf(group);
  if (header == nullptr) return;
  // A prefix match that ignores case: a module named like a later header and
  // standing above it is taken for that header, as the list control decides.
  const plat::LRESULT at =
      plat::SendMessageW(list, plat::CB_FINDSTRING, static_cast<plat::WPARAM>(static_cast<plat::INT_PTR>(-1)),
                         reinterpret_cast<plat::LPARAM>(header));
  if (at < 0) return;
  AddSource(name, folder, static_cast<int>(at) + 1);
}

}  // namespace lct
