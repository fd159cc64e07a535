// A busy flag set for one scope and cleared on every way out of it, so a
// handler that the message pump re-enters can refuse to run twice.
#pragma once

namespace lct {

class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope() { busy_ = false; }

 private:
  bool& busy_;
};

}  // namespace lct
