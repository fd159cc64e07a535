#include "library/RecordResets.h"

#include <vector>

namespace lct {

namespace {

// Built on first use: registrations run during static initialisation, in
// no order across files.
std::vector<RecordReset>& Resets() {
  static std::vector<RecordReset> resets;
  return resets;
}

}  // namespace

bool RegisterReset(RecordReset reset) {
  if (reset != nullptr) Resets().push_back(reset);
  return true;
}

void ResetRecords() {
  for (const RecordReset reset : Resets()) reset();
}

}  // namespace lct
