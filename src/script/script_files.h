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

} // namespace orvane::script
