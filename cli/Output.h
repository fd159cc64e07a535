// What the commands print and how they read the controls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

namespace lct::cli {

// UTF-8 on standard output; invalid UTF-16 becomes U+FFFD.
void Print(std::u16string_view text);
void PrintLine(std::u16string_view text);
// Lines, each as PrintLine prints it, all through one conversion and one
// write: a search prints thousands.
void PrintLines(const std::vector<std::u16string>& lines);

// The item texts of a drop-down list or a list box, in list order.
std::vector<std::u16string> ComboItems(plat::HWND list);
std::vector<std::u16string> ListBoxItems(plat::HWND list);
std::u16string WindowText(plat::HWND window);

// The device path of a folder named on the command line, or none after the
// error was reported ("WHAT: no such folder").
std::optional<std::u16string> DeviceFolderArgument(std::string_view what, const std::string& hostFolder);
// The host path of a device path, for printing.
std::u16string HostPathOf(const std::u16string& devicePath);

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::u16string Decimal(long long value);

}  // namespace lct::cli
