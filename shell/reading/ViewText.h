// Rendering a chapter into View, and putting texts into View.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// Renders a chapter's HTML and shows it in View; an empty result leaves View.
// The rendering keeps every byte of 0x80 and above as it is, so UTF-8 text
// comes out whole; it is converted with the module's code page (CP_ACP, 0,
// for a module that names none).
void RenderChapter(const char* chapter, const char* verseSign, bool strong,
                   plat::UINT codePage = 0);
void SetViewText(const char16_t* text);
void SetViewTextAnsi(const char* text, plat::UINT codePage = 0);

}  // namespace lct
