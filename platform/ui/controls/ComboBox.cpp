// "COMBOBOX": the drop-down list. Items are kept in the order inserted
// unless the control was made with CBS_SORT and items come by CB_ADDSTRING.
#include <algorithm>
#include <memory>

#include "platform/ui/controls/ControlCommon.h"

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

}  // namespace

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
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return model->droppedDown ? TRUE : FALSE;
    case WM_GETTEXT:  // a drop-down list's text is its selected item
      return CopyWideText(reinterpret_cast<LPWSTR>(lParam), ToIndex(wParam), SelectedText(*model));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(SelectedText(*model).size());
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
