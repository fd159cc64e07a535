// The test switches that make a control's creation fail.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/NameFold.h"
#include "platform/ui/Controls.h"
#include "platform/ui/controls/ControlCommon.h"

namespace plat {
namespace {

struct ClassSwitch {
  std::u16string className;  // folded
  int remaining = 0;         // creations still to go; the one that reaches 0 fails
};

struct Switches {
  std::vector<ClassSwitch> byClass;
  std::vector<int> byId;
};

Switches& Record() {
  static Switches switches;
  return switches;
}

}  // namespace

void SetControlCreationFailure(LPCWSTR className, int nthCreation) {
  if (!className || nthCreation < 1) return;
  Record().byClass.push_back(ClassSwitch{FoldUtf16Case(className), nthCreation});
}

// An id given twice stands in the list twice and fails two creations.
void SetControlCreationFailureForId(int controlId) { Record().byId.push_back(controlId); }

void ResetControlTestSwitches() { Record() = Switches{}; }

namespace controls {

bool CreationShouldFail(HWND control, LPCWSTR className) {
  Switches& switches = Record();
  bool fail = false;
  const std::u16string name = FoldUtf16Case(TextOf(className));
  for (ClassSwitch& entry : switches.byClass) {
    // Each entry for the class counts this creation, even after another has fired. With
    // nthCreation 3, remaining goes 3, 2, 1, 0, and the third creation fails.
    if (entry.className == name && --entry.remaining == 0) fail = true;
  }
  // Spent entries go only after the loop, since erasing inside it would invalidate its iterators.
  std::erase_if(switches.byClass, [](const ClassSwitch& entry) { return entry.remaining <= 0; });
  const int id = GetDlgCtrlID(control);
  const auto match = std::find(switches.byId.begin(), switches.byId.end(), id);
  if (match != switches.byId.end()) {
    // One id entry is used up per creation, even if a class entry has already failed it.
    switches.byId.erase(match);
    fail = true;
  }
  return fail;
}

}  // namespace controls
}  // namespace plat
