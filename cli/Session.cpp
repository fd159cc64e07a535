/*
 * Starts the program cut off from saved state and modules, and shuts it down again. Open puts the
 * registry in memory and overrides the program path before InitInstance runs, because start-up
 * would otherwise work with the real ones; the queue is then emptied, so a command begins with no
 * start-up message pending.
 */
#include "cli/Session.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "platform/core/DevicePath.h"
#include "platform/core/ModulePath.h"
#include "platform/core/Registry.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "shell/AppWindows.h"

namespace lct::cli {

namespace {

constexpr std::u16string_view kMissingFolderPrefix = u"\\lectaria-cli-no-modules-";
constexpr std::u16string_view kProgramFileName = u"\\lectaria.exe";
constexpr int kMissingFolderAttempts = 64;

// A program path in a folder that is not there, so the start-up scan finds
// nothing and creates nothing.
bool UseMissingStartFolder() {
  // Process 4321 first tries \lectaria-cli-no-modules-4321-0, then the same name ending in -1, and
  // so on.
  for (int attempt = 0; attempt < kMissingFolderAttempts; ++attempt) {
    std::u16string folder(kMissingFolderPrefix);
    for (const char c : std::to_string(::getpid()) + '-' + std::to_string(attempt)) folder += c;
    const std::optional<std::string> host = plat::DeviceToHostPath(folder);
    std::error_code error;
    // exists returns false when it fails too, so `error` is checked after it: a folder that cannot
    // be examined is passed over, not taken for absent.
    if (!host || std::filesystem::exists(*host, error) || error) continue;
    plat::SetModuleFileNameOverride(folder + std::u16string(kProgramFileName));
    return true;
  }
  return false;
}

}  // namespace

bool Session::Open(std::string& error) {
  plat::UseRegistryInMemory();
  if (!UseMissingStartFolder()) {
    error = "cannot name an empty start folder";
    return false;
  }

  const plat::HINSTANCE instance = ProgramModule();
  RegisterAppResources(instance);
  if (!InitInstance(instance)) {
    error = "cannot create the main window";
    return false;
  }
  RunQueue();
  return true;
}

Session::~Session() {
  Close();
}

void Session::RunQueue() {
  RunQueueEmpty();
}

void Session::Close() {
  if (plat::IsWindow(App().MainWindow)) {
    // Posting just queues the message, so the queue is run again to have it handled before the
    // session is gone.
    plat::PostMessageW(App().MainWindow, plat::WM_CLOSE, 0, 0);
    RunQueueEmpty();
  }
}

}  // namespace lct::cli
