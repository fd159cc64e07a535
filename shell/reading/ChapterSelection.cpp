#include "shell/reading/ChapterSelection.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "library/Limits.h"
#include "platform/core/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ShowChapter.h"
#include "shell/reading/ViewText.h"

namespace lct {

namespace {

// The progress window's range when this handler opens it: one step per
// chapter marker passed on the way to chapter N, and one of its own.
constexpr int kChapterExtraSteps = 2;

int Selection(plat::HWND list) {
  return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
}

// Copies the item's text into `text`; false when it is empty or would not
// fit (CB_GETLBTEXT is told no size, so the length is asked first).
bool ItemText(plat::HWND list, int index, std::span<char16_t> text) {
  const auto length = plat::SendMessageW(list, plat::CB_GETLBTEXTLEN, static_cast<plat::WPARAM>(index), 0);
  if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return false;
  plat::SendMessageW(list, plat::CB_GETLBTEXT, static_cast<plat::WPARAM>(index),
                     reinterpret_cast<plat::LPARAM>(text.data()));
  return text[0] != u'\0';
}

// Every way out past the first check closes the progress window, which the
// selection chain left open for this last step.
void Show() {
  const AppWindows& app = App();
  const int source = Selection(app.SourceList);
  if (source < 0) return;
  char16_t folder[kTextUnits] = {};
  GetSourcePath(source, folder);  // a group header leaves it empty

  const int book = Selection(app.BookList);
  if (book < 0) return;
  char16_t data[kTextUnits] = {};
  GetBookData(book, data);
  // The file name is the data up to its first ";", or all of it.
  char16_t fileName[kTextUnits] = {};
  const char16_t* separator = plat::FindWideText(data, u";");
  const std::u16string_view whole(data);
  plat::CopyWideText(fileName, separator ? whole.substr(0, static_cast<std::size_t>(separator - data)) : whole);

  const int item = Selection(app.ChapterList);
  if (item < 0) return;
  char16_t itemText[kTextUnits] = {};
  if (!ItemText(app.ChapterList, item, itemText)) return;
  const int chapter = static_cast<int>(plat::WideTextToLong(itemText));

  SetViewText(u"");
  // Only opens a window when the chain has not opened one already.
  OpenProgress(static_cast<plat::DWORD>(static_cast<long long>(chapter) + kChapterExtraSteps));
  ShowChapter(folder, fileName, chapter);
  StepProgress();
}

}  // namespace

void OnChapterSelected(plat::HWND /*window*/, bool /*handOn*/) {
  if (!plat::IsWindow(App().ChapterList)) return;
  Show();
  CloseProgress();
}

}  // namespace lct
