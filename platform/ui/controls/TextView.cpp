// "RichInk": the read-only text view. It holds the whole text; CR LF starts
// a line. WM_SETTEXT keeps at most the text limit (callers raise the limit
// with EM_LIMITTEXT first) and leaves the caret at the start with nothing
// selected. The user can select text, and WM_COPY copies the selection.
#include <memory>

#include "platform/ui/controls/ControlCommon.h"
#include "platform/ui/controls/TextViewMarks.h"

namespace plat {

std::vector<std::u16string_view> TextViewModel::Lines() const {
  std::vector<std::u16string_view> lines;
  const std::u16string_view all = text;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != u'\r' && all[i] != u'\n') continue;
    lines.push_back(all.substr(start, i - start));
    if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  lines.push_back(all.substr(start));
  return lines;
}

namespace controls {
namespace {

void SetText(HWND view, TextViewModel& model, std::u16string_view text) {
  if (text.size() > model.limit) {
    std::size_t keep = model.limit;
    if (keep > 0 && IsHighSurrogate(text[keep - 1])) --keep;  // never half a pair
    text = text.substr(0, keep);
  }
  model.text.assign(text);
  model.selection = TextSelection{};
  model.topLine = 0;
  model.marks.runs.clear();
  model.marks.shown = -1;
  // The window keeps a copy too, for readers of the window text.
  DefWindowProcW(view, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(model.text.c_str()));
  InvalidateRect(view, nullptr, TRUE);
}

}  // namespace

LRESULT TextViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_RICHINKW)) return -1;
    auto model = std::make_unique<TextViewModel>();
    model->text.assign(CreationText(lParam));
    SetWindowModel(window, std::move(model));
    return 0;
  }
  auto* model = GetModel<TextViewModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;
  if (auto result = HandleTextMessage(window, *model, message, wParam, lParam)) return *result;
  if (auto result = HandleMarkMessage(window, *model, message, wParam, lParam)) return *result;

  switch (message) {
    case WM_SETTEXT:
      SetText(window, *model, TextOf(reinterpret_cast<LPCWSTR>(lParam)));
      return TRUE;
    case EM_SETVIEW_WRAP:
      model->wrapToWindow = wParam == 1;
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace controls
}  // namespace plat
