// Rendering a chapter into View, and putting texts into View.
#pragma once

namespace lct {

// Renders a chapter's HTML and shows it in View; an empty result leaves View.
void RenderChapter(const char* chapter, const char* verseSign, bool strong);
void SetViewText(const char16_t* text);
void SetViewTextAnsi(const char* text);

}  // namespace lct
