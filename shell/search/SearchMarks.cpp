/*
 * Keeps the matcher of the last search and turns its matches in the text of View into character
 * ranges, sent to the control as its marks. MarkSearchInView reads that text afresh on each call,
 * so the chapter has to be in View before it runs. ForgetSearch drops the matcher and clears the
 * marks; the registered reset drops the matcher alone and sends nothing.
 */
#include "shell/search/SearchMarks.h"

#include <memory>
#include <string>
#include <vector>

#include "library/RecordResets.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextMarks.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

std::unique_ptr<LineMatcher> gLastSearch;

std::u16string ViewText(plat::HWND view) {
  const int length = plat::GetWindowTextLengthW(view);
  if (length <= 0) return {};
  // One unit more than the length, for the terminator GetWindowTextW writes: 5 characters need 6,
  // and the resize cuts back to 5.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const int copied = plat::GetWindowTextW(view, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void SetViewMarks(const std::vector<plat::CHARRANGE>& ranges) {
  plat::SendMessageW(App().View, plat::EM_SETMARKS, ranges.size(),
                     reinterpret_cast<plat::LPARAM>(ranges.data()));
}

void ResetSearchMarks() { gLastSearch.reset(); }

[[maybe_unused]] const bool kResetRegistered = RegisterReset(&ResetSearchMarks);

}  // namespace

void RememberSearch(std::unique_ptr<LineMatcher> search) { gLastSearch = std::move(search); }

void ForgetSearch() {
  if (!gLastSearch) return;
  gLastSearch.reset();
  SetViewMarks({});
}

void MarkSearchInView() {
  if (!gLastSearch) return;
  std::vector<plat::CHARRANGE> ranges;
  for (const TextRange& mark : gLastSearch->Marks(ViewText(App().View))) {
    ranges.push_back({static_cast<plat::LONG>(mark.begin), static_cast<plat::LONG>(mark.end)});
  }
  SetViewMarks(ranges);
}

void ShowNextMarkInView(bool forward) {
  plat::SendMessageW(App().View, plat::EM_SHOWNEXTMARK, forward ? 1 : 0, 0);
}

}  // namespace lct
