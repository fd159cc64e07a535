// The program's resources: dialog templates, menus, the menu bar
// description, strings and icons, held as data in our own formats.
//
// The resources library registers them once at start (its registration
// function, called by each front end), and the classic lookup serves them:
// FindResourceW gives a handle, LoadResource (or LockResource after it) a
// pointer to the registered object of the type asked for:
//   RT_DIALOG  -> const DialogTemplate*
//   RT_MENU    -> const MenuTemplate*
//   RT_RCDATA  -> const MenuBarTemplate* (the shell's menu bar description)
//   RT_ICON    -> const IconTemplate*
//   RT_STRING  -> const std::u16string* (or LoadStringW)
// One program, one set of resources: the instance argument is not checked.
//
// Dialog units become pixels by one fixed rule, as an 8-point "System" font
// with base units of 6 x 12 pixels gives: 1 unit is 1.5 pixels both ways,
// rounded toward zero. A 99 x 55 unit dialog is 148 x 82 pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Gdi.h"

namespace plat {

struct DialogItemTemplate {
  std::u16string className;  // "BUTTON", "STATIC", "msctls_progress32", ...
  int id = -1;
  std::u16string text;
  int iconId = 0;  // an SS_ICON static's icon resource, instead of text
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;  // WS_CHILD is implied
  DWORD exStyle = 0;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::u16string caption;
  std::u16string fontName;  // with DS_SETFONT
  WORD fontSize = 0;        // points
  std::vector<DialogItemTemplate> items;
};
using LPCDLGTEMPLATEW = const DialogTemplate*;

struct MenuItemTemplate {
  std::u16string text;  // empty for a separator
  UINT id = 0;
  bool separator = false;
};

struct PopupMenuTemplate {
  std::u16string text;
  std::vector<MenuItemTemplate> items;
};

// A menu resource: its submenus, left to right.
struct MenuTemplate {
  std::vector<PopupMenuTemplate> popups;
};

struct MenuBarButtonTemplate {
  UINT commandId = 0;
  int stringId = 0;      // the label, a string resource
  int submenuIndex = -1; // the submenu of the menu it opens, -1 for none
  BYTE state = 0;        // TBSTATE_
  BYTE style = 0;        // TBSTYLE_
  int image = I_IMAGENONE;
};

// The shell's menu bar description: a menu and the buttons that open it.
struct MenuBarTemplate {
  int menuId = 0;
  std::vector<MenuBarButtonTemplate> buttons;
};

// An icon resource: its pictures of different sizes (16 x 16, 32 x 32).
struct IconTemplate {
  std::vector<IconImage> images;
};

// Resource types, as the classic API numbers them.
inline const LPCWSTR RT_ICON = MAKEINTRESOURCEW(3);
inline const LPCWSTR RT_MENU = MAKEINTRESOURCEW(4);
inline const LPCWSTR RT_DIALOG = MAKEINTRESOURCEW(5);
inline const LPCWSTR RT_STRING = MAKEINTRESOURCEW(6);
inline const LPCWSTR RT_RCDATA = MAKEINTRESOURCEW(10);

// Registration; a second registration of the same type and id replaces the
// first (pointers to the old object are then invalid).
void RegisterResource(int id, DialogTemplate dialog);
void RegisterResource(int id, MenuTemplate menu);
void RegisterResource(int id, MenuBarTemplate menuBar);
void RegisterResource(int id, IconTemplate icon);
void RegisterResource(int id, std::u16string text);
// Forgets every resource, for test fixtures.
void ResetResources();

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
// Copies string resource id into buffer (at most maxCount - 1 units and a
// terminator) and returns the units copied; 0 when there is no such string.
// With maxCount 0 it stores a pointer to the read-only text in *buffer.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int maxCount);

// Layer extensions: typed lookups (null when absent) and the rule above.
const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenuTemplate(int id);
const MenuBarTemplate* FindMenuBarTemplate(int id);
const IconTemplate* FindIconTemplate(int id);
const std::u16string* FindStringResource(int id);
// The id a registered dialog template was registered with, 0 for a
// template that is not a registered resource.
int DialogTemplateId(const DialogTemplate* dialog);
int DialogUnitsToPixels(int units);

}  // namespace plat
