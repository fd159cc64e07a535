#include "cli/Output.h"

#include <cstdio>

#include "app/StartFolder.h"
#include "cli/Command.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace lct::cli {

namespace {

using namespace plat;

WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }

std::string Describe(StartFolderResult result) {
  switch (result) {
    case StartFolderResult::Missing:
      return "no such folder";
    case StartFolderResult::NotAFolder:
      return "not a folder";
    case StartFolderResult::OutsideDevice:
      return "not below the device root (LECTARIA_DEVICE_ROOT)";
    case StartFolderResult::Ok:
      break;
  }
  return {};
}

}  // namespace

void Print(std::u16string_view text) {
  const std::string bytes = ToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void PrintLine(std::u16string_view text) {
  Print(text);
  std::fputc('\n', stdout);
}

void PrintLines(const std::vector<std::u16string>& lines) {
  std::size_t units = 0;
  for (const std::u16string& line : lines) units += line.size() + 1;
  std::u16string all;
  all.reserve(units);
  for (const std::u16string& line : lines) {
    all += line;
    all += u'\n';
  }
  Print(all);
}

std::vector<std::u16string> ListBoxItems(HWND list) {
  std::vector<std::u16string> texts;
  if (const auto* model = GetModel<ListBoxModel>(list)) {
    texts.reserve(model->items.size());
    for (const ListItem& item : model->items) texts.push_back(item.text);
  }
  return texts;
}

std::vector<std::u16string> ComboItems(HWND list) {
  std::vector<std::u16string> items;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, Index(i), 0);
    std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
    SendMessageW(list, CB_GETLBTEXT, Index(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::u16string_view(text.c_str()).size());
    items.push_back(std::move(text));
  }
  return items;
}

std::u16string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::optional<std::u16string> DeviceFolderArgument(std::string_view what, const std::string& hostFolder) {
  std::u16string device;
  const StartFolderResult result = DeviceFolderOf(hostFolder, device);
  if (result == StartFolderResult::Ok) return device;
  Fail(std::string(what) + " " + hostFolder + ": " + Describe(result));
  return std::nullopt;
}

std::u16string HostPathOf(const std::u16string& devicePath) {
  const std::optional<std::string> host = DeviceToHostPath(devicePath);
  return host ? Utf8ToUtf16Lossy(*host) : std::u16string();
}

std::u16string FromUtf8(std::string_view text) { return Utf8ToUtf16Lossy(text); }

std::string ToUtf8(std::u16string_view text) { return Utf16ToUtf8Lossy(text); }

std::u16string Decimal(long long value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

}  // namespace lct::cli
