/*
 * Finds a module's code page by walking its whole catalogue, with CP_ACP standing in for whatever
 * is unusable.
 */
#include "library/ModuleCodePage.h"

#include "library/Catalogue.h"
#include "library/CatalogueWalk.h"
#include "platform/core/CodePage.h"
#include "platform/core/Strings.h"

namespace lct {

plat::UINT CodePageOfValue(const char* value) {
  if (value == nullptr) return plat::CP_ACP;
  const plat::LONG number = plat::TextToLong(value);
  // Tested before the cast, which would turn a negative number into a huge unsigned one.
  if (number <= 0) return plat::CP_ACP;
  const auto codePage = static_cast<plat::UINT>(number);
  return plat::IsSupportedCodePage(codePage) ? codePage : plat::CP_ACP;
}

plat::UINT ReadModuleCodePage(const char16_t* folder) {
  plat::UINT codePage = plat::CP_ACP;
  if (folder == nullptr) return codePage;
  WalkCatalogue(folder, [&](const CatalogueLine& line) {
    if (line.Is(kCodePageKey)) codePage = CodePageOfValue(line.value);
    // Reading on lets a later line override: 1251 followed by 0 ends as CP_ACP.
    return CatalogueStep::Continue;
  });
  return codePage;
}

}  // namespace lct
