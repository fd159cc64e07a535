// Loading a module: its settings into ModuleInfo, its books into BookList,
// and the chapters of a book into ChapterList.
#pragma once

#include "library/Limits.h"
#include "platform/core/Types.h"

namespace lct {

// The settings of the module loaded last.
struct ModuleInfo {
  char ChapterSign[kModuleTextBytes] = {};
  char VerseSign[kModuleTextBytes] = {};
  char DesiredFontName[kModuleTextBytes] = {};
  bool ChapterZero = false;
  bool StrongNumbers = false;
  // The module's CodePage, CP_ACP (0) when it names none: its texts are
  // converted with it.
  plat::UINT CodePage = 0;
};
const ModuleInfo& CurrentModuleInfo();

void LoadModule(const char16_t* folder);
void FillChapterList(int count);

}  // namespace lct
