// The program's windows as the tests below the shell build them headless:
// a main window of a test's own class, the page controls, or a parent with
// the reading controls only, each recorded in the shell's window record.
// Call them after the window system's reset, which forgets the classes.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Window.h"

namespace lct::test {

// Registers `className` with `proc` and creates the main window of it as
// the program does (visible, placed by CW_USEDEFAULT); none when either
// fails. Not recorded: the caller records it where it wants it.
plat::HWND MakeMainWindow(const char16_t* className, plat::WNDPROC proc);

// A child of `parent` at one place for all, shown or hidden.
plat::HWND MakeChild(plat::HWND parent, const char16_t* className, int id, bool visible, plat::DWORD style = 0);

// The tabs (three, none selected) and the controls of the three pages as
// children of `main`: the reading page's shown, the others hidden.
void MakePageControls(plat::HWND main);

// The page controls as start-up leaves them, with `main` as the main
// window: the reading page selected and shown, "all words" checked.
void MakeStartUpControls(plat::HWND main);

// A stand-in main window as the program's start leaves it, before the
// scan: script failures reported, the program's resources registered, the
// main window of `className` with the start-up controls and SourceList
// holding its three group headers; none when the window cannot be made.
plat::HWND MakeStandInMain(const char16_t* className, plat::WNDPROC proc);

// A parent window of the screen's size with SourceList, BookList,
// ChapterList and View, and SearchList when asked, the parent recorded as
// the main window; none when a window cannot be made.
plat::HWND MakeReadingWindows(bool withSearchList = false);

// Dispatches what is waiting, as the message loop would, until the queue
// is empty.
void RunQueue();

// The item texts of a drop-down list or list box, as its model holds them.
std::vector<std::u16string> ListTexts(plat::HWND list);
// The item texts of a drop-down list, as CB_GETLBTEXT delivers them.
std::vector<std::u16string> ComboTexts(plat::HWND list);
// The text of View, however long.
std::u16string ViewText();

}  // namespace lct::test
