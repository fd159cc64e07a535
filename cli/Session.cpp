#include "cli/Session.h"

#include <cstdlib>
#include <system_error>

#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "shell/AppWindows.h"
#include "platform/core/ModulePath.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"

namespace lct::cli {

namespace {

constexpr const char* kStoreVariable = "LECTARIA_CONFIG_DIR";
constexpr const char* kFolderPattern = "lectaria-cli-XXXXXX";

// A start folder that cannot be below the device root yields a program
// path naming a folder that does not exist there, which scans as empty.
void UseStartFolderOrNothing(const std::filesystem::path& start, const std::filesystem::path& folder) {
  if (UseStartFolder(start.string()) == StartFolderResult::Ok) return;
  plat::SetModuleFileNameOverride(u"\\" + folder.filename().u16string() + u"\\lectaria.exe");
}

}  // namespace

bool Session::Open(std::string& error) {
  std::error_code ignored;
  std::string pattern = (std::filesystem::temp_directory_path(ignored) / kFolderPattern).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = "cannot create a temporary folder";
    return false;
  }
  folder_ = pattern;
  const std::filesystem::path store = folder_ / "store";
  const std::filesystem::path start = folder_ / "start";
  std::error_code made;
  std::filesystem::create_directory(store, made);
  if (!made) std::filesystem::create_directory(start, made);
  if (made) {
    error = "cannot create a temporary folder";
    return false;
  }
  ::setenv(kStoreVariable, store.c_str(), 1);
  UseStartFolderOrNothing(start, folder_);

  const plat::HINSTANCE instance = ProgramModule();
  RegisterAppResources(instance);
  if (!InitInstance(instance)) {
    error = "cannot create the main window";
    return false;
  }
  RunQueue();
  return true;
}

Session::~Session() { Close(); }

void Session::RunQueue() { RunQueueEmpty(); }

void Session::Close() {
  if (plat::IsWindow(App().MainWindow)) {
    plat::PostMessageW(App().MainWindow, plat::WM_CLOSE, 0, 0);
    RunQueueEmpty();
  }
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace lct::cli
