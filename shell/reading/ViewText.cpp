#include "shell/reading/ViewText.h"

#include <climits>
#include <string_view>

#include "platform/core/CodePage.h"
#include "platform/core/Heap.h"
#include "platform/core/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "reading/Render.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

// Room above the text's own length in View's limit.
constexpr std::size_t kViewLimitSlack = 100;

}  // namespace

void RenderChapter(const char* chapter, const char* verseSign, bool strong, plat::UINT codePage) {
  if (chapter == nullptr) return;
  const std::string_view text(chapter);
  // One buffer sized from the input, so the pass never grows or moves it.
  plat::HeapBuffer output(RenderBufferSize(text.size()));
  if (!output) return;
  const std::size_t length =
      RenderChapterText(text, verseSign ? verseSign : "", strong,
                        {reinterpret_cast<char*>(output.data()), output.size()});
  if (length > 0) SetViewTextAnsi(reinterpret_cast<const char*>(output.data()), codePage);
}

void SetViewText(const char16_t* text) {
  const plat::HWND view = App().View;
  if (!plat::IsWindow(view) || text == nullptr) return;
  const std::size_t units = plat::WideTextLength(text);
  plat::SendMessageW(view, plat::EM_LIMITTEXT, 2 * units + kViewLimitSlack, 0);
  plat::SendMessageW(view, plat::WM_SETTEXT, 0, reinterpret_cast<plat::LPARAM>(text));
}

void SetViewTextAnsi(const char* text, plat::UINT codePage) {
  if (!plat::IsWindow(App().View) || text == nullptr || text[0] == '\0') return;
  const std::size_t bytes = plat::TextLength(text);
  // A conversion of n bytes writes at most n + 1 units, its terminator
  // included, in UTF-8 as in a single-byte code page; that is both the
  // buffer's size and the room declared.
  if (bytes >= static_cast<std::size_t>(INT_MAX)) return;
  const std::size_t units = bytes + 1;
  plat::HeapBuffer buffer(units * sizeof(char16_t));
  if (!buffer) return;
  auto* wide = reinterpret_cast<char16_t*>(buffer.data());
  const int written =
      plat::MultiByteToWideChar(codePage, 0, text, -1, wide, static_cast<int>(units));
  if (written > 0) SetViewText(wide);
}

}  // namespace lct
