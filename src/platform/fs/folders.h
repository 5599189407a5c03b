#pragma once
#include <filesystem>

namespace orvane::platform::fs {

// The running program's full path (/proc/self/exe).
std::filesystem::path module_path();

// The user's Documents folder: XDG_DOCUMENTS_DIR from the XDG user-dirs file, else ~/Documents.
std::filesystem::path documents_folder();

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path config_folder();

// The home folder: $HOME, else the password database's entry.
std::filesystem::path home_folder();

} // namespace orvane::platform::fs
