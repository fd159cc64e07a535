/*
 * Keeps one text, its write count and one listener in a single static record that all these
 * functions share.
 */
#include "platform/ui/Clipboard.h"

#include <utility>

namespace plat {
namespace {

struct ClipboardRecord {
  std::u16string text;
  int writes = 0;
  ClipboardListener listener;
};

ClipboardRecord& Record() {
  static ClipboardRecord record;
  return record;
}

}  // namespace

void SetClipboardText(std::u16string_view text) {
  ClipboardRecord& record = Record();
  record.text.assign(text);
  ++record.writes;
  // Text and count are updated first, so a listener that reads the clipboard back finds the new
  // values.
  if (record.listener) record.listener(record.text);
}

std::u16string GetClipboardText() { return Record().text; }

int ClipboardWriteCount() { return Record().writes; }

void SetClipboardListener(ClipboardListener listener) { Record().listener = std::move(listener); }

void ResetClipboard() { Record() = ClipboardRecord{}; }

}  // namespace plat
