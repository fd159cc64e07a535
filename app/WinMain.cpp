// The program's entry, the main window's class and creation, and the loop.
#include <cstdint>

#include "app/MainWindow.h"
#include "shell/AppWindows.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct {

namespace {

using namespace plat;

// The size of the record on the device.
constexpr DWORD kInitCommonControlsSize = 8;
// The shell's convention: the lowest bit of the handle given to
// SetForegroundWindow brings the windows the main window owns along.
constexpr std::uintptr_t kBringOwnedWindows = 1;

// What the program's module handle points at; only its address matters.
char gProgramModule = 0;

}  // namespace

HINSTANCE ProgramModule() { return reinterpret_cast<HINSTANCE>(&gProgramModule); }

int WinMain(HINSTANCE instance) {
  if (!InitInstance(instance)) return 0;
  return RunMessageLoop();
}

bool InitInstance(HINSTANCE instance) {
  INITCOMMONCONTROLSEX init;
  init.dwSize = kInitCommonControlsSize;
  init.dwICC = ICC_COOL_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&init);
  SetProgramInstance(instance);

  if (!RegisterMainClass(kMainClassName, MainWndProc)) return false;
  // WM_CREATE, and with it the whole of OnCreate, runs inside this call.
  HWND window = CreateWindowExW(0, kMainClassName, kMainWindowTitle, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return false;
  App().MainWindow = window;

  SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) | kBringOwnedWindows));
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  return true;
}

bool RegisterMainClass(const char16_t* className, WNDPROC windowProc) {
  HINSTANCE instance = ProgramInstance();
  if (instance == nullptr) return false;
  WNDCLASSW wndClass;
  wndClass.style = CS_HREDRAW | CS_VREDRAW;
  wndClass.lpfnWndProc = windowProc;
  wndClass.cbClsExtra = 0;
  wndClass.cbWndExtra = 0;
  wndClass.hInstance = instance;
  wndClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP));
  wndClass.hCursor = nullptr;
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wndClass.lpszMenuName = nullptr;
  wndClass.lpszClassName = className;
  return RegisterClassW(&wndClass) != 0;
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

std::optional<int> RunQueueEmpty() {
  std::optional<int> quit;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit = static_cast<int>(msg.wParam);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return quit;
}

}  // namespace lct
