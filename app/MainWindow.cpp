// The main window: its procedure, and what it does when it is created and
// when it is destroyed.
#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/Dispatch.h"
#include "app/ReadingControls.h"
#include "app/SearchControls.h"
#include "app/MainWindowInternal.h"
#include "app/StartFolder.h"
#include "library/RecordResets.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "shell/Progress.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ChapterSelection.h"
#include "shell/reading/ListHandlers.h"
#include "shell/reading/ViewFont.h"
#include "shell/search/JumpToResult.h"
#include "shell/state/SavedState.h"

namespace lct {

namespace {

using namespace plat;

// The size of the record on the device, which the shell checks.
constexpr DWORD kActivationInfoSize = 12;
// The scan, the module load and the chapter step of the restore share one
// progress window.
constexpr DWORD kStartUpSteps = 5;

constexpr const char16_t* kNoModulesText = u"No data folders found!";
constexpr const char16_t* kNoModulesCaption = u"LCT";

SHACTIVATEINFO gActivation;

// One row per window that OnCreate makes, in the order of creation, with
// the message that names it when its own creation fails.
struct Creation {
  HWND AppWindows::*slot;
  HWND (*create)(HWND parent);
  const char16_t* failure;
};

constexpr Creation kCreations[] = {
    {&AppWindows::CommandBar, CreateCommandBar, u"Error creating CommandBar!"},
    {&AppWindows::Tabs, CreateTabs, u"Error creating Tabs!"},
    {&AppWindows::SourceList, CreateSourceList, u"Error creating SourceList!"},
    {&AppWindows::BookList, CreateBookList, u"Error creating BookList!"},
    {&AppWindows::ChapterList, CreateChapterList, u"Error creating ChapterList!"},
    {&AppWindows::View, CreateView, u"Error creating View!"},
    {&AppWindows::SearchEntry, CreateSearchEntry, u"Error creating SearchEntry!"},
    {&AppWindows::SearchList, CreateSearchList, u"Error creating SearchList!"},
    {&AppWindows::SearchButton, CreateSearchButton, u"Error creating SearchButton!"},
    {&AppWindows::OptionSearchAll, CreateOptionSearchAll, u"Error creating OptionSearchAll!"},
    {&AppWindows::OptionSearchAny, CreateOptionSearchAny, u"Error creating OptionSearchAny!"},
    {&AppWindows::OptionSearchExact, CreateOptionSearchExact, u"Error creating OptionSearchExact!"},
    {&AppWindows::OptionSearchBooks, CreateOptionSearchBooks, u"Error creating OptionSearchBooks!"},
    {&AppWindows::OptionWholeWords, CreateOptionWholeWords, u"Error creating OptionWholeWords!"},
    {&AppWindows::OptionYoAsYe, CreateOptionYoAsYe, u"Error creating OptionYoAsYe!"},
};

}  // namespace

// The main window's handle is recorded only after CreateWindowExW returns,
// so everything here gets it as `window`; the progress window opened here
// therefore has no owner.
void OnCreate(HWND window) {
  gActivation = SHACTIVATEINFO{};
  gActivation.cbSize = kActivationInfoSize;

  AppWindows& app = App();
  for (const Creation& creation : kCreations) {
    app.*creation.slot = creation.create(window);
    if (app.*creation.slot == nullptr) MessageBoxW(window, creation.failure, nullptr, MB_OK);
  }

  AddSource(kHeaderBible, nullptr, -1);
  AddSource(kHeaderOtherBooks, nullptr, -1);
  AddSource(kHeaderCommentaries, nullptr, -1);

  OpenProgress(kStartUpSteps);
  // The progress window stays open behind the message box.
  if (ScanStartFolder() == 0) {
    NoticeNoModules();
    MessageBoxW(window, kNoModulesText, kNoModulesCaption, MB_ICONERROR | MB_OK);
  }
  ShowWindow(window, SW_SHOW);
  RestoreSavedState(window);
}

void OnDestroy() {
  // Saved before the lists are emptied.
  SaveCurrentState();
  ResetSourceList();
  ResetBookList();
  ResetChapterList();
  DeleteViewFont();
  ReleaseAboutBrush();
  DestroyWindow(App().CommandBar);
  PostQuitMessage(0);
}

const SHACTIVATEINFO& ActivationRecord() { return gActivation; }

SHACTIVATEINFO& ShellActivationRecord() { return gActivation; }

void ResetMainWindow() { gActivation = SHACTIVATEINFO{}; }

namespace {
[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetMainWindow);
}  // namespace

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_ACTIVATE:
      SHHandleWMActivate(window, wParam, lParam, &ShellActivationRecord(), 0);
      break;
    case WM_SETTINGCHANGE:
      SHHandleWMSettingChange(window, wParam, lParam, &ShellActivationRecord());
      break;
    case WM_NOTIFY: {
      // Whoever sends it: only the tab control does.
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header != nullptr && header->code == TCN_SELCHANGE) ShowPage();
      break;
    }
    case WM_COMMAND:
      OnCommand(window, wParam);
      break;
    case UM_SOURCE_SELECTED:
      OnSourceSelected(window, true);
      break;
    case UM_BOOK_SELECTED:
      OnBookSelected(window, true);
      break;
    case UM_CHAPTER_SELECTED:
      OnChapterSelected(window, false);
      break;
    case UM_RESULT_SELECTED:
      GoToSearchResult();
      break;
    default:  // WM_CLOSE too: DefWindowProcW destroys the window
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace lct
