// A module's name and group, read from the head of its catalogue.
#pragma once

#include "library/Limits.h"

namespace lct {

enum ModuleGroup : int {
  GroupUndecided = 0,
  GroupBible = 1,
  GroupOtherBooks = 2,
  GroupCommentaries = 4,
};

struct ModuleHeader {
  // BibleName in UTF-16, in the module's code page (CodePage, when it stands
  // before the header's keys) or the device's; empty when the catalogue
  // names none.
  char16_t name[kCatalogueLineBytes] = {};
  int group = GroupUndecided;
};

// Whether the folder's path marks it as a commentary.
bool IsCommentaryPath(const char16_t* folder);

// Reads BibleName and Bible from <folder>\lectcat.ini into `header`; false
// when the catalogue cannot be opened.
bool ReadModuleHeader(const char16_t* folder, ModuleHeader& header);

}  // namespace lct
