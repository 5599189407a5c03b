#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane::script {

// The path of a script file: the script folder beside the program, ".scb" added when the name
// has no extension.
std::string script_file_path(std::string_view name);

// The whole script file (loose files first, then the archives); none when missing.
std::optional<std::string> read_script_file(const std::string& name);

// A relative path made into one below the program folder, as the call-stack dump shows it.
std::string script_folder_path_if_relative(const std::string& path);

// A script's path as a save keeps it, so the save still loads in a moved or copied game: relative
// to the game's folder when it lies below a game folder (this one, or the folder holding the
// script folder of a full path that an older save wrote); any other path as it is.
std::string game_relative_script_path(std::string_view path);
// The path in this game of a script path a save keeps (see game_relative_script_path).
std::string script_path_in_this_game(std::string_view saved_path);

} // namespace orvane::script
