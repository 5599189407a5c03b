#include "platform/fs/folders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace orvane::platform::fs {

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// One value of the user-dirs file: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::filesystem::path read_user_dir(const std::filesystem::path& file, const std::string& key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + "=", 0) != 0)
            continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0)
            return home_folder() / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return {};
}

} // namespace

std::filesystem::path module_path()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::filesystem::path home_folder()
{
    std::string home = env("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/tmp";
}

std::filesystem::path config_folder()
{
    std::string config = env("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/')
        return config;
    return home_folder() / ".config";
}

std::filesystem::path documents_folder()
{
    auto documents = read_user_dir(config_folder() / "user-dirs.dirs", "XDG_DOCUMENTS_DIR");
    // The user-dirs file names the home folder itself when Documents is switched off.
    if (!documents.empty() && documents != home_folder())
        return documents;
    return home_folder() / "Documents";
}

} // namespace orvane::platform::fs
