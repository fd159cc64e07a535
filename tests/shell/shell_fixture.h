// A stand-in main window with the controls of the three pages, for the
// shell base tests: every global record is reset before and after a test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Script.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/ShellRecords.h"

namespace shelltest {

inline constexpr const char16_t* kMainClass = u"TestMain";

// What the stand-in main window was sent, in order.
inline std::vector<plat::MSG>& MainMessages() {
  static std::vector<plat::MSG> messages;
  return messages;
}

// Runs first for every message of the stand-in main window.
using MainHookFn = std::function<void(plat::HWND, plat::UINT, plat::WPARAM, plat::LPARAM)>;
inline MainHookFn& MainHook() {
  static MainHookFn hook;
  return hook;
}

// Like the real main window: WM_CLOSE is left to DefWindowProcW, which
// destroys the window, and WM_DESTROY ends the loop.
inline plat::LRESULT MainProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  plat::MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  MainMessages().push_back(msg);
  if (MainHook()) MainHook()(window, message, wParam, lParam);
  if (message == plat::WM_DESTROY) {
    plat::PostQuitMessage(0);
    return 0;
  }
  return plat::DefWindowProcW(window, message, wParam, lParam);
}

inline void ResetAll() {
  lct::test::ResetShellRecords();
  plat::ResetResources();
  MainMessages().clear();
  MainHook() = nullptr;
}

class ShellBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    plat::SetScriptFailureMode(plat::ScriptFailureMode::Report);
    lct::RegisterAppResources(nullptr);
  }
  void TearDown() override { ResetAll(); }

  // The main window, recorded as the real start-up records it.
  static plat::HWND MakeMainWindow() {
    plat::HWND main = lct::test::MakeMainWindow(kMainClass, MainProc);
    lct::App().MainWindow = main;
    return main;
  }

  // The page controls as they stand after start-up: page 0 shown, the
  // others hidden, three tabs of which none is selected.
  static void MakeControls(plat::HWND main) {
    lct::App().CommandBar = lct::test::MakeChild(main, plat::WC_STATICW, 0, true);
    lct::test::MakePageControls(main);
  }

  static plat::HWND ProgressItem(int id) { return plat::GetDlgItem(lct::ProgressWindow(), id); }
  static plat::HWND CancelButton() { return ProgressItem(plat::IDCANCEL); }

  static plat::LRESULT BarPosition() {
    return plat::SendMessageW(ProgressItem(lct::IDC_PROGRESSBAR), plat::PBM_GETPOS, 0, 0);
  }
  static plat::PBRANGE BarRange() {
    plat::PBRANGE range;
    plat::SendMessageW(ProgressItem(lct::IDC_PROGRESSBAR), plat::PBM_GETRANGE, 0,
                       reinterpret_cast<plat::LPARAM>(&range));
    return range;
  }
  static std::u16string LabelText() {
    constexpr int kLabelBuffer = 256;
    char16_t buffer[kLabelBuffer] = {};
    plat::GetWindowTextW(ProgressItem(lct::IDC_PROGRESSTEXT), buffer, kLabelBuffer);
    return buffer;
  }
};

}  // namespace shelltest
