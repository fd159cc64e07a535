// Cutting one chapter out of its book file.
//
// There is no index: the file is read whole and its lines are counted from
// the start, every line that holds the module's chapter sign starting the
// next chapter. The walk stops at the marker after the chapter.
#pragma once

#include "library/ProgressReport.h"
#include "platform/core/Heap.h"

namespace lct {

// The text of chapter `chapter` of <folder>\<fileName>, terminated, in a
// zero-filled buffer; empty when the path does not fit, or the file is
// missing, empty or the buffers cannot be had. With ChapterZero the first
// marker starts chapter 0. Reports "Searching for chapter" once the file is
// read, a step at every marker passed, and "Reading the chapter" when the
// chapter starts.
plat::HeapBuffer CutChapter(const char16_t* folder, const char16_t* fileName, int chapter,
                            const char* chapterSign, bool chapterZero, ProgressReport& progress);

}  // namespace lct
