// Window classes: the program's own and the built-in ones.
#include <vector>

#include "platform/core/NameFold.h"
#include "platform/ui/BuiltinClasses.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace detail {

namespace {

// Atoms of registered classes, as the classic API numbers them.
constexpr ATOM kFirstClassAtom = 0xC000;

struct ClassTable {
  std::vector<ClassRecord> classes;
  ATOM nextAtom = kFirstClassAtom;
  bool builtinsRegistered = false;
};

ClassTable& Classes() {
  static ClassTable table;
  return table;
}

ClassRecord* FindMutable(LPCWSTR name) {
  if (name == nullptr) return nullptr;
  for (ClassRecord& record : Classes().classes) {
    if (IS_INTRESOURCE(name) ? record.atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name))
                             : EqualUtf16Folded(record.name, name)) {
      return &record;
    }
  }
  return nullptr;
}

void RegisterLayerClass(const char16_t* name, WNDPROC proc) {
  WNDCLASSW info;
  info.lpfnWndProc = proc;
  info.lpszClassName = name;
  RegisterClassW(&info);
}

}  // namespace

void EnsureBuiltinClasses() {
  ClassTable& table = Classes();
  if (table.builtinsRegistered) return;
  // Set first: the hook registers through RegisterClassW, which comes back here.
  table.builtinsRegistered = true;
  RegisterLayerClass(kDialogClassName, DialogWindowProc);
  RegisterLayerClass(kMenuBarClassName, MenuBarWindowProc);
  // A plain call, not a weak default: from a static library a weak
  // definition here would satisfy the linker and leave the controls' file out.
  RegisterBuiltinControlClasses();
}

const ClassRecord* FindClass(LPCWSTR name) {
  EnsureBuiltinClasses();
  return FindMutable(name);
}

void ResetClasses() { Classes() = ClassTable{}; }

}  // namespace detail

ATOM RegisterClassW(const WNDCLASSW* wndClass) {
  detail::EnsureBuiltinClasses();
  if (wndClass == nullptr || wndClass->lpfnWndProc == nullptr || wndClass->lpszClassName == nullptr ||
      IS_INTRESOURCE(wndClass->lpszClassName) || wndClass->lpszClassName[0] == u'\0' ||
      wndClass->cbWndExtra < 0 || wndClass->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (detail::FindMutable(wndClass->lpszClassName) != nullptr) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  detail::ClassTable& table = detail::Classes();
  detail::ClassRecord record;
  record.name = wndClass->lpszClassName;
  record.atom = table.nextAtom++;
  record.info = *wndClass;
  record.info.lpszClassName = nullptr;  // the caller's text may not outlive the call
  record.info.lpszMenuName = nullptr;
  table.classes.push_back(std::move(record));
  return table.classes.back().atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE /*instance*/) {
  detail::EnsureBuiltinClasses();
  auto& classes = detail::Classes().classes;
  for (auto it = classes.begin(); it != classes.end(); ++it) {
    if (&*it == detail::FindMutable(className)) {
      classes.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

ULONG_PTR GetClassLongPtrW(HWND window, int index) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || index != GCLP_HICON) return 0;
  const detail::ClassRecord* found = detail::FindClass(record->className.c_str());
  return found == nullptr ? 0 : reinterpret_cast<ULONG_PTR>(found->info.hIcon);
}

}  // namespace plat
