#include "script/script_files.h"

#include "foundation/log.h"
#include "platform/fs/folders.h"

#include <fstream>
#include <iterator>

namespace orvane::script {

namespace {

std::string program_folder()
{
    return platform::fs::module_path().parent_path().string() + "/";
}

std::string to_host_path(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

} // namespace

std::string script_file_path(std::string_view name)
{
    std::string path = program_folder() + "script\\" + std::string(name);
    std::size_t file = path.find_last_of("\\/");
    if (path.find('.', file) == std::string::npos)
        path += ".scb";
    return path;
}

std::optional<std::string> read_script_file(const std::string& name)
{
    std::string path = to_host_path(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_printf("File not found. \"%s\"", name.c_str());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string script_folder_path_if_relative(const std::string& path)
{
    bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/' || path.find(':') != std::string::npos);
    return absolute ? path : script_file_path(path);
}

} // namespace orvane::script
