// The desktop program:
//   lectaria [--screen WxH] [--scale N] [--codepage N] [--headless] [FOLDER]
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "LectariaVersion.h"
#include "app/DesktopKeys.h"
#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "app/program/ProgramScreen.h"
#include "platform/core/CodePage.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/ModulePath.h"
#include "platform/core/Registry.h"
#include "resources/AppResources.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr const char* kHeadlessHint = "; lectaria-cli reads and searches modules without one";
// The user's module library of an installed program, below the data folder.
constexpr const char* kLibraryName = "lectaria";
// Longest device path of the program file read back for the notice.
constexpr std::size_t kPathUnits = 1024;

const char* StartFolderProblem(lct::StartFolderResult result) {
  switch (result) {
    case lct::StartFolderResult::Missing:
      return "no such folder";
    case lct::StartFolderResult::NotAFolder:
      return "not a folder";
    case lct::StartFolderResult::OutsideDevice:
      return "not below the device root (LECTARIA_DEVICE_ROOT)";
    case lct::StartFolderResult::Ok:
      break;
  }
  return nullptr;
}

// The folder the start-up scan walks, as a host path.
std::string ScannedFolder() {
  std::array<char16_t, kPathUnits> path{};
  const plat::DWORD units = plat::GetModuleFileNameW(nullptr, path.data(), kPathUnits);
  if (units == 0 || units >= kPathUnits) return "?";
  const std::u16string_view file(path.data(), units);
  const std::size_t separator = file.rfind(u'\\');
  std::optional<std::string> host = plat::DeviceToHostPath(
      file.substr(0, separator == std::u16string_view::npos ? 0 : separator));
  return host ? *host : "?";
}

void SayWhereModulesGo() {
  const std::string folder = ScannedFolder();
  std::fprintf(stderr,
               "lectaria: no modules found below %s\n"
               "  A module is a folder holding a lectcat.ini and its book files. Convert an\n"
               "  installed SWORD Bible into the library with\n"
               "  \"lectaria-import --codepage 65001 KJV\" (apt-get install sword-text-kjv\n"
               "  lectaria-import), or copy module folders\n"
               "  below %s, then start lectaria again.\n",
               folder.c_str(), folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Lectaria: a scripture reader and search tool for small touch screens.", "lectaria"};
  std::string folder;
  unsigned codePage = 0;
  bool headless = false;
  lct::ScreenRequest screen;
  app.add_option("FOLDER", folder,
                 "Look for modules below FOLDER instead of the module library\n"
                 "(~/.local/share/lectaria; the program's own folder in its build tree)");
  app.add_option("--screen", screen.size,
                 "Size of the handheld's screen, WIDTHxHEIGHT (default 240x320)");
  app.add_option("--scale", screen.scale,
                 "Desktop pixels per screen pixel (default: the largest that fits the desktop)");
  app.add_option("--codepage", codePage, "ANSI code page of the modules (default 1251)");
  app.add_flag("--headless", headless,
               "Run without a display: the program says it needs one and ends");
  app.set_version_flag("--version", std::string("lectaria ") + lct::kLectariaVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : kExitUsage;
  }

  if (codePage != 0 && !plat::SetAnsiCodePage(codePage)) {
    std::fprintf(stderr, "lectaria: code page %u is not supported\n", codePage);
    return kExitUsage;
  }
  if (!folder.empty()) {
    if (const char* problem = StartFolderProblem(lct::UseStartFolder(folder))) {
      std::fprintf(stderr, "lectaria: %s: %s\n", folder.c_str(), problem);
      return kExitFailure;
    }
  }
  if (headless) {
    std::fprintf(stderr, "lectaria: this program needs a display and --headless gives it none%s\n",
                 kHeadlessHint);
    return kExitFailure;
  }
  // Before any window: the back end draws every window from its creation on.
  const lct::ScreenStart started = lct::StartScreen(screen);
  switch (started.problem) {
    case lct::ScreenProblem::BadRequest:
      std::fprintf(stderr, "lectaria: %s\n", started.message.c_str());
      return kExitUsage;
    case lct::ScreenProblem::NoDisplay:
      std::fprintf(stderr, "lectaria: %s%s\n", started.message.c_str(), kHeadlessHint);
      return kExitFailure;
    case lct::ScreenProblem::None:
      break;
  }

  // Run from its build folder it keeps the sample modules below it.
  if (folder.empty())
    plat::UseUserDataFolderWhenInstalled(kLibraryName, LECTARIA_BUILD_TREE_MARKER);
  lct::SetNoModulesNotice(SayWhereModulesGo);
  const plat::HINSTANCE instance = lct::ProgramModule();
  lct::RegisterAppResources(instance);
  lct::InstallDesktopKeys();
  const int status = lct::WinMain(instance);
  // The position was saved as the main window closed; a save that could not
  // reach the disk is tried once more here, and told when it fails again.
  if (plat::RegFlushKey(plat::HKEY_CURRENT_USER) != plat::ERROR_SUCCESS) {
    std::fprintf(stderr, "lectaria: the reading position could not be saved to %s\n",
                 plat::RegistryFilePath().c_str());
  }
  return status;
}
