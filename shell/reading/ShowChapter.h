// Showing one chapter of a book in View.
#pragma once

namespace lct {

// Cuts the chapter out of <folder>\<fileName> with the loaded module's
// settings, reporting to the progress window, and renders it into View;
// does nothing while an earlier call is still cutting.
void ShowChapter(const char16_t* folder, const char16_t* fileName, int chapter);

}  // namespace lct
