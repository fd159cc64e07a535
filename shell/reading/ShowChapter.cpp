/*
 * Cuts one chapter into a heap buffer while a busy flag is held, then renders that buffer with the
 * current module's settings.
 */
#include "shell/reading/ShowChapter.h"

#include "library/RecordResets.h"
#include "reading/ChapterCut.h"
#include "shell/BusyScope.h"
#include "shell/Progress.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ViewText.h"

namespace lct {

namespace {

bool gExtractBusy = false;

void ResetChapterExtraction() {
  gExtractBusy = false;
}
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetChapterExtraction);

}  // namespace

void ShowChapter(const char16_t* folder, const char16_t* fileName, int chapter) {
  if (folder == nullptr || fileName == nullptr || gExtractBusy) return;
  plat::HeapBuffer text;
  {
    // The flag covers only the cut: the scope ends before rendering, and the buffer is declared
    // outside to outlive it.
    const BusyScope busy(gExtractBusy);
    const ModuleInfo& module = CurrentModuleInfo();
    ProgressWindowReport progress;
    text = CutChapter(folder, fileName, chapter, module.ChapterSign, module.ChapterZero, progress);
  }
  // A null or empty cut renders nothing, so View stays blank, as the selection handler left it.
  if (text && text.data()[0] != '\0') {
    const ModuleInfo& module = CurrentModuleInfo();
    RenderChapter(reinterpret_cast<const char*>(text.data()), module.VerseSign,
                  module.StrongNumbers, module.CodePage);
  }
}

}  // namespace lct
