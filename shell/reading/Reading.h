// Loading a module, listing its books and chapters, showing a chapter.
//
// The handlers run inside the main window's message handling. One that
// hands on selects item 0 of the next list and posts that list's
// selection-change notification, so one pick of a module runs, one posted
// message at a time, through its first book to its first chapter.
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
};
const ModuleInfo& CurrentModuleInfo();

void OnSourceSelected(plat::HWND window, bool handOn);
void OnBookSelected(plat::HWND window, bool handOn);
void LoadModule(const char16_t* folder);
void FillChapterList(int count);

// The window and hand-on arguments are taken for symmetry with the other
// handlers; there is no further step to hand on to.
void OnChapterSelected(plat::HWND window = nullptr, bool handOn = false);
void ShowChapter(const char16_t* folder, const char16_t* fileName, int chapter);

// Renders a chapter's HTML and shows it in View; an empty result leaves View.
void RenderChapter(const char* chapter, const char* verseSign, bool strong);
void SetViewText(const char16_t* text);
void SetViewTextAnsi(const char* text);
// No name (null or empty), a name that does not fit the 31 characters of a
// face name, or a font that cannot be made: View gets the stock system font.
void SetViewFont(const char* faceName);
// Deletes the stored view font (the main window's shutdown calls it).
void DeleteViewFont();

// Clears ModuleInfo, the busy flags and the stored font handle, for fixtures.
void ResetReadingState();

}  // namespace lct
