// The search options of the options page: the three mode buttons and the
// range check box. They are not automatic buttons: only these commands of
// the main window change them.
#pragma once

#include "search/LineMatcher.h"
#include "search/SearchMode.h"

namespace lct {

// Carries out one of the option commands IDC_OPTSEARCHALL to
// IDC_OPTYOASYE; any other id does nothing.
void OnSearchOption(int commandId);

// 1 for OptionSearchAny checked plus 2 for OptionSearchExact checked: with
// one mode button checked, the SearchMode it stands for.
int GetSearchMode();

// The check boxes "Whole words only" and "ё as е".
MatchOptions GetMatchOptions();

}  // namespace lct
