/*
 * Sets the option buttons on command and reads them back as the search mode and the match options.
 * The buttons hold the only state here, so both getters see what the last command left. A mode
 * command sets all three mode buttons together, which keeps one checked; each of the other
 * commands flips its own box.
 */
#include "shell/search/SearchOptions.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

using plat::BST_CHECKED;
using plat::BST_UNCHECKED;

void SetCheck(plat::HWND button, plat::WPARAM state) {
  plat::SendMessageW(button, plat::BM_SETCHECK, state, 0);
}

plat::LRESULT GetCheck(plat::HWND button) {
  return plat::SendMessageW(button, plat::BM_GETCHECK, 0, 0);
}

void CheckMode(plat::WPARAM all, plat::WPARAM any, plat::WPARAM exact) {
  const AppWindows& app = App();
  SetCheck(app.OptionSearchAll, all);
  SetCheck(app.OptionSearchAny, any);
  SetCheck(app.OptionSearchExact, exact);
}

void Toggle(plat::HWND box) {
  // A command only flips the box, so RestoreSavedState posts it just for boxes saved as checked,
  // counting on them being unchecked at the start.
  SetCheck(box, GetCheck(box) == static_cast<plat::LRESULT>(BST_CHECKED) ? BST_UNCHECKED : BST_CHECKED);
}

}  // namespace

void OnSearchOption(int commandId) {
  switch (commandId) {
    case IDC_OPTSEARCHALL:
      CheckMode(BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED);
      break;
    case IDC_OPTSEARCHANY:
      CheckMode(BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED);
      break;
    case IDC_OPTSEARCHEXACT:
      CheckMode(BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED);
      break;
    case IDC_OPTSEARCHBOOKS:
      Toggle(App().OptionSearchBooks);
      break;
    case IDC_OPTWHOLEWORDS:
      Toggle(App().OptionWholeWords);
      break;
    case IDC_OPTYOASYE:
      Toggle(App().OptionYoAsYe);
      break;
    default:
      break;
  }
}

int GetSearchMode() {
  const AppWindows& app = App();
  const auto checked = static_cast<plat::LRESULT>(BST_CHECKED);
  // OptionSearchAll is not asked: with the other two unchecked the sum stays at SearchAllWords.
  int mode = SearchAllWords;
  if (GetCheck(app.OptionSearchAny) == checked) mode += SearchAnyWord;
  if (GetCheck(app.OptionSearchExact) == checked) mode += SearchExactPhrase;
  return mode;
}

MatchOptions GetMatchOptions() {
  const auto checked = static_cast<plat::LRESULT>(BST_CHECKED);
  return {.wholeWords = GetCheck(App().OptionWholeWords) == checked, .yoAsYe = GetCheck(App().OptionYoAsYe) == checked};
}

}  // namespace lct
