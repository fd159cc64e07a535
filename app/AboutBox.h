// The about box (dialog resource 103), run modally over the main window,
// and the mail link of its contact label.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace lct {

// The environment variable that names the maker's contact address, and the
// address used when it is unset or unusable.
inline constexpr const char* kContactVariable = "LECTARIA_CONTACT";
inline constexpr const char16_t* kDefaultContactAddress = u"bugs@lectaria.example";

// The about box's dialog procedure. The white brush behind the contact
// label lives from WM_INITDIALOG to WM_CLOSE or WM_DESTROY.
plat::INT_PTR AboutBox(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam,
                       plat::LPARAM lParam);
// Releases the brush when one is still held; the main window's end calls it.
void ReleaseAboutBrush();
// The brush held now, or none (for tests and the GUI).
plat::HBRUSH AboutBrush();
// Forgets the brush without releasing it, for test fixtures.
void ResetAboutBox();

// The text of the contact label and the address of the mail link.
std::u16string ContactAddress();
// Hands "mailto:" and the address to the shell; nothing is reported.
void OpenContactLink();

}  // namespace lct
