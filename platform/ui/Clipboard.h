// The clipboard model: one UTF-16 text that WM_COPY on a text control puts
// here. Headless it is only this record; the GUI back end listens to it and
// hands the text on to the desktop's clipboard.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plat {

void SetClipboardText(std::u16string_view text);
std::u16string GetClipboardText();
// How many times text was put on the clipboard, so a test can show that a
// copy of nothing left it alone.
int ClipboardWriteCount();

// Called after every SetClipboardText with the new text; none to stop.
using ClipboardListener = std::function<void(std::u16string_view text)>;
void SetClipboardListener(ClipboardListener listener);

// Empties the clipboard, zeroes the count and drops the listener
// (ResetWindowSystem does this too).
void ResetClipboard();

}  // namespace plat
