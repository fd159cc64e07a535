// "EDIT": a text box. Typing replaces the selection at the caret, stops at
// the text limit and notifies EN_CHANGE after each character, as the user's
// keystrokes would. WM_SETTEXT replaces the text (the limit does not apply,
// as in the classic control), puts the caret at the end and notifies
// EN_CHANGE too.
#include <memory>

#include "platform/ui/controls/ControlCommon.h"

namespace plat::controls {
namespace {

constexpr char16_t kBackspace = u'\b';

bool IsReadOnly(HWND edit) {
  return (static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_STYLE)) & ES_READONLY) != 0;
}

bool IsMultiLine(HWND edit) {
  return (static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_STYLE)) & ES_MULTILINE) != 0;
}

// The window keeps a copy of the text too, for a reader of the window text
// that does not ask the control.
void MirrorText(HWND edit, const EditModel& model) {
  DefWindowProcW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(model.text.c_str()));
  InvalidateRect(edit, nullptr, TRUE);
}

void Backspace(EditModel& model) {
  TextSelection& selection = model.selection;
  std::size_t start = selection.Start();
  const std::size_t end = selection.End();
  if (start == end) {
    if (start == 0) return;
    --start;
    if (start > 0 && IsLowSurrogate(model.text[start]) && IsHighSurrogate(model.text[start - 1])) --start;
  }
  model.text.erase(start, end - start);
  selection.anchor = selection.caret = start;
}

// Inserts one character (one or two units) in place of the selection;
// false when the limit leaves no room.
bool Insert(EditModel& model, std::u16string_view character) {
  const std::size_t start = model.selection.Start();
  const std::size_t selected = model.selection.End() - start;
  if (model.text.size() - selected + character.size() > model.limit) return false;
  model.text.replace(start, selected, character);
  model.selection.anchor = model.selection.caret = start + character.size();
  return true;
}

}  // namespace

bool EditType(HWND edit, std::u16string_view text) {
  if (!GetModel<EditModel>(edit) || IsReadOnly(edit)) return false;
  const bool multiLine = IsMultiLine(edit);
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) length = 2;
    const std::u16string_view character = text.substr(i, length);
    i += length;
    // A notification may have destroyed the control.
    auto* model = GetModel<EditModel>(edit);
    if (!model) return true;
    if (character[0] == kBackspace) {
      const std::u16string before = model->text;
      Backspace(*model);
      if (model->text == before) continue;
    } else if (!multiLine && (character[0] == u'\r' || character[0] == u'\n')) {
      continue;  // a single line takes no line break
    } else if (!Insert(*model, character)) {
      NotifyCommand(edit, EN_MAXTEXT);
      return true;
    }
    MirrorText(edit, *model);
    NotifyCommand(edit, EN_CHANGE);
  }
  return true;
}

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_EDITW)) return -1;
    auto model = std::make_unique<EditModel>();
    model->text.assign(CreationText(lParam));
    model->selection.anchor = model->selection.caret = model->text.size();
    SetWindowModel(window, std::move(model));
    return 0;
  }
  auto* model = GetModel<EditModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;
  if (auto result = HandleTextMessage(window, *model, message, wParam, lParam)) return *result;

  switch (message) {
    case WM_SETTEXT:
      model->text.assign(TextOf(reinterpret_cast<LPCWSTR>(lParam)));
      model->selection.anchor = model->selection.caret = model->text.size();
      MirrorText(window, *model);
      NotifyCommand(window, EN_CHANGE);
      return TRUE;
    case EM_SETREADONLY: {
      auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
      style = wParam ? (style | ES_READONLY) : (style & ~ES_READONLY);
      SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
      return TRUE;
    }
    case WM_CHAR: {
      const auto unit = static_cast<char16_t>(wParam);
      EditType(window, std::u16string_view(&unit, 1));
      return 0;
    }
    case WM_SETFOCUS:
      NotifyCommand(window, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyCommand(window, EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
