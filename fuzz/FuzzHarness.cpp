#include "fuzz/FuzzHarness.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "app/base/AppWindows.h"
#include "app/base/Progress.h"
#include "library/ItemStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/core/HandleTable.h"
#include "platform/core/Heap.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"

namespace lct::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr const char16_t* kParentClass = u"FuzzParent";
constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;

// Removes the device root when the process ends through its destructors;
// libFuzzer ends without them, so scripts/fuzz.sh names a TMPDIR of its own
// and removes that.
struct RootFolder {
  fs::path path;
  RootFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const fs::path base = tmp != nullptr && *tmp != '\0'    ? fs::path(tmp)
                          : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                         : fs::temp_directory_path();
    std::string pattern = (base / "lectaria-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail(__FILE__, __LINE__, "mkdtemp");
    path = pattern;
  }
  ~RootFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

plat::HWND Child(plat::HWND parent, const char16_t* className, int id, plat::DWORD style) {
  return plat::CreateWindowExW(0, className, u"", plat::WS_CHILD | plat::WS_VISIBLE | style, 0, 0, 100, 20, parent,
                               reinterpret_cast<plat::HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

const plat::ItemListModel* ListModel(plat::HWND list) { return plat::GetModel<plat::ItemListModel>(list); }

}  // namespace

void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "\n%s:%d: property failed: %s\n", file, line, what);
  std::fflush(stderr);
  std::abort();
}

const fs::path& DeviceRoot() {
  static const RootFolder root;
  static const bool set = plat::SetDeviceRoot(root.path.string());
  if (!set) Fail(__FILE__, __LINE__, "SetDeviceRoot");
  return root.path;
}

void WriteDeviceFile(std::string_view relative, std::string_view bytes) {
  const fs::path path = DeviceRoot() / relative;
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail(__FILE__, __LINE__, "writing a device file");
}

void SetUpReadingWindows() {
  static bool done = false;
  if (done) return;
  done = true;
  DeviceRoot();
  if (!plat::SetAnsiCodePage(1251)) Fail(__FILE__, __LINE__, "code page 1251");
  RegisterAppResources(nullptr);

  plat::WNDCLASSW wndClass;
  wndClass.lpfnWndProc = plat::DefWindowProcW;
  wndClass.lpszClassName = kParentClass;
  if (plat::RegisterClassW(&wndClass) == 0) Fail(__FILE__, __LINE__, "RegisterClassW");
  const plat::HWND parent = plat::CreateWindowExW(0, kParentClass, u"Lectaria", plat::WS_OVERLAPPED | plat::WS_VISIBLE,
                                                  0, 0, kScreenWidth, kScreenHeight, nullptr, nullptr, nullptr, nullptr);
  AppWindows& app = App();
  app.MainWindow = parent;
  app.SourceList = Child(parent, plat::WC_COMBOBOXW, IDC_SOURCELIST, plat::CBS_DROPDOWNLIST);
  app.BookList = Child(parent, plat::WC_COMBOBOXW, IDC_BOOKLIST, plat::CBS_DROPDOWNLIST);
  app.ChapterList = Child(parent, plat::WC_COMBOBOXW, IDC_CHAPTERLIST, plat::CBS_DROPDOWNLIST);
  app.View = Child(parent, plat::WC_RICHINKW, 0, plat::ES_READONLY);
  app.SearchList = Child(parent, plat::WC_LISTBOXW, IDC_SEARCHLIST, plat::LBS_NOTIFY);
  if (!parent || !app.SourceList || !app.BookList || !app.ChapterList || !app.View || !app.SearchList) {
    Fail(__FILE__, __LINE__, "creating the reading controls");
  }
  ResetSourceList();
}

int ItemCount(plat::HWND list) {
  const plat::ItemListModel* model = ListModel(list);
  return model ? model->Count() : 0;
}

std::u16string ItemText(plat::HWND list, int index) {
  const plat::ItemListModel* model = ListModel(list);
  if (!model || !model->Valid(index)) return {};
  return model->items[static_cast<std::size_t>(index)].text;
}

std::u16string ViewText() {
  const auto* model = plat::GetModel<plat::TextViewModel>(App().View);
  return model ? model->text : std::u16string();
}

ResourceCounts CountResources() {
  ResourceCounts counts;
  // The process heap is made at its first use; count it from the start.
  const plat::HANDLE processHeap = plat::GetProcessHeap();
  counts.files = plat::CountHandles(plat::HandleKind::File);
  counts.finds = plat::CountHandles(plat::HandleKind::Find);
  counts.heaps = plat::CountHandles(plat::HandleKind::Heap);
  counts.processBlocks = plat::HeapBlockCount(processHeap);
  counts.gdiAlive = plat::GetGdiCounts().Alive();
  counts.windows = plat::WindowCount();
  return counts;
}

std::string_view UpToZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace lct::fuzz
