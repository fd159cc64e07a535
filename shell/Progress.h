// The shared progress window.
//
// At most one exists. An operation that finds it open uses it unchanged, so a
// chain of operations runs under one window whose range the first opener set,
// and the last step of the chain closes it. The Cancel button only disables
// itself: its disabled state is the cancel request that a search polls.
#pragma once

#include "library/ProgressReport.h"
#include "platform/core/Types.h"

namespace lct {

void OpenProgress(plat::DWORD range);
void StepProgress();
void SetProgressText(const char16_t* text);
// The label as a search shows its place: "%s %d:%d" of the book's name, the
// chapter and the verse, at most 255 characters, as SetProgressText would
// show it. The name is taken once per book and shown from the next place on;
// a place is only recorded, and its text made when the label is read or
// painted: a search passes a place at every verse, far more often than
// anyone can look.
void SetProgressBook(const char16_t* bookName);
void SetProgressPlace(int chapter, int verse);
void CloseProgress();
// Dispatches every waiting message, then reports whether cancel is requested
// (also when no window is open). Costs next to nothing on an empty queue.
bool PumpAndCheckCancel();

// The open progress window, or none (for tests and the GUI).
plat::HWND ProgressWindow();
// Forgets the window without touching it, for test fixtures.
void ResetProgress();

// The progress of a core's operation, shown in the open progress window:
// its label and its bar.
class ProgressWindowReport final : public ProgressReport {
 public:
  void ShowText(const char16_t* text) override { SetProgressText(text); }
  void Step() override { StepProgress(); }
};

}  // namespace lct
