// The maker's contact address, a setting, and the mail link to it.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/AboutBox.h"
#include "shell/AppWindows.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Shell.h"

namespace lct {

namespace {

using namespace plat;

// The size of the record on the device.
constexpr DWORD kShellExecuteInfoSize = 60;
constexpr int kShowMaximized = 12;
constexpr std::u16string_view kMailScheme = u"mailto:";
// Longer than any mail address may be: not an address.
constexpr std::size_t kMaxAddressUnits = 254;

bool IsUsableAddress(std::u16string_view address) {
  if (address.empty() || address.size() > kMaxAddressUnits) return false;
  for (const char16_t unit : address) {
    if (unit < u' ' || unit == u'\x7F') return false;
  }
  return true;
}

}  // namespace

std::u16string ContactAddress() {
  const char* setting = std::getenv(kContactVariable);
  if (setting == nullptr) return kDefaultContactAddress;
  const std::optional<std::u16string> address = Utf8ToUtf16(setting);
  return address && IsUsableAddress(*address) ? *address : std::u16string(kDefaultContactAddress);
}

void OpenContactLink() {
  const std::u16string file = std::u16string(kMailScheme) + ContactAddress();
  SHELLEXECUTEINFO info;
  info.cbSize = kShellExecuteInfoSize;
  // No error dialogs: a missing mail program shows nothing.
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.hwnd = nullptr;
  info.lpVerb = u"open";
  info.lpFile = file.c_str();
  info.nShow = kShowMaximized;
  info.hInstApp = ProgramInstance();
  ShellExecuteEx(&info);
}

}  // namespace lct
