// The shell's menu bar of the main window.
#include "app/MainWindow.h"
#include "shell/AppWindows.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct {

namespace {

// The size of the description record on the device, which the shell checks.
constexpr plat::DWORD kMenuBarInfoSize = 36;

}  // namespace

plat::HWND CreateCommandBar(plat::HWND window) {
  if (ProgramInstance() == nullptr) return nullptr;
  plat::SHMENUBARINFO info;
  info.cbSize = kMenuBarInfoSize;
  info.hwndParent = window;
  info.dwFlags = 0;
  info.nToolBarId = IDR_MENUBAR;
  info.hInstRes = ProgramInstance();
  info.nBmpId = 0;
  info.cBmpImages = 0;
  info.clrBk = 0;
  if (!plat::SHCreateMenuBar(&info)) return nullptr;
  plat::ShowWindow(info.hwndMB, plat::SW_SHOW);
  plat::UpdateWindow(info.hwndMB);
  return info.hwndMB;
}

}  // namespace lct
