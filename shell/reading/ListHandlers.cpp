#include "shell/reading/ListHandlers.h"

#include "library/Limits.h"
#include "platform/core/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ViewText.h"

namespace lct {

namespace {

// Ranges of the progress window when a handler opens it: the steps left in
// the chain that starts there.
constexpr plat::DWORD kSourceChainSteps = 4;
constexpr plat::DWORD kBookChainSteps = 3;

int Selection(plat::HWND list) {
  return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
}

// Selects the first item of the next list and posts its selection-change
// notification, as a pick of the user would, so the next handler runs from
// the message loop.
void HandOn(plat::HWND window, plat::HWND list, int controlId) {
  plat::SendMessageW(list, plat::CB_SETCURSEL, 0, 0);
  plat::PostMessageW(window, plat::WM_COMMAND,
                     plat::MAKEWPARAM(static_cast<plat::WORD>(controlId), plat::CBN_SELCHANGE),
                     reinterpret_cast<plat::LPARAM>(list));
}

}  // namespace

void OnSourceSelected(plat::HWND window, bool handOn) {
  if (!plat::IsWindow(App().SourceList)) return;
  const int source = Selection(App().SourceList);
  if (source < 0) return;
  // A group header has no entry: the path stays empty.
  char16_t folder[kTextUnits] = {};
  GetSourcePath(source, folder);

  OpenProgress(kSourceChainSteps);
  ResetBookList();
  ResetChapterList();
  SetViewText(u"");
  LoadModule(folder);
  StepProgress();
  if (handOn) HandOn(window, App().BookList, IDC_BOOKLIST);
}

void OnBookSelected(plat::HWND window, bool handOn) {
  if (!plat::IsWindow(App().BookList)) return;
  OpenProgress(kBookChainSteps);
  const int book = Selection(App().BookList);
  if (book < 0) {
    CloseProgress();
    return;
  }
  char16_t data[kTextUnits] = {};
  GetBookData(book, data);
  // The count follows the first ";"; none there reads as 0 chapters.
  const char16_t* separator = plat::FindWideText(data, u";");
  const int count = separator ? static_cast<int>(plat::WideTextToLong(separator + 1)) : 0;

  ResetChapterList();
  SetViewText(u"");
  FillChapterList(count);
  StepProgress();
  if (handOn) HandOn(window, App().ChapterList, IDC_CHAPTERLIST);
}

}  // namespace lct
