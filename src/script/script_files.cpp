#include "script/script_files.h"

#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "platform/text/cp932.h"

namespace orvane::script {

namespace {

constexpr int script_category = 7;
// The folder of the script categories, directly below a game folder.
constexpr std::string_view script_folder_name = "script";

bool is_full_path(std::string_view path)
{
    return !path.empty() && (path[0] == '\\' || path[0] == '/' || path.find(':') != std::string_view::npos);
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Where the part below the game folder begins in a full path: at its last component named as
// the script folder; npos when it has none.
std::size_t game_relative_start(std::string_view path)
{
    for (std::size_t at = path.size(); at-- > 0;) {
        if (!is_separator(path[at]) || at < script_folder_name.size() + 1)
            continue;
        const std::size_t start = at - script_folder_name.size();
        if (is_separator(path[start - 1]) && path.substr(start, script_folder_name.size()) == script_folder_name)
            return start;
    }
    return std::string_view::npos;
}

} // namespace

std::string script_file_path(std::string_view name)
{
    const char* path = resolve_resource_path(data_path_table, script_category, name);
    return path ? path : "";
}

std::optional<std::string> read_script_file(const std::string& name)
{
    std::uint32_t size = 0;
    file_bytes bytes = read_whole_file_a(name, &size);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes.get(), size);
}

std::string script_folder_path_if_relative(const std::string& path)
{
    return is_full_path(path) ? path : script_file_path(path);
}

std::string game_relative_script_path(std::string_view path)
{
    const std::string game_folder = platform::text::utf16_to_cp932(program_folder());
    if (path.starts_with(game_folder))
        return std::string(path.substr(game_folder.size()));
    if (!is_full_path(path))
        return std::string(path);
    const std::size_t start = game_relative_start(path);
    return std::string(start == std::string_view::npos ? path : path.substr(start));
}

std::string script_path_in_this_game(std::string_view saved_path)
{
    const std::string relative = game_relative_script_path(saved_path);
    return is_full_path(relative) ? relative : platform::text::utf16_to_cp932(program_folder()) + relative;
}

} // namespace orvane::script
