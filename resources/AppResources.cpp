/*
 * Fills the platform's resource lookup with the program's dialogs, menus, strings and icons. Each
 * entry passes through RegisterOnce, which pairs a lookup with a function that builds the object,
 * so nothing is built for an id that is already present.
 */
#include "resources/AppResources.h"

#include <utility>

#include "resources/IconArt.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace lct {

namespace {

using namespace plat;

// Registers only what is missing, so a second call leaves every object (and
// any pointer a caller holds to it) in place.
template <class Find, class Make>
void RegisterOnce(int id, Find find, Make make) {
  // The type make returns selects what is registered, so find has to look up that same kind; a
  // mismatched pair would test the wrong entry.
  if (find(id) == nullptr) RegisterResource(id, make());
}

IconTemplate Icon(IconImage image) {
  IconTemplate icon;
  icon.images.push_back(std::move(image));
  return icon;
}

}  // namespace

void RegisterAppResources(HINSTANCE /*instance*/) {
  RegisterOnce(IDD_ABOUT, FindDialogTemplate, AboutDialogTemplate);
  RegisterOnce(IDD_PROGRESS, FindDialogTemplate, ProgressDialogTemplate);
  RegisterOnce(IDD_FOLDERCHOOSER, FindDialogTemplate, FolderChooserDialogTemplate);
  RegisterOnce(IDD_RANGE, FindDialogTemplate, RangeDialogTemplate);

  RegisterOnce(IDR_MENUBAR, FindMenuTemplate, MainMenuTemplate);
  // The same id serves the menu and the menu bar, which are looked up as separate kinds.
  RegisterOnce(IDR_MENUBAR, FindMenuBarTemplate, MainMenuBarTemplate);
  RegisterOnce(IDS_FILE, FindStringResource, [] { return std::u16string(u"File"); });
  RegisterOnce(IDS_EDIT, FindStringResource, [] { return std::u16string(u"Edit"); });

  // Built by hand because Icon wraps a single image and this id carries two.
  RegisterOnce(IDI_APP, FindIconTemplate, [] {
    IconTemplate icon;
    icon.images.push_back(ProgramIcon16());
    icon.images.push_back(ProgramIcon32());
    return icon;
  });
  RegisterOnce(IDI_TAB_READING, FindIconTemplate, [] { return Icon(ReadingTabIcon()); });
  RegisterOnce(IDI_TAB_SEARCH, FindIconTemplate, [] { return Icon(SearchTabIcon()); });
  RegisterOnce(IDI_TAB_OPTIONS, FindIconTemplate, [] { return Icon(OptionsTabIcon()); });
  RegisterOnce(IDI_FOLDER, FindIconTemplate, [] { return Icon(FolderIcon()); });
  RegisterOnce(IDI_FOLDER_SELECTED, FindIconTemplate, [] { return Icon(SelectedFolderIcon()); });
}

}  // namespace lct
