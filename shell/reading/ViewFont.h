// The one font that View draws with.
#pragma once

namespace lct {

// No name (null or empty), a name that does not fit the 31 characters of a
// face name, or a font that cannot be made: View gets the stock system font.
void SetViewFont(const char* faceName);
// Deletes the stored view font (the main window's shutdown calls it).
void DeleteViewFont();

}  // namespace lct
