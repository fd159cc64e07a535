// The process-wide record of the shell's window handles.
//
// Set once while the main window is created and never changed afterwards; a
// control whose creation failed keeps no handle, and messages sent to it have
// no effect. Every subsystem reaches the controls through this record.
#pragma once

#include "platform/core/Types.h"

namespace lct {

struct AppWindows {
  plat::HWND MainWindow = nullptr;
  plat::HWND CommandBar = nullptr;
  plat::HWND Tabs = nullptr;
  plat::HWND View = nullptr;
  plat::HWND SourceList = nullptr;
  plat::HWND BookList = nullptr;
  plat::HWND ChapterList = nullptr;
  plat::HWND SearchEntry = nullptr;
  plat::HWND SearchButton = nullptr;
  plat::HWND SearchList = nullptr;
  plat::HWND OptionSearchAll = nullptr;
  plat::HWND OptionSearchAny = nullptr;
  plat::HWND OptionSearchExact = nullptr;
  plat::HWND OptionSearchBooks = nullptr;
  // Beside the handheld's: "Whole words only" and "ё as е".
  plat::HWND OptionWholeWords = nullptr;
  plat::HWND OptionYoAsYe = nullptr;
};

// The one record, for reading and (at creation only) writing.
AppWindows& App();

// The program instance, recorded at start-up and used for every resource
// lookup and window creation.
plat::HINSTANCE ProgramInstance();
void SetProgramInstance(plat::HINSTANCE instance);

// Clears the record and the instance, for test fixtures.
void ResetAppWindows();

}  // namespace lct
