#include "shell/search/StartSearch.h"

#include <memory>
#include <optional>
#include <string>

#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "search/SearchModule.h"
#include "search/SearchText.h"
#include "search/WordMatcher.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/search/RangeDialog.h"
#include "shell/search/SearchMarks.h"
#include "shell/search/SearchOptions.h"
#include "shell/search/SearchResult.h"

namespace lct {

namespace {

plat::DWORD ProgressRange(BookRange range) {
  if (range == kAllBooks)
    return static_cast<plat::DWORD>(plat::SendMessageW(App().BookList, plat::CB_GETCOUNT, 0, 0));
  // An inverted range gives a range of its own that no book will fill.
  return static_cast<plat::DWORD>(static_cast<int>(RangeLast(range)) -
                                  static_cast<int>(RangeFirst(range)) + 1);
}

bool IsChecked(plat::HWND button) {
  return plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0) ==
         static_cast<plat::LRESULT>(plat::BST_CHECKED);
}

}  // namespace

void StartSearch(plat::HWND mainWindow) {
  const AppWindows& app = App();
  if (!plat::IsWindow(app.SourceList)) return;

  BookRange range = kAllBooks;
  if (IsChecked(app.OptionSearchBooks)) {
    range = RangeDialog(mainWindow);
    if (range == kAllBooks) return;
  }

  // The text is converted and folded as the module's texts are: picking the
  // module selected in SourceList loaded it, and its code page with it.
  const plat::UINT codePage = CurrentModuleInfo().CodePage;
  char16_t entry[kTextUnits] = {};
  plat::GetWindowTextW(plat::GetDlgItem(mainWindow, IDC_SEARCHENTRY), entry,
                       static_cast<int>(kTextUnits));
  const std::optional<SearchText> converted = FoldedSearchText(entry, codePage);
  if (!converted) return;
  const std::string& text = converted->bytes;

  const int source = static_cast<int>(plat::SendMessageW(app.SourceList, plat::CB_GETCURSEL, 0, 0));
  if (source < 0) return;
  char16_t folder[kTextUnits] = {};
  GetSourcePath(source, folder);  // a group header leaves it empty

  const plat::DWORD progressRange = ProgressRange(range);
  plat::SipShowIM(plat::SIPF_OFF);
  plat::EnableWindow(app.SearchButton, plat::FALSE);
  plat::EnableWindow(app.SearchEntry, plat::FALSE);
  plat::UpdateWindow(mainWindow);

  const int mode = GetSearchMode();
  // The options, and words the code page could not hold, take the words'
  // matcher; without them the lines are tested as they always were.
  const MatchOptions options = GetMatchOptions();
  auto matcher = std::make_unique<WordMatcher>(text, converted->replaced, mode, options, codePage);
  const LineMatcher* lineMatcher =
      options != MatchOptions{} || matcher->LostWords() ? matcher.get() : nullptr;
  OpenProgress(progressRange);
  plat::SendMessageW(app.SearchList, plat::LB_RESETCONTENT, 0, 0);
  SearchWindowSink sink;
  SearchModule(folder, text.c_str(), mode, range, sink, lineMatcher, codePage);
  CloseProgress();
  RememberSearch(std::move(matcher));

  // Also after a cancel: the search is over either way.
  plat::EnableWindow(app.SearchButton, plat::TRUE);
  plat::EnableWindow(app.SearchEntry, plat::TRUE);
}

}  // namespace lct
