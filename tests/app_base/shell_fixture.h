// A stand-in main window with the controls of the three pages, for the
// shell base tests: every global record is reset before and after a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/base/AppWindows.h"
#include "app/base/Progress.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Script.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"

namespace shelltest {

// SetUp registers the class under this name and MakeMainWindow creates by it, so both must use the
// same constant.
inline constexpr const char16_t* kMainClass = u"TestMain";

// What the stand-in main window was sent, in order.
inline std::vector<plat::MSG>& MainMessages() {
  // A static inside an inline function gives one list for the whole test program, however many
  // sources include this header.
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
  // Recorded before the hook runs, so a hook finds its own message already in the list, and
  // messages it sends in turn are added after it.
  MainMessages().push_back(msg);
  // The hook returns nothing and cannot swallow a message; the handling below goes on regardless.
  if (MainHook()) MainHook()(window, message, wParam, lParam);
  if (message == plat::WM_DESTROY) {
    plat::PostQuitMessage(0);
    return 0;
  }
  return plat::DefWindowProcW(window, message, wParam, lParam);
}

// The message list is cleared after the window system is reset, so anything recorded during that
// reset is dropped too. Clearing the hook keeps one test's function from running in the next.
inline void ResetAll() {
  plat::ResetWindowSystem();
  plat::ResetResources();
  plat::ResetControlTestSwitches();
  lct::ResetProgress();
  lct::ResetAppWindows();
  MainMessages().clear();
  MainHook() = nullptr;
}

// Resets on both sides of a test, so a test neither depends on what ran before it nor leaves
// windows or records behind. The helpers are static and work on the global window record, so they
// can be called from lambdas without capturing the fixture.
class ShellBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    plat::SetScriptFailureMode(plat::ScriptFailureMode::Report);
    // Comes after ResetAll, which also resets the resources, so they are registered anew for each
    // test.
    lct::RegisterAppResources(nullptr);
    plat::WNDCLASSW wc;
    wc.lpfnWndProc = MainProc;
    wc.lpszClassName = kMainClass;
    // Registration returns 0 on failure, as it does for a name already taken. It can succeed in
    // every test only because the reset drops the class of the test before.
    ASSERT_NE(plat::RegisterClassW(&wc), 0);
  }
  void TearDown() override { ResetAll(); }

  // The main window, recorded as the real start-up records it.
  static plat::HWND MakeMainWindow() {
    plat::HWND main = plat::CreateWindowExW(0, kMainClass, u"Lectaria", plat::WS_VISIBLE, plat::CW_USEDEFAULT,
                                            plat::CW_USEDEFAULT, plat::CW_USEDEFAULT, plat::CW_USEDEFAULT,
                                            nullptr, nullptr, nullptr, nullptr);
    // Set only once creation has returned, so messages that arrive during creation reach MainProc
    // before this record names the window.
    lct::App().MainWindow = main;
    return main;
  }

  // For a child window the menu argument carries the control id, which GetDlgItem later looks up.
  // All children share one rectangle, so tests must not rely on the layout.
  static plat::HWND MakeChild(plat::HWND parent, const char16_t* className, int id, bool visible,
                              plat::DWORD style = 0) {
    return plat::CreateWindowExW(0, className, u"", plat::WS_CHILD | (visible ? plat::WS_VISIBLE : 0) | style,
                                 10, 30, 100, 20, parent,
                                 reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  }

  // The page controls as they stand after start-up: page 0 shown, the
  // others hidden, three tabs of which none is selected.
  static void MakeControls(plat::HWND main) {
    using namespace plat;
    // A reference, so the assignments below fill the global record itself.
    lct::AppWindows& a = lct::App();
    a.CommandBar = MakeChild(main, WC_STATICW, 0, true);
    a.Tabs = MakeChild(main, WC_TABCONTROLW, 0, true, WS_CLIPSIBLINGS);
    for (int tab = 0; tab < 3; ++tab) {
      TCITEMW item;
      // The mask marks only the image as valid, so the tabs carry no text; tab 0 gets image 0, tab
      // 1 image 1 and tab 2 image 2.
      item.mask = TCIF_IMAGE;
      item.iImage = tab;
      SendMessageW(a.Tabs, TCM_INSERTITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    }
    a.SourceList = MakeChild(main, WC_COMBOBOXW, lct::IDC_SOURCELIST, true, CBS_DROPDOWNLIST);
    a.BookList = MakeChild(main, WC_COMBOBOXW, lct::IDC_BOOKLIST, true, CBS_DROPDOWNLIST);
    a.ChapterList = MakeChild(main, WC_COMBOBOXW, lct::IDC_CHAPTERLIST, true, CBS_DROPDOWNLIST);
    a.View = MakeChild(main, WC_RICHINKW, 0, true, ES_READONLY);
    // From here on the controls belong to the hidden pages and are made without the visible style.
    a.SearchEntry = MakeChild(main, WC_EDITW, lct::IDC_SEARCHENTRY, false);
    a.SearchList = MakeChild(main, WC_LISTBOXW, lct::IDC_SEARCHLIST, false, LBS_NOTIFY);
    a.SearchButton = MakeChild(main, WC_BUTTONW, lct::IDC_SEARCHBUTTON, false);
    // These button styles do not change their own check mark when tapped; the code handling the
    // click has to set it. None is checked here.
    a.OptionSearchAll = MakeChild(main, WC_BUTTONW, lct::IDC_OPTSEARCHALL, false, BS_RADIOBUTTON);
    a.OptionSearchAny = MakeChild(main, WC_BUTTONW, lct::IDC_OPTSEARCHANY, false, BS_RADIOBUTTON);
    a.OptionSearchExact = MakeChild(main, WC_BUTTONW, lct::IDC_OPTSEARCHEXACT, false, BS_RADIOBUTTON);
    a.OptionSearchBooks = MakeChild(main, WC_BUTTONW, lct::IDC_OPTSEARCHBOOKS, false, BS_CHECKBOX);
  }

  // Asks for the progress window on each call, so the handle is not a stale one after the window
  // was closed and opened again.
  static plat::HWND ProgressItem(int id) { return plat::GetDlgItem(lct::ProgressWindow(), id); }
  static plat::HWND CancelButton() { return ProgressItem(plat::IDCANCEL); }

  static plat::LRESULT BarPosition() {
    return plat::SendMessageW(ProgressItem(lct::IDC_PROGRESSBAR), plat::PBM_GETPOS, 0, 0);
  }
  static plat::PBRANGE BarRange() {
    plat::PBRANGE range;
    // The range is read from the structure, which receives both limits; the message's return value
    // holds only one of them.
    plat::SendMessageW(ProgressItem(lct::IDC_PROGRESSBAR), plat::PBM_GETRANGE, 0,
                       reinterpret_cast<plat::LPARAM>(&range));
    return range;
  }
  static std::u16string LabelText() {
    constexpr int kLabelBuffer = 256;
    // Zero-filled, so a missing label or one without text gives an empty string. Text longer than
    // 255 units is cut.
    char16_t buffer[kLabelBuffer] = {};
    plat::GetWindowTextW(ProgressItem(lct::IDC_PROGRESSTEXT), buffer, kLabelBuffer);
    return buffer;
  }
};

}  // namespace shelltest
