// Control characters where a module's texts are shown: a name or a value
// holding ESC or a line feed can forge list lines and send a terminal
// commands when printed.
#pragma once

#include <string>

#include "library/CatalogueWalk.h"
#include "reading/check/CheckFindings.h"

namespace lct::check {

// A catalogue value holding C0 controls other than TAB, DEL or C1 controls.
void CheckValueControls(const CatalogueLine& line, Findings& findings);
// The same in the name of the module's folder.
void CheckFolderNameControls(const std::u16string& folder, Findings& findings);

}  // namespace lct::check
