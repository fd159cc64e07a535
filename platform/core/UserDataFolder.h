// The user's data folder of a program, as the XDG base directory rules name
// it: $XDG_DATA_HOME/NAME when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/NAME (the home folder from HOME, else the password
// database). Empty when there is no home folder.
#pragma once

#include <string>
#include <string_view>

namespace plat {

std::string UserDataFolder(std::string_view name);

// The user's home folder: HOME when set, else the password database's;
// empty when neither names one.
std::string HomeFolder();

}  // namespace plat
