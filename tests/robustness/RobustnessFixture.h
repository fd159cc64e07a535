// The whole program headless (the shell tests' fixture), with the loop that
// makes the nth call of a service fail for n = 1, 2, ... and the counters
// that show a leak.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/RegistryFormat.h"
#include "platform/core/RegistryTree.h"
#include "platform/ui/Script.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "shell/Pages.h"
#include "tests/app/AppFixture.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/ResourceCounts.h"

namespace robustness_test {

using app_test::AppTest;
using lct::App;

// Far beyond the calls any scenario here makes; a loop that gets there has
// a fault that keeps triggering.
inline constexpr int kMaxFaultRuns = 20000;

struct FaultCase {
  plat::FaultPoint point;
  bool persistent;  // every call from the nth on fails, not only the nth
};

inline const char* PointName(plat::FaultPoint point) {
  switch (point) {
    case plat::FaultPoint::FileOpen: return "FileOpen";
    case plat::FaultPoint::FileRead: return "FileRead";
    case plat::FaultPoint::FileSize: return "FileSize";
    case plat::FaultPoint::HeapAlloc: return "HeapAlloc";
    case plat::FaultPoint::HeapCreate: return "HeapCreate";
    case plat::FaultPoint::StoreWrite: return "StoreWrite";
  }
  return "?";
}

// Printed by its name, so the test names CTest lists stay the same from one
// discovery to the next.
inline void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << PointName(c.point) << (c.persistent ? "FromNthOn" : "NthOnly");
}

inline std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  return std::string(PointName(info.param.point)) + (info.param.persistent ? "FromNthOn" : "NthOnly");
}

inline std::vector<FaultCase> AllFaultCases() {
  std::vector<FaultCase> cases;
  for (plat::FaultPoint point : {plat::FaultPoint::FileOpen, plat::FaultPoint::FileRead, plat::FaultPoint::FileSize,
                                 plat::FaultPoint::HeapAlloc, plat::FaultPoint::HeapCreate,
                                 plat::FaultPoint::StoreWrite}) {
    cases.push_back({point, false});
    cases.push_back({point, true});
  }
  return cases;
}

using lct::test::CountResources;
using lct::test::ResourceCounts;

// Runs `action` with the nth call of the case's service failing, for n = 1,
// 2, ... until a run no longer reaches the nth call; `check` follows every
// run, with the faults already cleared. Returns the number of runs.
inline int RunFaultLoop(const FaultCase& fault, const std::function<void()>& action,
                        const std::function<void(int n, bool triggered)>& check) {
  for (int n = 1; n <= kMaxFaultRuns; ++n) {
    plat::SetFault(fault.point, n, fault.persistent);
    action();
    const bool triggered = plat::FaultTriggered(fault.point);
    plat::ResetFaults();
    {
      SCOPED_TRACE(::testing::Message() << PointName(fault.point) << " fails at call " << n);
      check(n, triggered);
    }
    if (::testing::Test::HasFatalFailure()) return n;
    if (!triggered) return n;
  }
  ADD_FAILURE() << "the fault still triggers after " << kMaxFaultRuns << " runs";
  return kMaxFaultRuns;
}

// True when `part` is `whole` with some items left out, the rest in order.
template <typename T>
bool IsSubsequence(const std::vector<T>& part, const std::vector<T>& whole) {
  std::size_t at = 0;
  for (const T& item : part) {
    while (at < whole.size() && whole[at] != item) ++at;
    if (at == whole.size()) return false;
    ++at;
  }
  return true;
}

template <typename T>
bool IsPrefix(const std::vector<T>& part, const std::vector<T>& whole) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

class RobustnessTest : public AppTest {
 protected:
  // A tap on a list item of the reading page, and what it posts run to the
  // end; false when the item is not there.
  static bool Pick(plat::HWND list, int index) {
    plat::TapTab(App().Tabs, lct::kReadingPage);
    const bool tapped = plat::TapComboItem(list, index);
    lct::RunQueueEmpty();
    return tapped;
  }

  static std::vector<std::u16string> ListBoxItems(plat::HWND list) { return lct::test::ListTexts(list); }
  static std::vector<std::u16string> Results() { return ListBoxItems(App().SearchList); }

  // A whole run: start-up, what it restored, a pick of module 3, Exit.
  static std::u16string RunAndPickTheOtherBook() {
    std::u16string restored;
    plat::QueueScriptedAction([&] {
      restored = SelectedText(App().SourceList);
      Pick(App().SourceList, 3);
      plat::ChooseMenuCommand(App().CommandBar, lct::IDM_EXIT);
    });
    EXPECT_EQ(lct::WinMain(lct::ProgramModule()), 0);
    EXPECT_EQ(plat::ScriptFailure(), "");
    Reset();
    return restored;
  }

  // Types the text on the search page and taps GO; the search runs inside
  // the tap.
  static void Search(std::u16string_view text) {
    plat::TapTab(App().Tabs, lct::kSearchPage);
    plat::SetEditTextByUser(App().SearchEntry, text);
    plat::TapButton(App().SearchButton);
    lct::RunQueueEmpty();
  }

  // The view's whole text, however long (the window text reader stops at a
  // buffer's size).
  static std::u16string FullViewText() { return lct::test::ViewText(); }

  static bool Enabled(plat::HWND control) { return plat::IsWindowEnabled(control) != plat::FALSE; }

  // The store's text is what the writer writes: reading it and writing it
  // out again gives the same bytes.
  static void ExpectWrittenWhole(const std::string& storeText) {
    plat::RegistryKey root{std::u16string(plat::kRegistryRootName)};
    plat::ParseRegistryText(storeText, root);
    EXPECT_EQ(plat::FormatRegistryText(root), storeText);
  }
};

}  // namespace robustness_test
