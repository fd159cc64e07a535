/*
 * Builds the program's menu and the description of its menu bar as template values. Small local
 * helpers each fill one entry, and the two public functions put the entries together in display
 * order. The two results are tied by position, since a button names its popup by number, so they
 * must change together.
 */
#include <string>
#include <utility>

#include "platform/ui/Messages.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace lct {

namespace {

plat::MenuItemTemplate Command(std::u16string text, int id) {
  plat::MenuItemTemplate item;
  item.text = std::move(text);
  item.id = static_cast<plat::UINT>(id);
  return item;
}

plat::MenuItemTemplate Separator() {
  plat::MenuItemTemplate item;
  item.separator = true;
  return item;
}

plat::MenuBarButtonTemplate MenuButton(int commandId, int stringId, int submenu) {
  plat::MenuBarButtonTemplate button;
  button.commandId = static_cast<plat::UINT>(commandId);
  button.stringId = stringId;
  button.submenuIndex = submenu;
  button.state = plat::TBSTATE_ENABLED;
  button.style = plat::TBSTYLE_DROPDOWN | plat::TBSTYLE_AUTOSIZE;
  button.image = plat::I_IMAGENONE;
  return button;
}

}  // namespace

plat::MenuTemplate MainMenuTemplate() {
  plat::MenuTemplate menu;
  menu.popups.push_back({u"File",
                         {Command(u"About", IDM_ABOUT), Command(u"Change working folder", IDM_CHANGE_FOLDER),
                          Separator(), Command(u"Exit", IDM_EXIT)}});
  menu.popups.push_back({u"Edit", {Command(u"Copy", IDM_COPY), Separator(), Command(u"Find", IDM_FIND)}});
  return menu;
}

// The labels are string resources; each button opens its submenu.
plat::MenuBarTemplate MainMenuBarTemplate() {
  plat::MenuBarTemplate bar;
  bar.menuId = IDR_MENUBAR;
  // 0 and 1 count the popups in the order MainMenuTemplate pushes them, File then Edit; a popup
  // put before them would shift both numbers.
  bar.buttons.push_back(MenuButton(IDM_FILE, IDS_FILE, 0));
  bar.buttons.push_back(MenuButton(IDM_EDIT, IDS_EDIT, 1));
  return bar;
}

}  // namespace lct
