#include "device/sound/services.h"

#include "foundation/log.h"
#include "platform/sys/clock.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <strings.h>

namespace orvane {

namespace {

std::string& data_folder()
{
    static std::string folder = std::filesystem::path(execute_path()).parent_path().string();
    return folder;
}

bool has_extension(const std::string& name)
{
    const auto dot = name.find_last_of('.');
    const auto separator = name.find_last_of("\\/");
    return dot != std::string::npos && (separator == std::string::npos || dot > separator);
}

std::string data_path(const std::string& relative, const char* extension)
{
    std::string path = data_folder() + "\\" + relative;
    if (!has_extension(path))
        path += extension;
    return path;
}

// Data paths use backslashes and ignore case; the disk wants slashes and exact names.
std::filesystem::path disk_path(const std::string& path)
{
    std::string mapped = path;
    for (auto& c : mapped)
        if (c == '\\')
            c = '/';
    std::error_code error;
    std::filesystem::path exact = mapped;
    if (std::filesystem::exists(exact, error))
        return exact;
    std::filesystem::path found = exact.root_path();
    for (const auto& part : exact.relative_path()) {
        std::filesystem::path next = found / part;
        if (!std::filesystem::exists(next, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(found, error)) {
                if (strcasecmp(entry.path().filename().c_str(), part.c_str()) == 0) {
                    next = entry.path();
                    break;
                }
            }
        }
        found = next;
    }
    return found;
}

} // namespace

void set_sound_data_folder(const std::string& folder) { data_folder() = folder; }

std::string resolve_sound_path(int category, const std::string& name)
{
    const std::string relative = (category == voice_category ? "voice\\" : "sound\\") + name;
    std::string ogg = data_path(relative, ".ogg");
    if (sound_file_exists(ogg))
        return ogg;
    return data_path(relative, ".wav");
}

std::string resolve_music_path(int track)
{
    char name[32];
    std::snprintf(name, sizeof name, "music\\bgm%02da", track);
    return data_path(name, ".wav");
}

bool sound_file_exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(disk_path(path), error);
}

std::optional<std::vector<std::uint8_t>> read_sound_file(const std::string& path, std::size_t limit,
                                                         std::uint64_t* file_size)
{
    std::error_code error;
    const auto disk = disk_path(path);
    const auto size = std::filesystem::file_size(disk, error);
    std::ifstream in(disk, std::ios::binary);
    if (error || !in) {
        log_printf("File not found. \"%s\"", path.c_str());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(limit != 0 && limit < size ? limit : size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (in.gcount() != std::streamsize(bytes.size()))
        return std::nullopt;
    if (file_size)
        *file_size = size;
    return bytes;
}

volume_settings_t& volume_settings()
{
    static volume_settings_t settings;
    return settings;
}

double sound_clock_seconds() { return double(platform::sys::monotonic_nanoseconds()) / 1e9; }

std::string sound_result_text(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", unsigned(result));
    return text;
}

} // namespace orvane
