/*
 * Carries the plumbing the control procedures share: notifying the parent, checking for input, and
 * decoding font, text, selection and limit arguments. It keeps no state; each function works on
 * the window, model or selection it is handed. HandleTextMessage sends the text controls'
 * selection messages through SetSelection, GetSelection and CopySelection, all in UTF-16 units.
 */
#include "platform/ui/controls/ControlCommon.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/Clipboard.h"

namespace plat::controls {

// SendMessageW returns only after the parent's handler has run, and that may destroy the control;
// a caller that goes on must fetch its model again, as EditType does.
void NotifyCommand(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (!parent) return;
  const auto id = static_cast<WORD>(GetDlgCtrlID(control));
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header, int code) {
  header.hwndFrom = control;
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
  header.code = code;
  HWND parent = GetParent(control);
  if (!parent) return 0;
  return SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

bool AcceptsInput(HWND control) {
  if (!IsWindow(control) || !IsWindowVisible(control)) return false;
  // A disabled dialog or main window (say, under a modal dialog) takes no
  // input for any control inside it; an owner is not looked at.
  for (HWND window = control; window;) {
    if (!IsWindowEnabled(window)) return false;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    // GetParent returns the owner for a popup, so the climb has to end at the first window without
    // WS_CHILD.
    if (!(style & WS_CHILD)) break;
    window = GetParent(window);
  }
  return true;
}

LRESULT HandleFontMessage(HWND control, ControlModel& model, UINT message, WPARAM wParam,
                          LPARAM lParam) {
  // Whatever is not WM_GETFONT is taken as WM_SETFONT, so callers filter first, as
  // HandleCommonMessage does.
  if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(model.font);
  model.font = reinterpret_cast<HFONT>(wParam);
  if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(control, nullptr, TRUE);
  return 0;
}

std::u16string_view CreationText(LPARAM createStruct) {
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createStruct);
  if (!create || !create->lpszName || IS_INTRESOURCE(create->lpszName)) return {};
  return create->lpszName;
}

std::u16string_view TextOf(LPCWSTR text) { return text ? std::u16string_view(text) : std::u16string_view(); }

void SetSelection(TextSelection& selection, WPARAM start, LPARAM end, std::size_t length) {
  const auto first = static_cast<std::intptr_t>(start);
  const auto last = static_cast<std::intptr_t>(end);
  if (first == -1) {  // deselect, the caret stays
    selection.anchor = selection.caret;
    return;
  }
  auto clamp = [length](std::intptr_t value) {
    // A negative or too large position becomes the end: over 5 units, (0, -1) gives anchor 0 and
    // caret 5, while (4, 1) keeps the caret before the anchor.
    if (value < 0 || static_cast<std::size_t>(value) > length) return length;
    return static_cast<std::size_t>(value);
  };
  selection.anchor = first < 0 ? 0 : clamp(first);
  selection.caret = clamp(last);  // -1 means the end of the text
}

LRESULT GetSelection(const TextSelection& selection, WPARAM startOut, LPARAM endOut) {
  const std::size_t start = selection.Start();
  const std::size_t end = selection.End();
  if (auto* out = reinterpret_cast<DWORD*>(startOut)) *out = static_cast<DWORD>(start);
  if (auto* out = reinterpret_cast<DWORD*>(endOut)) *out = static_cast<DWORD>(end);
  constexpr std::size_t kWordMax = 0xFFFF;
  // Each half of the result has 16 bits: 3 and 7 pack to 0x00070003, but 70000 would be cut off.
  if (start > kWordMax || end > kWordMax) return -1;  // read the outputs instead
  return MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end));
}

void CopySelection(std::u16string_view text, const TextSelection& selection) {
  if (selection.Empty()) return;
  // substr throws when its start lies past the end, so the selection is cut to the text first.
  const std::size_t start = std::min(selection.Start(), text.size());
  const std::size_t end = std::min(selection.End(), text.size());
  if (start < end) SetClipboardText(text.substr(start, end - start));
}

std::size_t LimitFrom(WPARAM value) {
  if (value == 0 || value > kMaxTextLimit) return kMaxTextLimit;
  return static_cast<std::size_t>(value);
}

}  // namespace plat::controls
