// How a long operation of a core (the scan, the chapter cut) reports its
// progress: the shell shows it in the progress window, a test records it.
#pragma once

namespace lct {

class ProgressReport {
 public:
  ProgressReport() = default;
  ProgressReport(const ProgressReport&) = delete;
  ProgressReport& operator=(const ProgressReport&) = delete;
  virtual ~ProgressReport() = default;

  // What the operation is doing now.
  virtual void ShowText(const char16_t* text) = 0;
  // One step of the operation is done.
  virtual void Step() = 0;
};

}  // namespace lct
