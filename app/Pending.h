// Operations the main window's dispatch routes to whose subsystems are not
// built yet: the about box, the working folder chooser and the saved state.
// Each stands here with its final name and signature until its subsystem
// takes it over, and the dispatch does not change then.
//
// Built for good: the save and restore steps, over LoadState and SaveState,
// which keep nothing yet, so every start is a first start.
#pragma once

#include "platform/core/Types.h"

namespace lct {

// The about box's dialog procedure, run modally from dialog resource 103.
// Not built yet: it only closes on OK.
plat::INT_PTR AboutBox(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
// Releases the about box's background brush when one is still held.
void ReleaseAboutBrush();

// Not built yet: does nothing.
void OpenFolderChooser();

// The saved state. Not built yet: SaveState writes nothing and returns 0,
// LoadState leaves every slot as the caller set it.
plat::LONG SaveState(plat::DWORD source, plat::DWORD book, plat::DWORD chapter, plat::DWORD searchMode);
void LoadState(plat::DWORD* source, plat::DWORD* book, plat::DWORD* chapter, plat::DWORD* searchMode);
// The last step of OnCreate: loads the saved values, posts the option
// commands and selects the saved source, book and chapter, calling their
// handlers without handing on.
void RestoreSavedState(plat::HWND mainWindow);
// The first step of OnDestroy: saves the three selections and the options.
void SaveCurrentState();

}  // namespace lct
