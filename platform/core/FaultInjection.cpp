/*
 * Keeps one call counter per fault point, which arming or resetting sets back to zero and each
 * check advances, so that a chosen call can be made to fail.
 */
#include "platform/core/FaultInjection.h"

#include <array>
#include <cstddef>
#include <limits>

namespace plat {

namespace {

struct Switch {
  int failAt = 0;  // 0: disarmed
  bool persistent = false;
  int calls = 0;
  bool triggered = false;
};

// StoreWrite must stay the last enumerator, or points after it would index past the array.
constexpr std::size_t kPointCount = static_cast<std::size_t>(FaultPoint::StoreWrite) + 1;
std::array<Switch, kPointCount> gSwitches;

Switch& SwitchOf(FaultPoint point) { return gSwitches[static_cast<std::size_t>(point)]; }

}  // namespace

void SetFault(FaultPoint point, int n, bool persistent) {
  Switch& s = SwitchOf(point);
  s = Switch{};
  if (n > 0) {
    s.failAt = n;
    s.persistent = persistent;
  }
}

bool ShouldFail(FaultPoint point) {
  Switch& s = SwitchOf(point);
  // Counted while disarmed too. It stops at the maximum, as signed overflow is undefined.
  if (s.calls < std::numeric_limits<int>::max()) ++s.calls;
  if (s.failAt == 0) return false;
  // With failAt 3, calls 1 and 2 pass and call 3 fails; persistent makes 4 and later fail too.
  bool fail = s.persistent ? s.calls >= s.failAt : s.calls == s.failAt;
  if (fail) s.triggered = true;
  return fail;
}

bool FaultTriggered(FaultPoint point) { return SwitchOf(point).triggered; }

int FaultCalls(FaultPoint point) { return SwitchOf(point).calls; }

void ResetFaults() { gSwitches.fill(Switch{}); }

}  // namespace plat
