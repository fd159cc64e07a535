// Pieces the built-in controls share: notifications to the parent, the
// messages every control answers alike, text copies.
// Private to the controls; programs use Controls.h and SimInput.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Strings.h"
#include "platform/core/Types.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace plat::controls {

// Message arguments that carry a signed index.
inline int ToIndex(WPARAM value) { return static_cast<int>(static_cast<std::intptr_t>(value)); }
inline int ToIndex(LPARAM value) { return static_cast<int>(value); }

// WM_COMMAND(MAKEWPARAM(id, code), control) to the control's parent.
void NotifyCommand(HWND control, WORD code);
// WM_NOTIFY to the parent, with hwndFrom, idFrom and code filled in.
// Returns the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR& header, int code);

// What a user can reach: the control is shown, and neither it nor any window
// it lies in is disabled.
bool AcceptsInput(HWND control);

// WM_SETFONT and WM_GETFONT, the same for every control.
LRESULT HandleFontMessage(HWND control, ControlModel& model, UINT message, WPARAM wParam,
                          LPARAM lParam);
// Inline, so the many other messages a control gets cost one comparison.
inline std::optional<LRESULT> HandleCommonMessage(HWND control, ControlModel& model, UINT message,
                                                  WPARAM wParam, LPARAM lParam) {
  if (message != WM_SETFONT && message != WM_GETFONT) return std::nullopt;
  return HandleFontMessage(control, model, message, wParam, lParam);
}

// True when a test switch says this creation is to fail (counts it).
bool CreationShouldFail(HWND control, LPCWSTR className);

// The creation text of a window, or empty when it is a resource id.
std::u16string_view CreationText(LPARAM createStruct);

std::u16string_view TextOf(LPCWSTR text);  // none reads as empty

// The selection messages of the text controls, over a text of `length` units.
void SetSelection(TextSelection& selection, WPARAM start, LPARAM end, std::size_t length);
LRESULT GetSelection(const TextSelection& selection, WPARAM startOut, LPARAM endOut);
// Puts the selected text on the clipboard; nothing when the selection is empty.
void CopySelection(std::u16string_view text, const TextSelection& selection);
// EM_LIMITTEXT's argument: 0 asks for the largest limit.
std::size_t LimitFrom(WPARAM value);

// The messages the edit box and the text view answer alike, over their
// text, limit and selection.
template <class TextModel>
std::optional<LRESULT> HandleTextMessage(HWND control, TextModel& model, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
  switch (message) {
    case WM_GETTEXT:
      return CopyWideText(reinterpret_cast<LPWSTR>(lParam), ToIndex(wParam), model.text);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(model.text.size());
    case EM_LIMITTEXT:
      model.limit = LimitFrom(wParam);  // text already there stays
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(model.limit);
    case EM_SETSEL:
      SetSelection(model.selection, wParam, lParam, model.text.size());
      InvalidateRect(control, nullptr, TRUE);
      return 0;
    case EM_GETSEL:
      return GetSelection(model.selection, wParam, lParam);
    case WM_COPY:
      CopySelection(model.text, model.selection);
      return 0;
    default:
      return std::nullopt;
  }
}

// Procedures of the built-in classes.
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TreeViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TextViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The user's actions, as SimInput.h performs them once input is accepted.
bool ButtonClick(HWND button);
// Opens or closes a drop-down list (CBN_DROPDOWN, CBN_CLOSEUP).
bool ComboDrop(HWND combo, bool open);
// Closes the list if open and picks the item, always notifying CBN_SELCHANGE.
bool ComboPick(HWND combo, int index);
// Scrolls the text view to a top line, kept within the text.
void TextViewScroll(HWND view, int topLine);
bool EditType(HWND edit, std::u16string_view text);
bool TabSelectByUser(HWND tabs, int index);
bool TreeSelect(HWND tree, HTREEITEM item, UINT action);
bool TreeExpand(HWND tree, HTREEITEM item, WPARAM how, bool byUser);

}  // namespace plat::controls
