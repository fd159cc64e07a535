// What the commands print and how they read the controls.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

namespace lct::cli {

// UTF-8 on standard output; invalid UTF-16 becomes U+FFFD.
//
// Module text is printed escaped, so a name or a verse can neither start a
// line of its own nor send the terminal commands: C0 controls, DEL and C1
// controls become \n, \r, \t, \xHH (other C0 and DEL) and \u00HH (C1),
// hex digits in lower case. A backslash stays as it is, so text without
// controls prints byte for byte as before; the escaped form is for reading,
// and scripts that parse the output take --raw, which prints every text as
// it is.
void SetRawOutput(bool raw);

// Every control escaped, TAB included; the text as it is with --raw.
std::u16string Escaped(std::u16string_view text);

// Text of several lines (a chapter): TAB, LF and CR LF kept, every other
// control escaped.
void Print(std::u16string_view text);
// One line: every control escaped, TAB included.
void PrintLine(std::u16string_view text);
// One line of TAB-separated fields, each escaped as PrintLine does, so no
// field can add a column.
void PrintFields(std::initializer_list<std::u16string_view> fields);
// A line whose module text was put through Escaped already, with the
// program's own sequences (colours) between: printed as it is.
void PrintEscapedLine(std::u16string_view escaped);
// "lectaria-cli: MESSAGE" on standard error; the message (UTF-8) may name
// books and folders, so it is escaped as PrintLine escapes.
void ReportError(std::string_view message);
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
