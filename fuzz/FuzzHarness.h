// What the fuzz targets share: a property check that stops the run, a
// temporary device root for the files a target writes, headless reading
// controls, and counters that show a leak.
//
// Everything is set up once per process; each input resets only what the
// code under test changes, so a run stays fast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/ResourceCounts.h"

namespace lct::fuzz {

// Stops the run with the property that failed; libFuzzer keeps the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

#define FUZZ_CHECK(condition)                                        \
  do {                                                               \
    if (!(condition)) ::lct::fuzz::Fail(__FILE__, __LINE__, #condition); \
  } while (false)

// The host folder that stands for the device's root during the run (below
// TMPDIR when set, else below /dev/shm when there is one, so writes cost no
// disk), created at the first call.
const std::filesystem::path& DeviceRoot();

// Writes `bytes` to the host file at `relative` below the device root,
// creating its folders.
void WriteDeviceFile(std::string_view relative, std::string_view bytes);

// Code page 1251, the resources, and a parent window holding SourceList,
// BookList, ChapterList, View and SearchList in the shell's record; built at
// the first call.
void SetUpReadingWindows();

// The items of a drop-down list or list box, as the control holds them,
// and the view's whole text.
int ItemCount(plat::HWND list);
std::u16string ItemText(plat::HWND list, int index);
using test::ViewText;

// What a leak would change.
using test::CountResources;
using test::ResourceCounts;

// A C string of the input: the bytes up to the first zero byte, as the
// program sees a text read into zero-filled memory.
std::string_view UpToZero(std::string_view bytes);

// The input's first line (without its LF) and what follows that LF, empty
// when there is none: the layout of the targets that take a text and then
// a line or a file.
struct FirstLine {
  std::string_view line;
  std::string_view rest;
};
FirstLine SplitFirstLine(std::string_view input);

}  // namespace lct::fuzz
