/*
 * Keeps the marked ranges of a text view and steps the view from one marked line to the next.
 * Setting marks replaces the whole sorted list and forgets which one was shown; stepping depends
 * on that order, records the mark it reached and moves the top line to it. The shown mark is an
 * index into the list, so it must be reset to -1 whenever the list is replaced.
 */
#include "platform/ui/controls/TextViewMarks.h"

#include <algorithm>
#include <span>

#include "platform/ui/Messages.h"
#include "platform/ui/controls/ControlCommon.h"

namespace plat::controls {

namespace {

// The line that holds the unit, counted as Lines() counts them.
int LineOf(std::u16string_view text, std::size_t unit) {
  int line = 0;
  const std::size_t end = std::min(unit, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // one end
    if (text[i] == u'\r' || text[i] == u'\n') ++line;
  }
  return line;
}

LRESULT SetMarks(HWND view, TextViewModel& model, std::span<const CHARRANGE> ranges) {
  TextMarks& marks = model.marks;
  marks.runs.clear();
  marks.shown = -1;
  const std::size_t length = model.text.size();
  for (const CHARRANGE& range : ranges) {
    if (range.cpMin < 0 || range.cpMax <= range.cpMin) continue;
    const auto begin = static_cast<std::size_t>(range.cpMin);
    // An end past the text is clipped: with ten units, 8 to 20 becomes 8 to 10, while 12 to 15
    // ends up empty and is dropped.
    const std::size_t end = std::min(static_cast<std::size_t>(range.cpMax), length);
    if (begin < end) marks.runs.push_back({begin, end});
  }
  std::sort(marks.runs.begin(), marks.runs.end(),
            [](const TextMarks::Run& a, const TextMarks::Run& b) { return a.begin < b.begin; });
  InvalidateRect(view, nullptr, TRUE);
  return static_cast<LRESULT>(marks.runs.size());
}

LRESULT ShowNextMark(HWND view, TextViewModel& model, bool forward) {
  TextMarks& marks = model.marks;
  const int count = static_cast<int>(marks.runs.size());
  const auto lineOf = [&](int mark) {
    return LineOf(model.text, marks.runs[static_cast<std::size_t>(mark)].begin);
  };
  int found = -1;
  // With no mark shown yet, forward starts at the first mark and backward finds nothing.
  if (marks.shown < 0) {
    if (forward && count > 0) found = 0;
  } else {
    const int shownLine = lineOf(marks.shown);
    for (int i = marks.shown; forward ? i < count : i >= 0; i += forward ? 1 : -1) {
      if (lineOf(i) != shownLine) {
        found = i;
        break;
      }
    }
  }
  if (found < 0) return -1;
  marks.shown = found;
  ++marks.scrolls;
  model.topLine = lineOf(found);
  InvalidateRect(view, nullptr, TRUE);
  return found;
}

}  // namespace

std::optional<LRESULT> HandleMarkMessage(HWND view, TextViewModel& model, UINT message,
                                         WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_SETMARKS: {
      const auto* ranges = reinterpret_cast<const CHARRANGE*>(lParam);
      // A null pointer counts as no ranges whatever wParam says, which clears the marks.
      const std::size_t count = ranges == nullptr ? 0 : static_cast<std::size_t>(wParam);
      return SetMarks(view, model, std::span(ranges, count));
    }
    case EM_SHOWNEXTMARK:
      return ShowNextMark(view, model, wParam == 1);
    default:
      return std::nullopt;
  }
}

}  // namespace plat::controls

namespace plat {

bool TapNextMarkArrow(HWND view) {
  const auto* model = GetModel<TextViewModel>(view);
  if (model == nullptr || model->marks.runs.empty() || !controls::AcceptsInput(view)) return false;
  SendMessageW(view, EM_SHOWNEXTMARK, 1, 0);
  // True says the arrow could be tapped, not that a further mark was found.
  return true;
}

}  // namespace plat
