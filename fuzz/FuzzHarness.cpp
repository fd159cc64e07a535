/*
 * Gives the fuzz targets their device folder, their headless windows and small helpers for reading
 * controls and input. The folder and windows are built once and shared by all inputs of the
 * process. A set-up step or file write that fails ends the process through Fail, so callers have
 * no error to handle.
 */
#include "fuzz/FuzzHarness.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "shell/library/ListOperations.h"
#include "tests/support/HeadlessWindows.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace lct::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path ScratchBase() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0'    ? fs::path(tmp)
         : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                        : fs::temp_directory_path();
}

const plat::ItemListModel* ListModel(plat::HWND list) { return plat::GetModel<plat::ItemListModel>(list); }

}  // namespace

void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "\n%s:%d: property failed: %s\n", file, line, what);
  std::fflush(stderr);
  // abort raises SIGABRT, which libFuzzer treats as a crash; a plain exit would also run
  // destructors and remove the device folder.
  std::abort();
}

const fs::path& DeviceRoot() {
  // Removed when the process ends through its destructors; libFuzzer ends
  // without them, so scripts/fuzz.sh names a TMPDIR of its own and removes
  // that.
  static const test::TempFolder root("lectaria-fuzz", ScratchBase());
  if (root.path().empty()) Fail(__FILE__, __LINE__, "mkdtemp");
  // A static, so the root is set once, and after `root`, whose path it needs.
  static const bool set = plat::SetDeviceRoot(root.path().string());
  if (!set) Fail(__FILE__, __LINE__, "SetDeviceRoot");
  return root.path();
}

void WriteDeviceFile(std::string_view relative, std::string_view bytes) {
  if (!test::WriteHostFile(DeviceRoot() / relative, bytes)) Fail(__FILE__, __LINE__, "writing a device file");
}

void SetUpReadingWindows() {
  static bool done = false;
  if (done) return;
  done = true;
  DeviceRoot();
  if (!plat::SetAnsiCodePage(1251)) Fail(__FILE__, __LINE__, "code page 1251");
  RegisterAppResources(nullptr);
  if (test::MakeReadingWindows(true) == nullptr) Fail(__FILE__, __LINE__, "creating the reading controls");
  // Gives the first input the same source list that a reset gives later ones.
  ResetSourceList();
}

int ItemCount(plat::HWND list) {
  const plat::ItemListModel* model = ListModel(list);
  return model ? model->Count() : 0;
}

std::u16string ItemText(plat::HWND list, int index) {
  const plat::ItemListModel* model = ListModel(list);
  // No model and an index out of range both give empty text, so compare the index with ItemCount
  // where an empty item matters.
  if (!model || !model->Valid(index)) return {};
  return model->items[static_cast<std::size_t>(index)].text;
}

// Without a zero byte find gives npos, and substr then keeps the whole input.
std::string_view UpToZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// Splits at the first LF alone: "a\nb\nc" gives "a" and "b\nc". A CR before the LF stays in the
// line. Both parts are views into `input`, which must outlive them.
FirstLine SplitFirstLine(std::string_view input) {
  const std::size_t end = input.find('\n');
  if (end == std::string_view::npos) return {input, {}};
  return {input.substr(0, end), input.substr(end + 1)};
}

}  // namespace lct::fuzz
