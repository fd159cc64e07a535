// "COMBOBOX": the drop-down list. Items are kept in the order inserted
// unless the control was made with CBS_SORT and items come by CB_ADDSTRING.
#include <algorithm>
#include <memory>

#include "platform/ui/Keyboard.h"
#include "platform/ui/controls/ControlCommon.h"
#include "platform/ui/controls/KeyMoves.h"

namespace plat::controls {
namespace {

LRESULT ItemText(const ComboModel& model, WPARAM index, LPARAM buffer) {
  const int at = ToIndex(index);
  if (!model.Valid(at)) return CB_ERR;  // the caller's buffer stays as it was
  const std::u16string& text = model.items[static_cast<std::size_t>(at)].text;
  if (auto* out = reinterpret_cast<LPWSTR>(buffer)) {
    // No size comes with the message: the caller's buffer holds the longest item.
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = u'\0';
  }
  return static_cast<LRESULT>(text.size());
}

std::u16string_view SelectedText(const ComboModel& model) {
  if (!model.Valid(model.selection)) return {};
  return model.items[static_cast<std::size_t>(model.selection)].text;
}

int ControlWidth(HWND window) {
  RECT rect;
  if (!GetWindowRect(window, &rect)) return 0;
  return static_cast<int>(rect.right - rect.left);
}

// PageUp and PageDown move by what an opened list of the usual height shows.
constexpr int kComboPageItems = 8;

void MoveHot(HWND combo, ComboModel& model, int index) {
  model.hot = index;
  InvalidateRect(combo, nullptr, TRUE);
}

// The keys of the platform's drop-down list: closed, the movement keys
// change the selection at once and notify; open, they move in the list,
// Enter (or F4, Alt+Up) picks and Escape closes with no change.
void ComboKey(HWND combo, ComboModel& model, UINT key) {
  const bool alt = (HeldModifiers() & kKeyAlt) != 0;
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    if (model.droppedDown) {
      ComboPick(combo, model.hot);
    } else if (key != VK_UP) {
      ComboDrop(combo, true);
    }
    return;
  }
  if (model.droppedDown) {
    if (key == VK_RETURN) {
      ComboPick(combo, model.hot);
    } else if (key == VK_ESCAPE) {
      ComboDrop(combo, false);
    } else if (auto moved = MoveByKey(key, model.hot, model.Count(), kComboPageItems)) {
      MoveHot(combo, model, *moved);
    }
    return;
  }
  const auto moved = MoveByKey(key, model.selection, model.Count(), kComboPageItems);
  if (!moved || *moved == model.selection) return;
  model.selection = *moved;
  InvalidateRect(combo, nullptr, TRUE);
  NotifyCommand(combo, CBN_SELCHANGE);
}

// Typing a letter goes to the next item that begins with it.
void ComboChar(HWND combo, ComboModel& model, char16_t typed) {
  if (typed < u' ') return;
  const int from = model.droppedDown ? model.hot : model.selection;
  const int found = model.FindPrefix(from, std::u16string_view(&typed, 1));
  if (found < 0 || found == from) return;
  if (model.droppedDown) {
    MoveHot(combo, model, found);
    return;
  }
  model.selection = found;
  InvalidateRect(combo, nullptr, TRUE);
  NotifyCommand(combo, CBN_SELCHANGE);
}

}  // namespace

bool ComboDrop(HWND combo, bool open) {
  auto* model = GetModel<ComboModel>(combo);
  if (!model || model->droppedDown == open) return false;
  model->droppedDown = open;
  if (open) model->hot = model->selection;
  InvalidateRect(combo, nullptr, TRUE);
  NotifyCommand(combo, open ? CBN_DROPDOWN : CBN_CLOSEUP);
  return true;
}

bool ComboPick(HWND combo, int index) {
  auto* model = GetModel<ComboModel>(combo);
  if (!model) return false;
  if (model->droppedDown) ComboDrop(combo, false);
  model = GetModel<ComboModel>(combo);  // the close-up may have changed it
  if (!model || !model->Valid(index)) return false;
  model->selection = index;
  InvalidateRect(combo, nullptr, TRUE);
  NotifyCommand(combo, CBN_SELCHANGE);
  return true;
}

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_COMBOBOXW)) return -1;
    SetWindowModel(window, std::make_unique<ComboModel>());
    return 0;
  }
  auto* model = GetModel<ComboModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;
  const auto text = reinterpret_cast<LPCWSTR>(lParam);

  switch (message) {
    case CB_GETCOUNT:
      return model->Count();
    case CB_GETCURSEL:
      return model->selection;
    case CB_SETCURSEL: {
      // By program: no notification; the caller runs the handler itself.
      const int index = ToIndex(wParam);
      model->selection = model->Valid(index) ? index : -1;
      InvalidateRect(window, nullptr, TRUE);
      return model->selection == -1 ? CB_ERR : model->selection;
    }
    case CB_INSERTSTRING:
      return model->Insert(ToIndex(wParam), TextOf(text));
    case CB_ADDSTRING: {
      const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
      return (style & CBS_SORT) ? model->InsertSorted(TextOf(text)) : model->Insert(-1, TextOf(text));
    }
    case CB_DELETESTRING:
      return model->Erase(ToIndex(wParam));
    case CB_RESETCONTENT:
      model->Clear();  // item data is the caller's to release
      return 0;
    case CB_FINDSTRING:
      if (!text) return CB_ERR;
      return model->FindPrefix(ToIndex(wParam), text);
    case CB_GETLBTEXT:
      return ItemText(*model, wParam, lParam);
    case CB_GETLBTEXTLEN: {
      const int index = ToIndex(wParam);
      if (!model->Valid(index)) return CB_ERR;
      return static_cast<LRESULT>(model->items[static_cast<std::size_t>(index)].text.size());
    }
    case CB_SETITEMDATA: {
      const int index = ToIndex(wParam);
      if (!model->Valid(index)) return CB_ERR;
      model->items[static_cast<std::size_t>(index)].data = lParam;
      return TRUE;
    }
    case CB_GETITEMDATA: {
      const int index = ToIndex(wParam);
      if (!model->Valid(index)) return CB_ERR;
      return model->items[static_cast<std::size_t>(index)].data;
    }
    case CB_SETDROPPEDWIDTH:
      if (ToIndex(wParam) < 0) return CB_ERR;
      model->droppedWidth = ToIndex(wParam);
      return std::max(model->droppedWidth, ControlWidth(window));
    case CB_GETDROPPEDWIDTH:
      return std::max(model->droppedWidth, ControlWidth(window));
    case CB_SHOWDROPDOWN:
      model->droppedDown = wParam != 0;
      model->hot = model->selection;
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return model->droppedDown ? TRUE : FALSE;
    case WM_GETDLGCODE:
      // An open list keeps Enter and Escape from the dialog manager.
      return model->droppedDown ? DLGC_WANTALLKEYS : (DLGC_WANTARROWS | DLGC_WANTCHARS);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      ComboKey(window, *model, static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      ComboChar(window, *model, static_cast<char16_t>(wParam));
      return 0;
    case WM_GETTEXT:  // a drop-down list's text is its selected item
      return CopyWideText(reinterpret_cast<LPWSTR>(lParam), ToIndex(wParam), SelectedText(*model));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(SelectedText(*model).size());
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
