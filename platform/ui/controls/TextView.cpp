// "RichInk": the read-only text view. It holds the whole text; CR LF starts
// a line. WM_SETTEXT keeps at most the text limit (callers raise the limit
// with EM_LIMITTEXT first) and leaves the caret at the start with nothing
// selected. The user can select text, and WM_COPY copies the selection.
// The keys scroll it (a line, a page, to either end), Ctrl+C copies and
// Ctrl+A selects everything.
#include <algorithm>
#include <memory>

#include "platform/ui/Keyboard.h"
#include "platform/ui/controls/ControlCommon.h"
#include "platform/ui/controls/KeyMoves.h"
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

// Headless, a page is the view's height over a line of the system font.
constexpr int kLineHeight = 13;

int LineCount(const TextViewModel& model) {
  return model.layoutLines >= 0 ? model.layoutLines : static_cast<int>(model.Lines().size());
}

int PageLines(HWND view, const TextViewModel& model) {
  if (model.layoutPage > 0) return model.layoutPage;
  RECT rect;
  if (!GetWindowRect(view, &rect)) return 1;
  return std::max(1, static_cast<int>(rect.bottom - rect.top) / kLineHeight);
}

// The last line shown is the text's last: the top goes no further.
void ScrollTo(HWND view, TextViewModel& model, int topLine) {
  const int lowest = std::max(0, LineCount(model) - PageLines(view, model));
  const int top = std::clamp(topLine, 0, lowest);
  if (top == model.topLine) return;
  model.topLine = top;
  InvalidateRect(view, nullptr, TRUE);
}

void ViewKey(HWND view, TextViewModel& model, UINT key) {
  const UINT held = HeldModifiers();
  if ((held & kKeyControl) != 0 && key == 'C') {
    SendMessageW(view, WM_COPY, 0, 0);
    return;
  }
  if ((held & kKeyControl) != 0 && key == 'A') {
    SendMessageW(view, EM_SETSEL, 0, -1);
    return;
  }
  const int page = PageLines(view, model);
  if (key == VK_SPACE) key = (held & kKeyShift) != 0 ? VK_PRIOR : VK_NEXT;
  // The view scrolls by whole lines: a place per possible top line.
  const int places = std::max(0, LineCount(model) - page) + 1;
  if (auto moved = MoveByKey(key, model.topLine, places, page)) ScrollTo(view, model, *moved);
}

}  // namespace

void TextViewScroll(HWND view, int topLine) {
  if (auto* model = GetModel<TextViewModel>(view)) ScrollTo(view, *model, topLine);
}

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
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      ViewKey(window, *model, static_cast<UINT>(wParam));
      return 0;
    case EM_LINESCROLL:
      ScrollTo(window, *model, model->topLine + ToIndex(lParam));
      return TRUE;
    case EM_GETFIRSTVISIBLELINE:
      return model->topLine;
    case EM_GETLINECOUNT:
      return LineCount(*model);
    case EM_SETVIEW_WRAP:
      model->wrapToWindow = wParam == 1;
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace controls

void SetTextViewLayout(HWND view, int lineCount, int pageLines) {
  auto* model = GetModel<TextViewModel>(view);
  if (!model) return;
  model->layoutLines = std::max(0, lineCount);
  model->layoutPage = std::max(1, pageLines);
  // Kept in the model only: the view that reports it need not repaint.
  model->topLine =
      std::clamp(model->topLine, 0, std::max(0, model->layoutLines - model->layoutPage));
}

}  // namespace plat
