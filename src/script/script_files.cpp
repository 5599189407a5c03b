#include "script/script_files.h"

#include "foundation/file_read.h"
#include "foundation/path_table.h"

namespace orvane::script {

namespace {

constexpr int script_category = 7;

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
    bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/' || path.find(':') != std::string::npos);
    return absolute ? path : script_file_path(path);
}

} // namespace orvane::script
