// Registers the built-in control classes under their names.

#include "platform/ui/BuiltinClasses.h"
#include "platform/ui/Controls.h"
#include "platform/ui/controls/ControlCommon.h"

namespace plat {

// Run this before creating a window of one of these classes, because creation looks the class up
// by name.
void RegisterBuiltinControlClasses() {
  struct Entry {
    LPCWSTR name;
    WNDPROC proc;
  };
  // A control is reachable only through a row here; the procedure beside the name receives its
  // window's messages from creation on, including the WM_CREATE that attaches the model.
  static constexpr Entry kClasses[] = {
      {WC_COMBOBOXW, controls::ComboBoxProc},     {WC_LISTBOXW, controls::ListBoxProc},
      {WC_BUTTONW, controls::ButtonProc},         {WC_EDITW, controls::EditProc},
      {WC_STATICW, controls::StaticProc},         {PROGRESS_CLASSW, controls::ProgressProc},
      {WC_TABCONTROLW, controls::TabControlProc}, {WC_TREEVIEWW, controls::TreeViewProc},
      {WC_RICHINKW, controls::TextViewProc},
  };
  for (const Entry& entry : kClasses) {
    WNDCLASSW wndClass;
    wndClass.lpfnWndProc = entry.proc;
    wndClass.lpszClassName = entry.name;
    RegisterClassW(&wndClass);  // already registered: nothing to do
  }
}

}  // namespace plat
