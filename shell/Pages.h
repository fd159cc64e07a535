// The three pages of the main window's tab control.
#pragma once

namespace lct {

inline constexpr int kReadingPage = 0;
inline constexpr int kSearchPage = 1;
inline constexpr int kOptionsPage = 2;

// Shows the controls of the page selected in Tabs and hides the others;
// with no tab selected it changes nothing.
void ShowPage();

}  // namespace lct
