#pragma once

#include <string>

namespace engine {

// The game's folders in the user's home, as the XDG base directories name them: data (the
// save) under $XDG_DATA_HOME, default ~/.local/share; settings under $XDG_CONFIG_HOME, default
// ~/.config; each in a "purrzap" folder there. Empty when there is no home folder to put them in.
std::string userDataFolder();
std::string userConfigFolder();

} // namespace engine
