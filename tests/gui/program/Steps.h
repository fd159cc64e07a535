// What a person does on the handheld's screen, as steps of a test: each
// taps, then waits until the state dump shows the answer (or fails the
// test, naming what it waited for).
#pragma once

#include <string>
#include <vector>

#include "tests/gui/program/ProgramDriver.h"

namespace gui_program {

// The program's control ids (the main window's and the range dialog's).
inline constexpr int kSourceList = 110;
inline constexpr int kBookList = 111;
inline constexpr int kChapterList = 112;
inline constexpr int kSearchEntry = 113;
inline constexpr int kSearchButton = 114;
inline constexpr int kSearchList = 115;
inline constexpr int kOptionAll = 116;
inline constexpr int kOptionAny = 117;
inline constexpr int kOptionBooks = 119;
inline constexpr int kRangeFirst = 1011;
inline constexpr int kRangeLast = 1012;
inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;

inline constexpr const char* kMainTitle = "Lectaria";
inline constexpr const char* kProgressTitle = "Progress";
inline constexpr const char* kRangeTitle = "Find at...";
inline constexpr const char* kChooserTitle = "Choose working folder...";
inline constexpr const char* kAboutTitle = "About Lectaria";

// The text the View holds now.
std::string ViewText(const ScreenState& state);
// The selected item's text of a drop-down list, as its field shows it.
std::string ShownText(const ScreenState& state, int id);

// Waits until the program is idle on its main window with the source list
// filled (the start-up chain done).
bool WaitStarted(Program& program);
// Picks an item of a drop-down list by its text: opens it, taps the row.
bool PickItem(Program& program, int id, const std::string& text,
              const std::string& window = kMainTitle);
// Taps a tab of the main window and waits for its page.
bool ShowPage(Program& program, int page);
// Taps a visible control of a window.
bool TapControl(Program& program, int id, const std::string& window = kMainTitle);
// Taps the search entry and waits for the input panel.
bool OpenKeyboard(Program& program);
// Types on the input panel, switching layouts when a letter is on the other.
bool TypeOnPanel(Program& program, const std::string& utf8);
// Erases the search entry with the panel's backspace key.
bool ClearEntry(Program& program);
// Closes an open popup with a tap on the title bar, outside it.
bool TapOutsidePopup(Program& program);
// Opens a menu of the menu bar ("File", "Edit") and waits for it.
bool OpenMenu(Program& program, const std::string& button);
// Opens a menu and taps one of its rows.
bool ChooseMenu(Program& program, const std::string& button, const std::string& row);
// Runs the search and waits until it is over with `firstLine` the first
// result (a state from before the tap cannot pass for the end of this one
// when the expected first line is new).
bool RunSearch(Program& program, const std::string& firstLine);
// The result lines shown now.
std::vector<std::string> ResultLines(const ScreenState& state);
// Taps a line of the search results by its text.
bool TapResult(Program& program, const std::string& line);
// Taps the "ok" of the title bar.
bool TapTitleOk(Program& program);
// Waits until a top-level window with this title is in front (or gone).
bool WaitWindow(Program& program, const std::string& title, bool shown = true);

}  // namespace gui_program
